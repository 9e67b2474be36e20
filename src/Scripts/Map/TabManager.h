#pragma once
// The themes browser without a panel of its own (placed inside another screen): the themes screen's browsing,
// where every unlocked character offers the select button and closing only empties the stage.
#include "Scripts/Map/ThemeBrowser.h"
#include "engine/core/Component.h"

class TabManager : public engine::Component, public ThemeBrowser {
public:
    TabManager();

    /// Shows the item at the current index of the current tab.
    void Show() { ShowItem(); }
    void Close();
};
