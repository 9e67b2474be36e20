#pragma once
// Moves its object through a list of local positions, segment by segment, shaped per axis by animation curves
// over 0..1, once per frame on game time (a paused game freezes it). Curves may leave 0..1: the move then
// overshoots. Each segment lasts duration / (count / 2), the division being an integer one.
#include <functional>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"

class TweenPosition : public engine::Component {
public:
    float duration = 1.0f;
    engine::Curve animCurveX = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Curve animCurveY = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Curve animCurveZ = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    /// Deactivate the object when the path ends.
    bool deactiveOnEnd = false;
    bool isTweening = false;

    std::vector<engine::Vec3> points;
    int startIndex = 0;
    int endIndex = 1;
    int direction = 1;
    float startTime = 0.0f;
    float singlePointDuration = 0.0f;
    float factorX = 0.0f;
    float factorY = 0.0f;
    float factorZ = 0.0f;
    engine::Vec3 tempPosition;
    std::function<void()> onTweenComplete;

    void Tween(std::vector<engine::Vec3> path, float seconds, std::function<void()> callback);
    void Tween(float seconds, std::function<void()> callback);
    /// Starts the path (backwards when `reverse`); nothing with fewer than two points or a segment time that is not
    /// positive.
    void Tween(bool reverse, std::function<void()> callback);

protected:
    void Update() override;

private:
    void Place(float t);
};
