#pragma once
// The VIP pass's buy popup: the free-trial or the returning buyer's offer, the weekly price, the buy button (or
// the activated state while the pass runs), and the ways to the details, the terms and the help.
#include <string>

#include "Subscriptions/Scripts/SubscriptionPanel.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
}
class ZorvText;

namespace Subscriptions {

class SubscriptionBuyPopUp : public SubscriptionPanel {
public:
    static constexpr const char* PURCHASE_SOURCE = "SubscriptionPopUp";
    /// Raised when the popup closes (the map's buy buttons check again).
    static inline engine::Event<> OnBuyButtonShow;

    engine::Ref<engine::GameObject> popUpBase;
    engine::Ref<ZorvText> weeklyPassPlanPriceTxt;
    engine::Ref<engine::GameObject> freeTrialTextObject;
    engine::Ref<engine::GameObject> paidTextObject;
    engine::Ref<engine::GameObject> weeklyPlanBuyBtn;
    engine::Ref<engine::GameObject> ActivatedBtn_weekly;
    std::string source;

    void ShowPopUp(const std::string& from);
    void ShowGoldenPlan();
    void RefreshPopUpBase() {}
    void BuyVipWeeklyPlan();
    void OnPlanPurchase();
    void ClosePopUp();
    void OnClickInfo();
    void OnClickTosButton();
    void OnClickHelp();

    /// "SetSubBuyButton": the buy popup has been shown once, so the map's buy buttons may show.
    static constexpr const char* PP_SUB_BUY_BUTTON = "SetSubBuyButton";

protected:
    void OnDestroy() override;
};

}  // namespace Subscriptions
