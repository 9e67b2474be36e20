#pragma once
// The frames a behaviour slept through, for it to take on waking as it would have taken them awake: one by one
// when they were alike (the fixed step of tests and replays, so that float sums come out to the same bits), else
// at once. The behaviour notes each frame it stepped, and that it went to sleep.
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

class SkippedFrames {
public:
    /// Frames taken one by one at most; a longer sleep is taken in one step.
    static constexpr uint64_t ONE_BY_ONE = 100000;
    /// Seconds of real time a sleep ends early by, so that the uneven frames of a real clock never make the
    /// behaviour late: its own clock decides.
    static constexpr double WAKE_EARLY = 0.05;

    /// This frame was stepped with `delta` on a clock that reads `clock` now (Time's scaled or unscaled time).
    void Stepped(float delta, double clock) {
        frame_ = engine::Time::frameCount();
        delta_ = delta;
        clock_ = clock;
    }
    /// The behaviour went to sleep after its step.
    void Asleep() { asleep_ = true; }
    /// After its step, for a behaviour whose next change is `until` seconds of game time away: the real time to
    /// wake it at (Component::kSleepForever: only a wake ends the sleep), noting the sleep; nothing when it must
    /// stay awake. Scaled time runs no faster than real time at a scale up to 1, so the wait in real seconds is
    /// at most `until`.
    std::optional<double> SleepUntilChange(float until) {
        if (engine::Time::timeScale() > 1.0f || until <= 0.0f) return std::nullopt;
        Asleep();
        if (!std::isfinite(until)) return engine::Component::kSleepForever;
        return static_cast<double>(engine::Time::realtimeSinceStartup()) + until - WAKE_EARLY;
    }
    /// Nothing was skipped (the behaviour was disabled, and its clock stood still meanwhile).
    void Forget() { asleep_ = false; }

    /// On the first frame after a sleep: calls step(d) for every frame skipped before this one, on a clock that
    /// reads `clock` now and advanced by `delta` in this frame.
    template <class Step>
    void CatchUp(double clock, float delta, Step&& step) {
        if (!asleep_) return;
        asleep_ = false;
        const uint64_t frame = engine::Time::frameCount();
        if (frame <= frame_ + 1) return;
        const uint64_t skipped = frame - frame_ - 1;
        const double missed = clock - static_cast<double>(delta) - clock_;
        if (!(missed > 0.0)) return;
        const double each = missed / static_cast<double>(skipped);
        if (skipped <= ONE_BY_ONE && std::abs(each - static_cast<double>(delta_)) < 1e-6) {
            for (uint64_t i = 0; i < skipped; ++i) step(delta_);
            return;
        }
        step(static_cast<float>(missed));
    }

private:
    bool asleep_ = false;
    uint64_t frame_ = 0;
    float delta_ = 0.0f;
    double clock_ = 0.0;
};
