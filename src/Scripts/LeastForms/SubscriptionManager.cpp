#include "Scripts/LeastForms/SubscriptionManager.h"

#include "Scripts/LeastForms/LeastFormNotice.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"

namespace Subscriptions {

void SubscriptionManager::Init() {
    LeastFormNotice::Write(TypeLabel(), "no VIP plan, tasks or reminders");
    Zorv::BillingManager::BillingLoaded.Add(this, [this] { ++billingLoadsSeen; });
}

}  // namespace Subscriptions
