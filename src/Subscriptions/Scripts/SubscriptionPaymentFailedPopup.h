#pragma once
// Told when the store did not sell the weekly pass: nothing was charged, and the offer is one tap away again.
#include "Subscriptions/Scripts/SubscriptionPanel.h"

namespace Subscriptions {

class SubscriptionPaymentFailedPopup : public SubscriptionPanel {
public:
    static constexpr const char* RETRY_SOURCE = "PaymentFailed";

    void Show() { ShowPanel(); }
    /// Closes; the buy popup shows again (the one beneath, or a new one).
    void TryAgain();
    void ClosePopUp() { ClosePanel(); }
};

}  // namespace Subscriptions
