/*
 * Opens the welcome reward with a fixed Bomb, and on closing clears the manager's pending flag
 * before the base class finishes the job.
 */
#include "Subscriptions/Scripts/SubscriptionFreeRewardsPopUp.h"

#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/core/GameObject.h"

namespace Subscriptions {

void SubscriptionFreeRewardsPopUp::Show() {
    Prepare(GiftManager::GiftType::BOMB, "ID_VIP_WEEKLY_LIVE");
    ShowPanel();
}

void SubscriptionFreeRewardsPopUp::ClosePopUp() {
    if (SubscriptionManager::HasInstance()) SubscriptionManager::Instance()->IsSubscriptionSuccessPopUpPending = false;
    SubscriptionRewardPopUp::ClosePopUp();
}

// Null without a coin label, so callers must allow for no starting object.
engine::GameObject* SubscriptionFreeRewardsPopUp::GemsStart() const { return coinsTxt ? coinsTxt->gameObject() : nullptr; }

}  // namespace Subscriptions
