#pragma once
// Scales its object from `from` to `to` (or back) once per frame on game time, shaped by an animation curve over
// 0..1 that may overshoot.
#include <functional>

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Steps.h"

class TweenScale : public engine::Component {
public:
    engine::Vec3 from{0.0f, 0.0f, 0.0f};
    engine::Vec3 to{1.0f, 1.0f, 1.0f};
    float duration = 0.5f;
    engine::Curve animCurve = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool isTweening = false;

    engine::Vec3 start;
    engine::Vec3 end;
    float startTime = 0.0f;
    float factor = 0.0f;
    std::function<void()> onComplete;

    bool IsTweening() const { return isTweening; }

    void StartTween(engine::Vec3 startScale, engine::Vec3 endScale, float seconds, std::function<void()> callback);
    void StartTween(float seconds, std::function<void()> callback);
    void StartTween(std::function<void()> callback);
    void StartTween() { StartTween(std::function<void()>{}); }
    void ReverseTween(float seconds, std::function<void()> callback);
    void ReverseTween(std::function<void()> callback);
    /// StartTween(callback) after `delaySecond` seconds of game time.
    void DelayTween(float delaySecond, std::function<void()> callback);

protected:
    void Update() override;

private:
    void Begin(engine::Vec3 a, engine::Vec3 b, std::function<void()> callback);
    engine::Steps DelayedStart(float delaySecond);
};
