#pragma once
// engine::DelayedCalls: "call fn on behalf of owner after s seconds". Runs in the tweens-and-delayed-calls phase
// of the frame (after the tween hooks, before LateUpdate). The tween manager builds Tween::DelayedCall on it.
//
// - Scaled calls count Time::time (they stand still at timeScale 0), unscaled ones Time::unscaledTime.
// - A call becomes due once its time has passed; due calls run in the order they were added. A call added
//   while the phase runs is considered from the next frame on, so `seconds <= 0` means "next phase".
// - A cancelled call never runs; a call whose owner object is destroyed never runs and is dropped.
// - A call that throws is logged at error level; the others still run.
#include <functional>

#include "engine/core/OwnerKey.h"

namespace engine {

class DelayedCalls {
public:
    /// Schedules fn; returns its id (> 0). The owner may be a GameObject, a Component, any other key, or null.
    static int Add(OwnerKey owner, float seconds, std::function<void()> fn, bool unscaled = false);
    /// Cancels one call; false when it is unknown, already ran or was cancelled.
    static bool Cancel(int id);
    /// Cancels every pending call of `owner`; returns how many.
    static int CancelAll(const OwnerKey& owner);
    /// True while the call is pending.
    static bool IsPending(int id);
    /// Number of pending calls (dead owners included until the next phase).
    static int Count();

    // Loop side.
    /// Runs every due call (the frame phase).
    static void Run();
    /// Drops everything (between tests, at teardown).
    static void Clear();
};

}  // namespace engine
