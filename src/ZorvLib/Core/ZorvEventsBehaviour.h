#pragma once
// Base of components that subscribe to other objects' events and must not stay subscribed while the app is in the
// background or after they die. A subclass subscribes in AddEvents and unsubscribes in RemoveEvents; the two always
// alternate: added when the component starts (before its first frame) and on the return from the background,
// removed when the app goes to the background, at quit and when the component is destroyed.
#include "engine/core/Component.h"

namespace Zorv {

class ZorvEventsBehaviour : public engine::Component {
public:
    bool eventsAdded = false;

    /// Adds unless already added.
    void AddEventsInternal();
    /// The same as AddEventsInternal, for callers that need the events before the component started.
    void EnsureAdd() { AddEventsInternal(); }
    /// Removes unless already removed.
    void RemoveEventsInternal();

protected:
    ZorvEventsBehaviour() = default;

    virtual void RemoveEvents() {}
    virtual void AddEvents() {}

    /// Subclasses that override these call the base's.
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace Zorv
