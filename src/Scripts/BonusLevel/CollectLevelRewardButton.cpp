/*
 * Turns one tap into one payout: it locks itself, passes the two start positions to the
 * controller, and leaves a callback that closes and then destroys the screen.
 */
#include "Scripts/BonusLevel/CollectLevelRewardButton.h"

#include "Scripts/BonusLevel/BonusUIController.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/core/GameObject.h"

void CollectLevelRewardButton::OnClick() {
    ZorvButtonInteractable::OnClick();
    // One collection per screen, however quick the second tap.
    if (collected || !BonusUIController::HasInstance()) return;
    // Set only after the controller check, so a tap without a controller does not use up the
    // collection.
    collected = true;
    SetIsInteractable(false);
    const engine::Vec3 coin = coinSpawnPosition ? coinSpawnPosition->position() : transform()->position();
    const engine::Vec3 booster = boosterSpawnPosition ? boosterSpawnPosition->position() : transform()->position();
    // The callbacks hold their own Refs and never touch this, since the button may be gone before
    // the last reward arrives.
    engine::Ref<PlaneTweener> tween = tweenMe;
    BonusUIController::Instance()->GiveBonusLevelReward(coin, booster, [tween] {
        if (!tween) return;
        engine::Ref<engine::GameObject> screen = tween->gameObject();
        tween->Close([screen] {
            if (screen) engine::Object::Destroy(screen.get());
        });
    });
}
