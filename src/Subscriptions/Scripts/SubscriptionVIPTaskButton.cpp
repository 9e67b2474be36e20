/*
 * Ties the map button to the subscription manager: ShowBtn checks the conditions and registers for
 * its events, and OnDestroy takes the handlers off. The event handlers then show, hide or animate
 * the button. A tap runs the base class's click handling first and then builds the tasks popup
 * from its prefab.
 */
#include "Subscriptions/Scripts/SubscriptionVIPTaskButton.h"

#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "Subscriptions/Scripts/SubscriptionVIPTaskPopUp.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"

namespace Subscriptions {

void SubscriptionVIPTaskButton::Start() {
    MapEventButton::Start();
    ShowBtn();
}

void SubscriptionVIPTaskButton::ShowBtn() {
    SubscriptionManager& vip = *SubscriptionManager::Instance();
    // One failed condition is enough to hide the button: no active pass, the event switched off
    // remotely, or a finished ladder.
    if (!vip.IsWeeklySubscriptionActive() || !vip.IsEventEnabledFromFirebase() || vip.AllVIPTasksCompleted()) {
        HideBtn();
        return;
    }
    SubscriptionManager::OnSubscriptionPurchased.Add(this, [this] { ShowBtn(); });
    SubscriptionManager::OnSubscriptionExpired.Add(this, [this] { HideBtn(); });
    SubscriptionManager::OnVIPTaskCompleted.Add(this, [this] { HideBtn(); });
    // A new task starts with a fresh check, so the icon stops moving unless that task is already
    // complete.
    SubscriptionManager::VIPNewTaskBegin.Add(this, [this] { AnimateIfRewardAvailable(); });
    gameObject()->SetActive(true);
    AnimateIfRewardAvailable();
}

void SubscriptionVIPTaskButton::HideBtn() { gameObject()->SetActive(false); }

void SubscriptionVIPTaskButton::AnimateIfRewardAvailable() {
    if (animatedIcon) animatedIcon->SetActive(SubscriptionManager::Instance()->ActiveVIPTaskCompleted());
}

void SubscriptionVIPTaskButton::OnClick() {
    MapEventButton::OnClick();
    OpenTasks();
}

void SubscriptionVIPTaskButton::OpenTasks() {
    engine::Transform* parent = SubscriptionManager::Instance()->GetParentObject();
    // Without a popup parent or a prefab, the tap opens nothing.
    if (parent == nullptr) return;
    engine::GameObject* popup = engine::Resources::Instantiate(SubscriptionVIPTaskPopUp::PREFAB_NAME, parent);
    if (popup == nullptr) return;
    popup->SetActive(true);
    if (auto* tasks = popup->GetComponent<SubscriptionVIPTaskPopUp>()) tasks->Show();
}

void SubscriptionVIPTaskButton::OnDestroy() {
    // The handlers capture this, so they must be gone before the object is.
    SubscriptionManager::OnSubscriptionPurchased.Remove(this);
    SubscriptionManager::OnSubscriptionExpired.Remove(this);
    SubscriptionManager::OnVIPTaskCompleted.Remove(this);
    SubscriptionManager::VIPNewTaskBegin.Remove(this);
    MapEventButton::OnDestroy();
}

}  // namespace Subscriptions
