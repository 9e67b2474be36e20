#pragma once
// What the VIP pass is, in short: its perks, its weekly cost (the store's price; empty while the store is not
// connected) and how to cancel it in the store.
#include "Subscriptions/Scripts/SubscriptionPanel.h"

class ZorvText;

namespace Subscriptions {

class SubscriptionHelpPopUp : public SubscriptionPanel {
public:
    engine::Ref<ZorvText> costTxt;

    void Show();
    void Close() { ClosePanel(); }
};

}  // namespace Subscriptions
