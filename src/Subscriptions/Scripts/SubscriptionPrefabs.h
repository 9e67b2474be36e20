#pragma once
// The VIP popups' templates under "PopUps/", in the game's style.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Subscriptions {

class SubscriptionPrefabs {
public:
    SubscriptionPrefabs() = delete;

    static constexpr const char* BUY = "SubscriptionPopUp";
    static constexpr const char* INFO = "SubscriptionInfoPopup";
    static constexpr const char* TOS = "SubscriptionTosPopup";
    static constexpr const char* FREE_REWARDS = "SubscriptionFreeRewards";
    static constexpr const char* DAILY_REWARDS = "SubscriptionDailyRewards";
    static constexpr const char* PAYMENT_FAILED = "SubscriptionPaymentFailed";
    static constexpr const char* EXPIRED = "SubscriptionExpiredPopup";
    static constexpr const char* HELP = "SubscriptionHelpPopUp";

    /// Files every template (again replaces them).
    static void Register();
};

}  // namespace Subscriptions
