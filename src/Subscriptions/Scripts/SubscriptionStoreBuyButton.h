#pragma once
// The store's VIP button: the map button's rules, but what it shows or hides is its ParentObject (the button with
// its frame), and while the weekly pass runs it also shows ActivatedButton.
#include "Subscriptions/Scripts/SubscriptionBuyButton.h"

namespace engine {
class GameObject;
}

namespace Subscriptions {

class SubscriptionStoreBuyButton : public SubscriptionBuyButton {
public:
    engine::Ref<engine::GameObject> ParentObject;
    engine::Ref<engine::GameObject> ActivatedButton;

protected:
    void SetShown(bool shown) override;
    void OnEnable() override;
};

}  // namespace Subscriptions
