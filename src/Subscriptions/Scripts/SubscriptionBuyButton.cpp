/*
 * Decides the map button's visibility afresh at Start and whenever a subscription event arrives.
 * The events are static and outlive the button, so OnDestroy takes this object off each one it may
 * have joined.
 */
#include "Subscriptions/Scripts/SubscriptionBuyButton.h"

#include "Subscriptions/Scripts/SubscriptionBuyPopUp.h"
#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/core/GameObject.h"
#include "engine/storage/ObscuredPrefs.h"

namespace Subscriptions {

void SubscriptionBuyButton::Start() {
    MapEventButton::Start();
    ShowBtn();
    // Added whatever ShowBtn has just decided, so a hidden button can still appear when the buy
    // popup closes.
    SubscriptionBuyPopUp::OnBuyButtonShow.Add(this, [this] { ShowBtn(); });
}

void SubscriptionBuyButton::ShowBtn() {
    // The stored flag is written when the buy popup is shown and defaults to false, so both
    // conditions fail closed for a new player.
    const bool show = SubscriptionManager::Instance()->CanUserBuySubscription() &&
                      engine::ObscuredPrefs::GetBool(SubscriptionBuyPopUp::PP_SUB_BUY_BUTTON, false);
    if (show) {
        SubscriptionManager::OnIntroShown.Add(this, [this] { ShowBtn(); });
        SubscriptionManager::OnSubscriptionExpired.Add(this, [this] { ShowBtn(); });
    }
    SetShown(show);
}

void SubscriptionBuyButton::SetShown(bool shown) { gameObject()->SetActive(shown); }

void SubscriptionBuyButton::SetTimerText(const std::string& time) {
    if (TimerText) TimerText->Set(time);
}

void SubscriptionBuyButton::OnClick() {
    MapEventButton::OnClick();
    SubscriptionManager::Instance()->ShowSubscriptionBuyPopUp("MapIcon");
}

void SubscriptionBuyButton::OnDestroy() {
    SubscriptionManager::OnIntroShown.Remove(this);
    SubscriptionBuyPopUp::OnBuyButtonShow.Remove(this);
    SubscriptionManager::OnSubscriptionExpired.Remove(this);
    MapEventButton::OnDestroy();
}

}  // namespace Subscriptions
