/*
 * Scales the turn by the frame's time, so the speed does not depend on the frame rate.
 */
#include "Subscriptions/NewUI/Rotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Subscriptions {

void Rotator::Update() {
    engine::Transform* t = transform();
    t->SetLocalRotation(t->localRotation() + speed * engine::Time::deltaTime());
}

}  // namespace Subscriptions
