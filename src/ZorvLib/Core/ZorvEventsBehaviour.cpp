/*
 * Guards the AddEvents and RemoveEvents hooks with one flag, so repeated start, pause, quit and
 * destroy callbacks cannot subscribe or unsubscribe twice in a row.
 */
#include "ZorvLib/Core/ZorvEventsBehaviour.h"

namespace Zorv {

void ZorvEventsBehaviour::AddEventsInternal() {
    if (eventsAdded) return;
    // Set before the hook, so a nested call from AddEvents returns at once.
    eventsAdded = true;
    AddEvents();
}

void ZorvEventsBehaviour::RemoveEventsInternal() {
    if (!eventsAdded) return;
    eventsAdded = false;
    RemoveEvents();
}

void ZorvEventsBehaviour::Start() { AddEventsInternal(); }

void ZorvEventsBehaviour::OnDestroy() { RemoveEventsInternal(); }

void ZorvEventsBehaviour::OnApplicationPause(bool paused) {
    if (paused) {
        RemoveEventsInternal();
    } else {
        AddEventsInternal();
    }
}

void ZorvEventsBehaviour::OnApplicationQuit() { RemoveEventsInternal(); }

}  // namespace Zorv
