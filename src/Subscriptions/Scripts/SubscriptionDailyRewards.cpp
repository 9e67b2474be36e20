/*
 * Draws a booster, prepares the reward popup with it and opens the panel. The draw comes first
 * because Prepare needs its result.
 */
#include "Subscriptions/Scripts/SubscriptionDailyRewards.h"

#include "Subscriptions/Scripts/SubscriptionConstants.h"
#include "engine/core/GameObject.h"

namespace Subscriptions {

void SubscriptionDailyRewards::ShowDailyReward() {
    const GiftManager::GiftType booster = SubscriptionConstants::GetRandomizeBooster();
    // A false result from Prepare leaves the banner untouched, but the panel still opens.
    if (Prepare(booster, "ID_VIP_DAILY_REWARDS") && weeklyBanner) weeklyBanner->SetActive(true);
    ShowPanel();
}

}  // namespace Subscriptions
