#pragma once
// The daily VIP reward popup, offered by the map's pop-up chain while the reward is due.
#include "Subscriptions/Scripts/SubscriptionRewardPopUp.h"

namespace Subscriptions {

class SubscriptionDailyRewards : public SubscriptionRewardPopUp {
public:
    void ShowDailyReward();

protected:
    engine::GameObject* GemsStart() const override { return coinReward.get(); }
};

}  // namespace Subscriptions
