#pragma once
// Shown once when a weekly pass has lapsed: renew (the buy popup, when today's showing is still free) or close.
#include <string>

#include "Subscriptions/Scripts/SubscriptionPanel.h"

namespace Subscriptions {

class SubscriptionExpiredPopup : public SubscriptionPanel {
public:
    void Show(const std::string& productId);
    void Renew();
    void ClosePopUp() { ClosePanel(); }
};

}  // namespace Subscriptions
