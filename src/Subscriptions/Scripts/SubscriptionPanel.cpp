/*
 * Opens and closes a popup through its tweener, with closing_ set from the first close until the
 * popup is shown again.
 */
#include "Subscriptions/Scripts/SubscriptionPanel.h"

#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/core/GameObject.h"

namespace Subscriptions {

void SubscriptionPanel::ShowPanel() {
    closing_ = false;
    if (tweener) tweener->Show();
}

void SubscriptionPanel::ClosePanel(std::function<void()> closed) {
    if (closing_) return;
    closing_ = true;
    // Held as a Ref because `closed` may itself destroy the popup before the Destroy call below.
    engine::Ref<engine::GameObject> popup(gameObject());
    auto finish = [popup, closed = std::move(closed)] {
        if (closed) closed();
        if (popup) engine::Object::Destroy(popup.get());
    };
    if (tweener) {
        tweener->Close(finish);
    } else {
        finish();
    }
}

}  // namespace Subscriptions
