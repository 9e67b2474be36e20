#pragma once
// Turns its object about the screen's axis at `speed` degrees a second of game time (the rays behind the VIP
// rewards).
#include "engine/core/Component.h"

namespace Subscriptions {

class Rotator : public engine::Component {
public:
    float speed = 5.0f;

protected:
    void Update() override;
};

}  // namespace Subscriptions
