#pragma once
// What the screens' layout follows: the window's size (as the renderer, the display and the UI helpers read it),
// the band of the screen the canvases cover, and the canvas scalers' settings. The behaviours that fit something
// to them in LateUpdate sleep while none of them changes; one look a frame, before the LateUpdate phase, wakes
// them all when one does, in time for that frame's LateUpdate. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/World.h"

class ScreenShapeWatch {
public:
    ScreenShapeWatch() = delete;

    /// Whether `watcher` may sleep in its LateUpdate now: the watch runs (it is started when it does not) and
    /// will wake it. False the first time, while the watch starts; the watcher then looks again next frame.
    static bool Sleepable(engine::Component* watcher);
    /// Wakes every sleeping watcher now: a watcher changed the shape itself (the band), and those later in the
    /// LateUpdate phase see it in this frame, as they did when they looked every frame.
    static void Changed();
    /// Watchers on the list (tests).
    static int WatcherCount();
};
