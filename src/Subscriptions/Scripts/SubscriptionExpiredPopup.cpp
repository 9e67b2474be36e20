/*
 * Shows the expiry notice and, on renewal, hands over to the buy popup if the manager allows it.
 */
#include "Subscriptions/Scripts/SubscriptionExpiredPopup.h"

#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "ZorvLib/Core/ZorvLog.h"

namespace Subscriptions {

void SubscriptionExpiredPopup::Show(const std::string& productId) {
    ZorvLog::Error("Your subscription plan has been expired.");
    (void)productId;
    ShowPanel();
}

void SubscriptionExpiredPopup::Renew() {
    if (SubscriptionManager::HasInstance() && SubscriptionManager::Instance()->CanShowBuyPopUp()) {
        SubscriptionManager::Instance()->ShowSubscriptionBuyPopUp("store");
        // Reports the showing to the manager, whose CanShowBuyPopUp guards this branch.
        SubscriptionManager::Instance()->BuyPopUpShown();
    }
    // Closes in either case, even when no buy popup was opened.
    ClosePopUp();
}

}  // namespace Subscriptions
