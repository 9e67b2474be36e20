#pragma once
// The themes screen: a panel opened from the map that browses the characters, baby birds, dragons and animals in
// tabs and lets the player choose the character and the dragon used in levels. Closes itself when another scene
// than the map loads while it is open.
#include <vector>

#include "Scripts/Map/ThemeBrowser.h"
#include "ZorvLib/Core/ZorvSingletonSafe.h"
#include "engine/core/Ref.h"

class PlaneTweener;
class TabButton;

class ThemeUI : public Zorv::ZorvSingletonSafe<ThemeUI>, public ThemeBrowser {
public:
    /// The tab opens this share of the panel's show time after the panel starts to open.
    static constexpr float TAB_OPEN_DELAY_MULTI = 0.6f;
    /// The scene the screen belongs to.
    static constexpr int MAP_SCENE = 4;

    engine::Ref<PlaneTweener> themePlane;
    /// The tab buttons among the screen's children, found on first use.
    std::vector<engine::Ref<TabButton>> tabButtons;
    bool tabButtonsFound = false;
    /// Close the screen when another scene loads.
    bool MapSceneOnly = false;

    void Show() { ShowTheme(TabType::CHARACTER); }
    void ShowTheme(TabType tab);
    void Close();
    void TabClicked(TabType tab);
    bool IsOpen() const;

protected:
    void Awake() override;
    void OnDestroy() override;
};
