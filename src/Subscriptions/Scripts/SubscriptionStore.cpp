/*
 * Switches the store's two VIP states on one question to the manager: whether the weekly pass is
 * active. The purchase and expiry handlers are registered in Awake and taken off in OnDestroy, and
 * both just run SetButtons again, so no state is kept here.
 */
#include "Subscriptions/Scripts/SubscriptionStore.h"

#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "engine/core/GameObject.h"

namespace Subscriptions {

void SubscriptionStore::Awake() {
    SubscriptionManager::OnSubscriptionPurchased.Add(this, [this] { SetButtons(); });
    SubscriptionManager::OnSubscriptionExpired.Add(this, [this] { SetButtons(); });
}

void SubscriptionStore::OnEnable() { SubscriptionManager::Instance(); }

void SubscriptionStore::OnDestroy() {
    SubscriptionManager::OnSubscriptionPurchased.Remove(this);
    SubscriptionManager::OnSubscriptionExpired.Remove(this);
}

void SubscriptionStore::Show() {
    gameObject()->SetActive(true);
    // Asked afresh on each showing, so the section doesn't depend on having heard an earlier
    // event.
    SetButtons();
}

void SubscriptionStore::SetButtons() {
    const bool active = SubscriptionManager::Instance()->IsWeeklySubscriptionActive();
    if (goBecomeVIP) goBecomeVIP->SetActive(!active);
    if (goSubscribed) goSubscribed->SetActive(active);
}

void SubscriptionStore::BuyVIPAccess() { SubscriptionManager::Instance()->ShowSubscriptionBuyPopUp("store"); }

}  // namespace Subscriptions
