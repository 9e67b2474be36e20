/*
 * Opens the help panel, then fills in the weekly cost if the panel has a label for it.
 */
#include "Subscriptions/Scripts/SubscriptionHelpPopUp.h"

#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"

namespace Subscriptions {

void SubscriptionHelpPopUp::Show() {
    ShowPanel();
    if (!costTxt) return;
    // An empty price still goes through the format, so the label keeps its wording and lacks just
    // the amount.
    const std::string price = Zorv::BillingManager::IsBillingConnected()
                                  ? Zorv::BillingManager::GetPrice(SubscriptionManager::WEEKLY_PASS)
                                  : std::string();
    costTxt->Set(TextStrings::GetFmt(Localization::rowIds::ID_COST, price));
}

}  // namespace Subscriptions
