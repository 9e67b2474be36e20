/*
 * Walks the object along `points`: the Tween overloads store the path and timing, Update times the
 * current segment and steps to the next, and Place writes the blended position. The two indices
 * mark the current segment and `direction` moves them; the path is over once endIndex leaves the
 * list.
 */
#include "ZorvLib/Lib/Tween/TweenPosition.h"

#include <algorithm>

#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void TweenPosition::Tween(std::vector<engine::Vec3> path, float seconds, std::function<void()> callback) {
    points = std::move(path);
    duration = seconds;
    Tween(false, std::move(callback));
}

void TweenPosition::Tween(float seconds, std::function<void()> callback) {
    duration = seconds;
    Tween(false, std::move(callback));
}

void TweenPosition::Tween(bool reverse, std::function<void()> callback) {
    const int count = static_cast<int>(points.size());
    if (count < 2) return;
    // Four points over 2 s give 2 / (4 / 2) = 1 s per segment, and with three segments the path
    // takes 3 s.
    const float segment = duration / static_cast<float>(count / 2);
    // Written as a negation so that a NaN duration is rejected as well.
    if (!(segment > 0.0f)) {
        // A zero time would divide by zero in every frame's curve position.
        ZorvLog::Error(name() + " TweenPosition: duration must be positive");
        return;
    }
    if (reverse) {
        startIndex = count - 1;
        endIndex = count - 2;
        direction = -1;
    } else {
        startIndex = 0;
        endIndex = 1;
        direction = 1;
    }
    singlePointDuration = segment;
    transform()->SetLocalPosition(points[startIndex]);
    onTweenComplete = std::move(callback);
    startTime = engine::Time::time();
    tempPosition = points[startIndex];
    gameObject()->SetActive(true);
    isTweening = true;
}

void TweenPosition::Place(float t) {
    const float u = t / singlePointDuration;
    factorX = animCurveX.Evaluate(u);
    factorY = animCurveY.Evaluate(u);
    factorZ = animCurveZ.Evaluate(u);
    const engine::Vec3 a = points[startIndex];
    const engine::Vec3 b = points[endIndex];
    // Per axis, going from 0 to 10 with factor 0.25 gives 2.5, and factor 1.1 gives 11.
    tempPosition = {b.x * factorX + a.x * (1.0f - factorX), b.y * factorY + a.y * (1.0f - factorY),
                    b.z * factorZ + a.z * (1.0f - factorZ)};
    transform()->SetLocalPosition(tempPosition);
}

void TweenPosition::Update() {
    if (!isTweening) return;
    const int count = static_cast<int>(points.size());
    // `points` is public and may shrink during a move; the move then stops without running the
    // callback.
    if (startIndex < 0 || startIndex >= count || endIndex < 0 || endIndex >= count) {
        isTweening = false;
        return;
    }
    // The clamp makes the last step equal singlePointDuration exactly, which the equality test
    // below relies on.
    const float t = std::min(engine::Time::time() - startTime, singlePointDuration);
    Place(t);
    if (t != singlePointDuration) return;
    startIndex = endIndex;
    endIndex += direction;
    startTime = engine::Time::time();
    if (endIndex < 0 || endIndex > count - 1) {
        isTweening = false;
        if (onTweenComplete) onTweenComplete();
        if (deactiveOnEnd) gameObject()->SetActive(false);
    }
}
