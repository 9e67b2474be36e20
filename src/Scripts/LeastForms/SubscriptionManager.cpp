/*
 * Counts store loads through an event listener hooked in Init, and collects bought passes in
 * plansHeld.
 */
#include "Scripts/LeastForms/SubscriptionManager.h"

#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "Scripts/LeastForms/LeastFormNotice.h"
#include "ZorvLib/Core/ZorvLog.h"

namespace Subscriptions {

void SubscriptionManager::Init() {
    LeastFormNotice::Write(TypeLabel(), "no VIP plan, tasks or reminders");
    Zorv::BillingManager::BillingLoaded.Add(this, [this] { ++billingLoadsSeen; });
}

void SubscriptionManager::PlanPurchaseSuccess(const Zorv::PurchaseRequest& request) {
    ZorvLog::Warn(TypeLabel() + ": a weekly pass is held; no plan runs yet");
    // A copy is kept, so the caller's object need not outlive the call.
    plansHeld.push_back(request);
}

}  // namespace Subscriptions
