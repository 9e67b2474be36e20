/*
 * Runs the purchase popup from opening to closing. ShowPopUp chooses the offer texts and price and
 * starts listening for a purchase; the buy button passes a request to the manager, and the
 * purchase event brings control back to OnPlanPurchase, which closes the panel. ClosePopUp,
 * OnPlanPurchase and OnDestroy each end the listening that ShowPopUp began.
 */
#include "Subscriptions/Scripts/SubscriptionBuyPopUp.h"

#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/core/GameObject.h"
#include "engine/storage/ObscuredPrefs.h"

namespace Subscriptions {

namespace {
using Row = Localization::rowIds;
SubscriptionManager* Manager() { return SubscriptionManager::Instance(); }
}  // namespace

void SubscriptionBuyPopUp::ShowPopUp(const std::string& from) {
    source = from;
    const bool firstTime = Manager()->IsUserFirstTimeSubscriber();
    if (freeTrialTextObject) freeTrialTextObject->SetActive(firstTime);
    if (paidTextObject) paidTextObject->SetActive(!firstTime);
    // Stored before the popup closes, because the map button reads this flag when ClosePopUp
    // raises OnBuyButtonShow.
    engine::ObscuredPrefs::SetBool(PP_SUB_BUY_BUTTON, true);
    SubscriptionManager::OnSubscriptionPurchased.Add(this, [this] { OnPlanPurchase(); });
    ShowPanel();
    if (weeklyPassPlanPriceTxt) {
        // The plain buy word stands in while billing is not connected; otherwise the label is the
        // store price, a slash and the word for week.
        std::string price = TextStrings::Get(Row::ID_BUY);
        if (Zorv::BillingManager::IsBillingConnected()) {
            price = Zorv::BillingManager::GetPrice(SubscriptionManager::WEEKLY_PASS) + "/" + TextStrings::Get(Row::ID_WEEK);
        }
        weeklyPassPlanPriceTxt->Set(price);
    }
    ShowGoldenPlan();
}

void SubscriptionBuyPopUp::ShowGoldenPlan() {
    // Starts from the buy state, pressable again whatever an earlier showing left behind, and
    // switches to the activated state only if the pass is running.
    if (weeklyPlanBuyBtn) {
        weeklyPlanBuyBtn->SetActive(true);
        if (auto* button = weeklyPlanBuyBtn->GetComponent<Zorv::ZorvButtonInteractable>()) button->SetIsInteractable(true);
    }
    if (ActivatedBtn_weekly) ActivatedBtn_weekly->SetActive(false);
    if (Manager()->IsWeeklySubscriptionActive()) {
        if (weeklyPlanBuyBtn) weeklyPlanBuyBtn->SetActive(false);
        if (ActivatedBtn_weekly) ActivatedBtn_weekly->SetActive(true);
    }
    RefreshPopUpBase();
}

// Only places the request; the result comes back through OnSubscriptionPurchased.
void SubscriptionBuyPopUp::BuyVipWeeklyPlan() { Manager()->RequestPurchase(PURCHASE_SOURCE); }

void SubscriptionBuyPopUp::OnPlanPurchase() {
    const bool active = Manager()->IsWeeklySubscriptionActive();
    if (weeklyPlanBuyBtn) weeklyPlanBuyBtn->SetActive(!active);
    if (ActivatedBtn_weekly) ActivatedBtn_weekly->SetActive(active);
    SubscriptionManager::OnSubscriptionPurchased.Remove(this);
    ClosePanel();
}

void SubscriptionBuyPopUp::ClosePopUp() {
    // A second tap during the closing would otherwise raise OnBuyButtonShow again.
    if (IsClosing()) return;
    OnBuyButtonShow.Invoke();
    SubscriptionManager::OnSubscriptionPurchased.Remove(this);
    ClosePanel();
}

void SubscriptionBuyPopUp::OnClickInfo() { Manager()->ShowInfoPopup(); }

void SubscriptionBuyPopUp::OnClickTosButton() { Manager()->ShowSubscriptionTosPopup(); }

void SubscriptionBuyPopUp::OnClickHelp() { Manager()->ShowHelpPopup(); }

// The static event outlives the popup, and its callback holds a raw pointer to this object.
void SubscriptionBuyPopUp::OnDestroy() { SubscriptionManager::OnSubscriptionPurchased.Remove(this); }

}  // namespace Subscriptions
