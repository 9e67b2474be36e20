#pragma once
// A queue of actions that any thread may post to and the main thread runs, at most one action every 0.1 s of real
// time, in posting order. The queue is the one structure several threads share: it lives for the whole process
// behind its own lock, and actions run outside that lock, so an action may post more actions and a poster never
// waits for an action to finish.
//
// Create the dispatcher on the main thread at launch (Instance()); other threads only call Enqueue, which never
// creates anything.
#include <functional>
#include <thread>

#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Steps.h"

namespace Zorv {

class ZorvMainThreadDispatcher : public ZorvSingleton<ZorvMainThreadDispatcher> {
public:
    static constexpr float DELAY_CHECK = 0.1f;
    /// How early the pass is woken before it is due, seconds (the clock moves on during the frame).
    static constexpr double WAKE_MARGIN = 0.004;

    /// Real time (seconds since app start) of the last pass that was let through.
    float lastCheck = 0.0f;

    ZorvMainThreadDispatcher() = default;

    /// True on the main thread.
    static bool IsMainThread();
    /// Appends `action` (an empty one is ignored). Any thread.
    static void Enqueue(std::function<void()> action);
    /// Appends an action that starts `steps` on the dispatcher's own component, where it then advances with the
    /// frames. Any thread.
    static void Enqueue(engine::Steps steps);
    /// Actions waiting (tests and diagnostics). Any thread.
    static size_t PendingCount();

    void Init() override;

protected:
    /// The pass: one action at most, when DELAY_CHECK has passed since the last one let through.
    void Update() override;
};

}  // namespace Zorv
