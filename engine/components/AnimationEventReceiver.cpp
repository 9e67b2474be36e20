/*
 * Tests each component for the receiver interface with dynamic_cast and checks that it is enabled
 * just before its call, so one handler can still switch off a later receiver.
 */
#include "engine/components/AnimationEventReceiver.h"

#include "engine/core/GameObject.h"

namespace engine {

void SendToReceivers(GameObject& object, const ClipEvent& event) {
    for (Component* c : object.GetComponents<Component>()) {
        if (auto* r = dynamic_cast<IAnimationEventReceiver*>(c); r != nullptr && c->isActiveAndEnabled()) {
            r->OnAnimationEvent(event);
        }
    }
}

}  // namespace engine
