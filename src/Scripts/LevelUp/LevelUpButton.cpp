/*
 * Sells the level-up from inside a level and applies its effect while it runs. OnClick opens the
 * offer, blocks touches and sets the shot floor; the end of the offer, by report or by
 * disappearance, leads to ActivateScreen, which gives touches back after a delay. Update watches
 * for that end and, while MapHandOver::UsingLevelUp is set, keeps the shot floor and turns the
 * waiting and loaded bubbles into boosters.
 */
#include "Scripts/LevelUp/LevelUpButton.h"

#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"
#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"
#include "Scripts/BoostType.h"
#include "Scripts/Shop/BuyDialog.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/IZorvDialog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace {

GameplayControllerComponent* Level() {
    return GameplayControllerComponent::HasInstance() ? GameplayControllerComponent::Instance() : nullptr;
}

}  // namespace

const std::vector<int>& LevelUpButton::Boosters() {
    // The list is filled once per button, so a booster unlocked afterwards is not added to it.
    // Bomb and magic are put in first, so the list is never empty when a random entry is picked.
    if (ValidBoosters.empty()) {
        ValidBoosters = {BubbleIds::BOMB, BubbleIds::MAGIC};
        const UnlockManager* unlocks = UnlockManager::Instance();
        if (unlocks != nullptr && unlocks->IsUnlocked(BoostType::Fireball)) ValidBoosters.push_back(BubbleIds::FIREBALL);
        if (unlocks != nullptr && unlocks->IsUnlocked(BoostType::Snake)) ValidBoosters.push_back(BubbleIds::SNAKE);
    }
    return ValidBoosters;
}

void LevelUpButton::OnClick() {
    ZorvButtonInteractable::OnClick();
    GameplayControllerComponent* level = Level();
    GameplayController* rules = level != nullptr ? level->rules() : nullptr;
    if (MapHandOver::UsingLevelUp || rules == nullptr || !rules->IsGameActive()) return;
    BuyDialog* dialogs = BuyDialog::Instance();
    IZorvDialog* dialog =
        dialogs != nullptr ? dialogs->BuyItem(BuyDialog::GetProbableLevelUpSku(), "", "", nullptr, true, "") : nullptr;
    if (dialog == nullptr) return;
    // Touches are blocked only once a dialog exists; with none, nothing would close and bring them
    // back.
    rules->IsGameTouchActive = false;
    rules->RefreshLevelUpMinBalls();
    offer = dynamic_cast<ZorvDialogUI*>(dialog);
    waitingForOffer_ = true;
    engine::Ref<LevelUpButton> self = this;
    dialog->SubscribeClosed(this, [self](const std::string&) {
        if (!self) return;
        self->waitingForOffer_ = false;
        self->ActivateScreen();
    });
}

void LevelUpButton::ActivateScreen() {
    // The level is looked up again when the delay ends, since it may be gone by then.
    engine::Tween::DelayedCall(gameObject(), TOUCH_BACK_DELAY, [] {
        GameplayControllerComponent* level = Level();
        if (level != nullptr && level->rules() != nullptr) level->rules()->IsGameTouchActive = true;
    });
}

void LevelUpButton::Update() {
    // The offer's close button ends it without a closing report: its going is the report then.
    if (waitingForOffer_ && !offer) {
        // Cleared first, so that the touch delay is started once and not on every update.
        waitingForOffer_ = false;
        ActivateScreen();
    }
    GameplayControllerComponent* level = Level();
    GameplayController* rules = level != nullptr ? level->rules() : nullptr;
    if (!MapHandOver::UsingLevelUp || rules == nullptr || !rules->IsGameTouchable()) return;
    SetIsInteractable(false);
    // With a floor of 12, a shot that leaves 11 is put back to 12 here, while 13 stays as it is.
    if (rules->RemainBubbleShoot < rules->LevelUpMinBalls) rules->RemainBubbleShoot = rules->LevelUpMinBalls;
    const std::vector<int>& boosters = Boosters();
    bool changed = false;
    // A bubble that already is one of the boosters is kept; otherwise it would be drawn anew on
    // each update.
    if (!rules->HasWaitingBoostBall(boosters)) {
        rules->ConvertWaitingToBoostBubble(boosters[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(boosters.size())))]);
        changed = true;
    }
    if (!rules->HasLoadedBoostBall(boosters)) {
        rules->ConvertToBoostBubble(boosters[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(boosters.size())))]);
        changed = true;
    }
    if (changed) level->DispatchEvents();
}
