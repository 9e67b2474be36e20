#include "Scripts/LeastForms/SubscriptionManager.h"

#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "Scripts/LeastForms/LeastFormNotice.h"

namespace Subscriptions {

void SubscriptionManager::Init() {
    LeastFormNotice::Write(TypeLabel(), "no VIP plan, tasks or reminders");
    Zorv::BillingManager::BillingLoaded.Add(this, [this] { ++billingLoadsSeen; });
}

}  // namespace Subscriptions
