#pragma once
// The VIP section of the store: "become a VIP" with the buy popup behind it, or the subscribed state while the pass
// runs; it follows purchases and expiries.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Subscriptions {

class SubscriptionStore : public engine::Component {
public:
    static constexpr const char* PREFAB_NAME = "SubscriptionStoreSection";

    engine::Ref<engine::GameObject> goBecomeVIP;
    engine::Ref<engine::GameObject> goSubscribed;

    void Show();
    void SetButtons();
    void BuyVIPAccess();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace Subscriptions
