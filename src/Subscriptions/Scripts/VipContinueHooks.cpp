#include "Subscriptions/Scripts/VipContinueHooks.h"

#include "Orbline/Scripts/Gameplay/Controller/GameplayHooks.h"
#include "Subscriptions/Scripts/SubscriptionManager.h"

namespace Subscriptions {

void VipContinueHooks::Install(GameplayHooks& hooks) {
    // Asked of an existing manager only: the launch brings it up, a level never creates it.
    hooks.freeContinueAvailable = [] {
        return SubscriptionManager::HasInstance() && SubscriptionManager::Instance()->IsFreeContinueAvailable();
    };
    hooks.useFreeContinue = [] {
        if (SubscriptionManager::HasInstance()) SubscriptionManager::Instance()->UseFreeContinue();
    };
}

}  // namespace Subscriptions
