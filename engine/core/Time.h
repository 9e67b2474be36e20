#pragma once
// engine::Time: the frame clock. All values are in seconds. The loop advances it once per frame (App, or the
// fixed 1/60 s step of the test Host), before the Start phase.
//
// deltaTime = min(unscaledDeltaTime, maximumDeltaTime) * timeScale; time sums deltaTime, unscaledTime sums the
// uncapped unscaledDeltaTime; realtimeSinceStartup is the wall time since start in the App and equals
// unscaledTime under the fixed step (so tests stay deterministic).
#include <cstdint>

namespace engine {

class Time {
public:
    /// Scaled seconds of the current frame.
    static float deltaTime() { return static_cast<float>(deltaTime_); }
    /// Seconds of the current frame regardless of timeScale.
    static float unscaledDeltaTime() { return static_cast<float>(unscaledDeltaTime_); }
    /// Scaled seconds since start, at the beginning of this frame.
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    /// Unscaled seconds since start, at the beginning of this frame.
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    /// Seconds since the engine started, read now (not frozen during the frame).
    static float realtimeSinceStartup();
    /// Frames begun so far; 1 during the first frame.
    static uint64_t frameCount() { return frameCount_; }

    /// Multiplier of scaled time; 0 pauses Seconds waits, scaled tweens and delayed calls. Negative reads as 0.
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    /// Frames per second the App paces to (default 60); 0 or less: as fast as possible.
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    /// Upper bound of deltaTime before scaling (default 1/3 s), so a stall does not make the world jump.
    static float maximumDeltaTime() { return static_cast<float>(maximumDeltaTime_); }
    static void SetMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds > 0.0f ? seconds : 1.0 / 3.0; }
    /// The physics step (1/50 s).
    static float fixedDeltaTime() { return static_cast<float>(FIXED_DELTA_TIME); }

    static constexpr double FIXED_DELTA_TIME = 1.0 / 50.0;

    // Loop side.
    /// Begins a frame that lasted `unscaledSeconds` (negative reads as 0).
    static void BeginFrame(double unscaledSeconds);
    /// When set, realtimeSinceStartup follows unscaledTime (the Host's fixed step).
    static void SetSimulatedRealtime(bool on) { simulatedRealtime_ = on; }
    /// Back to the state at start (frame 0, time 0, scale 1, target 60); used between tests.
    static void Reset();

private:
    static inline double deltaTime_ = 0.0;
    static inline double unscaledDeltaTime_ = 0.0;
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline uint64_t frameCount_ = 0;
    static inline float timeScale_ = 1.0f;
    static inline int targetFrameRate_ = 60;
    static inline double maximumDeltaTime_ = 1.0 / 3.0;
    static inline bool simulatedRealtime_ = false;
};

}  // namespace engine
