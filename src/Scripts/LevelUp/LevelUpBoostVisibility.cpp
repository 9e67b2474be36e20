/*
 * Polls the level's rules and moves the offer panel in or out. ReadLevel runs once after a delay
 * and stores the offer gate and the starting shots; ZorvUpdate compares them with the current
 * shots. Until that read, only a running level-up can bring the panel in.
 */
#include "Scripts/LevelUp/LevelUpBoostVisibility.h"

#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"
#include "Scripts/LevelUp/LevelUpMonitor.h"
#include "ZorvLib/Lib/Tween/TweenMe.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"

namespace {

GameplayController* Rules() {
    return GameplayControllerComponent::HasInstance() ? GameplayControllerComponent::Instance()->rules() : nullptr;
}

}  // namespace

void LevelUpBoostVisibility::Awake() {
    ZorvUpdater::Awake();
    if (content) content->gameObject()->SetActive(false);
    // Outside a valid level the whole object is switched off, not just the panel.
    gameObject()->SetActive(GlobalData::IsValidLevel());
}

void LevelUpBoostVisibility::Start() { StartSteps(ReadLevel()); }

engine::Steps LevelUpBoostVisibility::ReadLevel() {
    co_await engine::Seconds{READ_DELAY};
    if (!GlobalData::IsValidLevel()) co_return;
    canShowLevelUp = LevelUpMonitor::CheckLevelUpPopup(GlobalData::GetCurrentLevel());
    if (GameplayController* rules = Rules()) origBubble = rules->RemainBubbleShoot;
}

void LevelUpBoostVisibility::ZorvUpdate() {
    GameplayController* rules = Rules();
    if (rules == nullptr || !content) return;
    // Integer division rounds the half down: from 35 starting shots the offer is wanted at 17
    // left, not at 18.
    const bool wanted = MapHandOver::UsingLevelUp || (canShowLevelUp && rules->RemainBubbleShoot <= origBubble / 2);
    const bool active = content->gameObject()->activeSelf();
    if (wanted && !active && rules->IsGameTouchable()) {
        Show();
    } else if (active && !rules->IsGameActive() && !ishiding) {
        Hide();
    }
}

void LevelUpBoostVisibility::Show() {
    if (!content) return;
    ishiding = false;
    content->Show();
}

void LevelUpBoostVisibility::Hide() {
    if (!content) return;
    ishiding = true;
    engine::Ref<LevelUpBoostVisibility> self = this;
    engine::Ref<TweenMe> panel = content;
    // The slide may end after this object or the panel is gone, so the callback holds Refs and
    // tests both before use.
    content->Close([self, panel] {
        if (!self) return;
        self->ishiding = false;
        if (panel) panel->gameObject()->SetActive(false);
    });
}

void LevelUpBoostVisibility::OnDestroy() {
    engine::Tween::CancelAll(gameObject());
    ZorvUpdater::OnDestroy();
}
