#pragma once
// The in-game action a tapped notification asks for, and the reward text it carries. Kept for a tap handler; nothing
// in the game constructs a notification with an action yet, so the action stays None.
#include <string>

#include "ZorvLib/Core/ZorvRecord.h"
#include "ZorvLib/Core/ZorvSingleton.h"

namespace Zorv::Notification {

class NotificationClickHandler : public ZorvSingleton<NotificationClickHandler> {
public:
    /// Stored as its number.
    enum class Action : int { None = 0, OpenShop = 1, OpenWelcomeDeal = 2, ApplyPromoCode = 3, FreeCoins = 4 };

    static constexpr const char* ADMIN_GIFT_KEY = "AdminGift";
    static constexpr const char* PROMO_CODE_KEY = "PromoCode";
    static constexpr const char* COIN_GIFT_KEY = "CoinsGift";

    NotificationClickHandler() = default;

    void Initialize() {}
    void SetPendingNotificationAction(Action action, std::string reward);
    void ResetPendingNotificationAction() { PendingNotificationAction = Action::None; }
    void AssignInGameParameters() {}

    std::string Rewards;
    Action PendingNotificationAction = Action::None;
};

}  // namespace Zorv::Notification
