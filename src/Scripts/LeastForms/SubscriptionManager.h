#pragma once
// Least form of the VIP subscription until the store subsystem is built: it waits for the store's products, which
// never load on this build; no plan is restored or sold, no task is started and no reminder is scheduled.
#include <vector>

#include "ZorvLib/Core/ZorvSingleton.h"
#include "ZorvLib/Lib/Currency/PurchaseRequest.h"

namespace Subscriptions {

class SubscriptionManager : public Zorv::ZorvSingleton<SubscriptionManager> {
public:
    SubscriptionManager() = default;

    /// Listens for BillingManager.BillingLoaded.
    void Init() override;
    /// No plan is active without the store.
    bool IsSubscribed() const { return false; }
    /// A bought weekly pass: kept here, since no plan runs yet.
    void PlanPurchaseSuccess(const Zorv::PurchaseRequest& request);

    /// Plans handed over and not started yet.
    std::vector<Zorv::PurchaseRequest> plansHeld;

    /// Store loads seen.
    int billingLoadsSeen = 0;
};

}  // namespace Subscriptions
