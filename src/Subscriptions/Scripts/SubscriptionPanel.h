#pragma once
// What every VIP popup does alike: it pops in through its panel tween and, when closed, pops out and is destroyed
// at the end of the tween; a second close of a closing popup does nothing.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PlaneTweener;

namespace Subscriptions {

class SubscriptionPanel : public engine::Component {
public:
    engine::Ref<PlaneTweener> tweener;

    bool IsClosing() const { return closing_; }

    /// The first popup of kind T that stands and is not closing; null when none.
    template <class T>
    static T* FindOpen() {
        for (T* popup : engine::FindObjectsOfType<T>()) {
            if (!popup->IsClosing()) return popup;
        }
        return nullptr;
    }

protected:
    void ShowPanel();
    /// Pops out; `closed` runs before the popup is destroyed.
    void ClosePanel(std::function<void()> closed = {});

private:
    bool closing_ = false;
};

}  // namespace Subscriptions
