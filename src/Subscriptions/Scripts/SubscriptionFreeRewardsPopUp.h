#pragma once
// The VIP welcome popup, opened by a purchase: "Your Weekly Pass is Now Active!" with 20 gems and a Bomb.
#include "Subscriptions/Scripts/SubscriptionRewardPopUp.h"

namespace Subscriptions {

class SubscriptionFreeRewardsPopUp : public SubscriptionRewardPopUp {
public:
    void Show();
    /// Clears the manager's pending success popup, then closes.
    void ClosePopUp() override;

protected:
    engine::GameObject* GemsStart() const override;
};

}  // namespace Subscriptions
