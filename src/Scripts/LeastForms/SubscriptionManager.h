#pragma once
// Least form of the VIP subscription until the store subsystem is built: it waits for the store's products, which
// never load on this build; no plan is restored or sold, no task is started and no reminder is scheduled.
#include "ZorvLib/Core/ZorvSingleton.h"

namespace Subscriptions {

class SubscriptionManager : public Zorv::ZorvSingleton<SubscriptionManager> {
public:
    SubscriptionManager() = default;

    /// Listens for BillingManager.BillingLoaded.
    void Init() override;
    /// No plan is active without the store.
    bool IsSubscribed() const { return false; }

    /// Store loads seen.
    int billingLoadsSeen = 0;
};

}  // namespace Subscriptions
