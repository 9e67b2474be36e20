#pragma once
// Components on an animated object that implement this receive its clip events (the Animator's, the
// SimpleAnimation's and the SkeletonAnimation's), by name, as the engine the game was written for calls the
// method named by the event.
namespace engine {

struct ClipEvent;
class GameObject;

class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    /// `event.name` says which; parameters ride along. Called during the animator's update.
    virtual void OnAnimationEvent(const ClipEvent& event) = 0;
};

/// Hands `event` to every active and enabled receiver among `object`'s components, in their order.
void SendToReceivers(GameObject& object, const ClipEvent& event);

}  // namespace engine
