#pragma once
// A tab of the themes screen: tapping it opens its tab; the open tab's button stands in front, larger.
#include <string>

#include "Scripts/Map/ThemeBrowser.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonBase.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class ThemeUI;

class TabButton : public Zorv::ZorvButtonBase {
public:
    static constexpr float SELECTED_WIDTH = 200.0f;
    static constexpr float SELECTED_HEIGHT = 150.0f;
    static constexpr float UNSELECTED_WIDTH = 175.0f;
    static constexpr float UNSELECTED_HEIGHT = 130.0f;

    ThemeBrowser::TabType me = ThemeBrowser::TabType::NONE;
    engine::Ref<ThemeUI> manager;
    std::string selected = "UI/Tabs/Selected";
    std::string unselected = "UI/Tabs/Unselected";
    engine::Ref<engine::Image> img;
    /// Multiplies the tab sizes (the screen's canvas may be larger than the one the sizes were drawn for).
    float sizeScale = 1.0f;

    void OnClick() override;
    /// Restyles the tab for the open tab `tab`.
    void TabValueChanged(ThemeBrowser::TabType tab);
};
