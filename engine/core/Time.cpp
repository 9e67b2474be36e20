/*
 * Advances the frame clock: BeginFrame() turns the length of a frame into scaled and unscaled
 * deltas and adds them to the running totals.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {
// Returns a reference so that Reset() can move the start.
std::chrono::steady_clock::time_point& StartPoint() {
    static std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    return start;
}
}  // namespace

float Time::realtimeSinceStartup() {
    if (simulatedRealtime_) return static_cast<float>(unscaledTime_);
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - StartPoint()).count();
}

void Time::BeginFrame(double unscaledSeconds) {
    if (!(unscaledSeconds > 0.0)) unscaledSeconds = 0.0;  // also catches NaN
    unscaledDeltaTime_ = unscaledSeconds;
    // The cap comes before the scale: a 1 s stall at scale 0.5 with the default cap gives 1/3 *
    // 0.5 = 1/6 s, while unscaled time gains the full second.
    deltaTime_ = std::min(unscaledSeconds, maximumDeltaTime_) * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledSeconds;
    ++frameCount_;
}

void Time::Reset() {
    deltaTime_ = 0.0;
    unscaledDeltaTime_ = 0.0;
    time_ = 0.0;
    unscaledTime_ = 0.0;
    frameCount_ = 0;
    timeScale_ = 1.0f;
    targetFrameRate_ = 60;
    maximumDeltaTime_ = 1.0 / 3.0;
    simulatedRealtime_ = false;
    StartPoint() = std::chrono::steady_clock::now();
}

}  // namespace engine
