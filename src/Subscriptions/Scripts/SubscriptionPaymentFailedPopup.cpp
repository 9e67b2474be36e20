#include "Subscriptions/Scripts/SubscriptionPaymentFailedPopup.h"

#include "Subscriptions/Scripts/SubscriptionBuyPopUp.h"
#include "Subscriptions/Scripts/SubscriptionManager.h"

namespace Subscriptions {

void SubscriptionPaymentFailedPopup::TryAgain() {
    if (IsClosing()) return;
    ClosePopUp();
    // The buy popup the purchase came from stands beneath; a purchase from elsewhere gets one.
    if (FindOpen<SubscriptionBuyPopUp>() == nullptr && SubscriptionManager::HasInstance()) {
        SubscriptionManager::Instance()->ShowSubscriptionBuyPopUp(RETRY_SOURCE);
    }
}

}  // namespace Subscriptions
