/*
 * Draws one booster's button from two sources read at different times. RefreshMe stores the unlock
 * and the count when the button is enabled or the stock changes, and LateUpdate combines them with
 * the state of the level to set the brightness. A tap tests the unlock afresh and leaves the rest
 * to the bar.
 */
#include "Orbline/Scripts/Gameplay/Scene/LevelBoostButton.h"

#include "Localization/Localization.h"
#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"
#include "Orbline/Scripts/Gameplay/Scene/LevelBoostBar.h"
#include "Scripts/BonusLevelManager.h"
#include "Scripts/BoostManager.h"
#include "Scripts/SpriteLoader.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvStringLib.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"
#include "engine/core/GameObject.h"

namespace {
constexpr float DIMMED_ALPHA = 0.55f;
}  // namespace

bool LevelBoostButton::IsUnlocked() const {
    if (BonusLevelManager::IsBonusLevelActive) return false;
    return UnlockManager::HasInstance() && UnlockManager::Instance()->IsUnlocked(myBoost);
}

void LevelBoostButton::OnEnable() {
    engine::Ref<LevelBoostButton> self = this;
    BoostManager::BoostChanged.Add(this, [self] {
        if (self) self->RefreshMe();
    });
    RefreshMe();
}

void LevelBoostButton::OnDisable() { BoostManager::BoostChanged.Remove(this); }

void LevelBoostButton::RefreshMe() {
    const bool unlocked = IsUnlocked();
    showsLock_ = !unlocked;
    if (myImg) {
        // The lock picture is also the fallback for an unlocked booster whose button sprite cannot
        // be found.
        std::string sprite = "Boosters/Buttons/Locked";
        if (unlocked && SpriteLoader::HasInstance()) {
            if (auto button = SpriteLoader::Instance()->GetBoostButtonSprite(myBoost)) sprite = button->name;
        }
        myImg->SetSprite(sprite);
    }
    if (lockedObj) lockedObj->SetActive(!unlocked);
    count_ = unlocked ? LevelBoostBar::Count(myBoost) : 0;
    if (counterObj) counterObj->SetActive(unlocked);
    if (counterText) counterText->SetText(Zorv::ZorvStringLib::getNumberString(count_, true));
}

void LevelBoostButton::LateUpdate() {
    GameplayControllerComponent* level =
        GameplayControllerComponent::HasInstance() ? GameplayControllerComponent::Instance() : nullptr;
    const GameplayController* rules = level != nullptr ? level->rules() : nullptr;
    // The stored values are tested first, so the rules are asked only about a booster that is
    // unlocked and held.
    const bool usable = !showsLock_ && count_ > 0 && rules != nullptr && LevelBoostBar::CanAwardBoost(*rules, myBoost) &&
                        !(bar && bar->IsFlying());
    if (usable != usable_ || !group) {
        usable_ = usable;
        if (group) group->SetAlpha(usable ? 1.0f : DIMMED_ALPHA);
    }
}

// The dimmed look does not block a tap: with a count of 0 it still reaches the bar, which can then
// explain the refusal.
void LevelBoostButton::OnClick() {
    if (!IsUnlocked()) {
        ZorvToast* toast = ZorvToast::HasInstance() ? ZorvToast::Instance() : nullptr;
        // toastShown is set only when the notice really appears, so a tap made while another toast
        // is visible does not use it up.
        if (!toastShown && toast != nullptr && !toast->IsVisible()) {
            toastShown = true;
            toast->ShowZorv(TextStrings::Get(Localization::rowIds::ID_PLAY_MORE), LOCK_TOAST_SECONDS);
        }
        return;
    }
    if (bar) bar->BoostButtonPressed(myBoost, transform()->position());
}

std::string LevelBoostButton::ShownCount() const {
    // A hidden badge gives an empty string, even though its text component still holds a number.
    if (!counterText || !counterObj || !counterObj->activeSelf()) return {};
    return counterText->text();
}
