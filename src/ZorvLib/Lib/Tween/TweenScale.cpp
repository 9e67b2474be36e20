/*
 * Blends the scale from `start` to `end` on each Update until the duration has passed. The start
 * and reverse calls all end in Begin, which copies the two scales, so reversing swaps the copies
 * and leaves `from` and `to` unchanged.
 */
#include "ZorvLib/Lib/Tween/TweenScale.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void TweenScale::StartTween(engine::Vec3 startScale, engine::Vec3 endScale, float seconds,
                            std::function<void()> callback) {
    from = startScale;
    to = endScale;
    duration = seconds;
    StartTween(std::move(callback));
}

void TweenScale::StartTween(float seconds, std::function<void()> callback) {
    duration = seconds;
    StartTween(std::move(callback));
}

void TweenScale::StartTween(std::function<void()> callback) { Begin(from, to, std::move(callback)); }

void TweenScale::ReverseTween(float seconds, std::function<void()> callback) {
    duration = seconds;
    ReverseTween(std::move(callback));
}

void TweenScale::ReverseTween(std::function<void()> callback) { Begin(to, from, std::move(callback)); }

void TweenScale::DelayTween(float delaySecond, std::function<void()> callback) {
    // The callback waits in onComplete; when the delay ends, DelayedStart uses it with whatever
    // `from`, `to` and `duration` hold by then.
    onComplete = std::move(callback);
    StartSteps(DelayedStart(delaySecond));
}

engine::Steps TweenScale::DelayedStart(float delaySecond) {
    co_await engine::Seconds{delaySecond};
    StartTween(onComplete);
}

void TweenScale::Begin(engine::Vec3 a, engine::Vec3 b, std::function<void()> callback) {
    start = a;
    end = b;
    transform()->SetLocalScale(start);
    onComplete = std::move(callback);
    isTweening = true;
    startTime = engine::Time::time();
}

void TweenScale::Update() {
    if (!isTweening) return;
    // Clamped so that the final `t` equals `duration` exactly, which the end test below depends
    // on.
    const float t = std::min(engine::Time::time() - startTime, duration);
    // A duration that is not positive lands on the curve's end at once.
    factor = duration > 0.0f ? animCurve.Evaluate(t / duration) : animCurve.Evaluate(1.0f);
    // From 1 to 2, factor 0.5 gives 1.5 and an overshooting 1.2 gives 2.2.
    transform()->SetLocalScale(end * factor + start * (1.0f - factor));
    if (duration > 0.0f && t != duration) return;
    isTweening = false;
    if (onComplete) onComplete();
}
