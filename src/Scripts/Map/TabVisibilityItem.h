#pragma once
// Shown only while its tab is open: with a panel tween it slides or fades, without one it simply shows and hides.
#include "Scripts/Map/ThemeBrowser.h"
#include "engine/core/Component.h"

class TabVisibilityItem : public engine::Component {
public:
    ThemeBrowser::TabType me = ThemeBrowser::TabType::NONE;

    bool IsItMe(ThemeBrowser::TabType tab) const { return tab == me; }
    void TabValueChanged(ThemeBrowser::TabType selected);
};
