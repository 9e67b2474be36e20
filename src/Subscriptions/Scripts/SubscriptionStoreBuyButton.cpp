/*
 * Redirects the inherited show and hide switch to ParentObject and adds an extra activation step
 * after the base class's own OnEnable.
 */
#include "Subscriptions/Scripts/SubscriptionStoreBuyButton.h"

#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "engine/core/GameObject.h"

namespace Subscriptions {

void SubscriptionStoreBuyButton::SetShown(bool shown) {
    if (ParentObject) ParentObject->SetActive(shown);
}

void SubscriptionStoreBuyButton::OnEnable() {
    SubscriptionBuyButton::OnEnable();
    // HasInstance is tested before Instance(), so without a manager ActivatedButton is left as it
    // was.
    if (ActivatedButton && SubscriptionManager::HasInstance() &&
        SubscriptionManager::Instance()->IsWeeklySubscriptionSubscribed()) {
        ActivatedButton->SetActive(true);
    }
}

}  // namespace Subscriptions
