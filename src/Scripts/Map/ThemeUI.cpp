/*
 * Opens the panel first and fills it a moment later: ShowTheme starts the panel and schedules
 * TabClicked, which sets the heading, goes back to the first item, shows it and tells the tab
 * buttons which tab is chosen. Close clears the stage and drops a tab opening that is still
 * pending.
 */
#include "Scripts/Map/ThemeUI.h"

#include "Scripts/Map/MapThemeStage.h"
#include "Scripts/Map/TabButton.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"

void ThemeUI::Awake() {
    ZorvSingletonSafe<ThemeUI>::Awake();
    if (themePlane) themePlane->gameObject()->SetActive(false);
    engine::SceneManager::sceneLoaded.Add(this, [this](int index) {
        // Acts only with MapSceneOnly set, which is off by default.
        if (index != MAP_SCENE && MapSceneOnly && IsOpen()) Close();
    });
}

void ThemeUI::OnDestroy() { engine::SceneManager::sceneLoaded.Remove(this); }

bool ThemeUI::IsOpen() const { return themePlane && themePlane->gameObject()->activeSelf(); }

void ThemeUI::ShowTheme(TabType tab) {
    ShowItemClose();
    float showTime = 0.0f;
    if (themePlane) {
        themePlane->gameObject()->SetActive(true);
        themePlane->Show();
        showTime = themePlane->showTime;
    }
    engine::Ref<ThemeUI> self(this);
    // A panel with a show time of 0.5 s gets its tab after 0.3 s; without a panel the delay is 0.
    engine::Tween::DelayedCall(gameObject(), TAB_OPEN_DELAY_MULTI * showTime, [self, tab] {
        if (self) self->TabClicked(tab);
    }, true);
}

void ThemeUI::TabClicked(TabType tab) {
    if (tabText) tabText->SetText(GetName(tab));
    selectedTab = tab;
    index = 0;
    ShowItem();
    if (!tabButtonsFound) {
        // Set before the search, so the children are searched once even if no button is found.
        tabButtonsFound = true;
        for (TabButton* button : gameObject()->GetComponentsInChildren<TabButton>(true)) tabButtons.emplace_back(button);
    }
    for (const auto& button : tabButtons) {
        if (!button) continue;
        button->gameObject()->SetActive(true);
        button->TabValueChanged(tab);
    }
}

void ThemeUI::Close() {
    if (stage) stage->CloseAll();
    if (themePlane) themePlane->Close();
    engine::Tween::CancelAll(gameObject());
}
