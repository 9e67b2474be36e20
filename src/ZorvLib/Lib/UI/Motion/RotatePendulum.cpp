/*
 * Advances a tilt each frame, turns it round at the limits and draws it as a rotation or a width.
 * The lifetime clock restarts with each enabling, while the rest angle and base width are taken
 * once, in Start.
 */
#include "ZorvLib/Lib/UI/Motion/RotatePendulum.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void RotatePendulum::OnEnable() { startTime = engine::Time::unscaledTime(); }

void RotatePendulum::Start() {
    // The engine turns objects about Z only; a Y swing starts from the object facing the camera.
    initialAngle = rotationAxis == RotationAxis::Z ? transform()->rotation() : 0.0f;
    baseScaleX_ = transform()->localScale().x;
    isIncreasing = true;
    angleTilt = 0.0f;
}

void RotatePendulum::Update() {
    // Tested before the step but acted on after Apply, so the last frame is still drawn.
    const bool expired = lifeTime && engine::Time::unscaledTime() - startTime > *lifeTime;
    const float step = rotationSpeed * engine::Time::unscaledDeltaTime();
    angleTilt += isIncreasing ? step : -step;
    if (maxRotation > 0.0f) {
        if (angleTilt >= maxRotation) {
            // Clamping keeps a long frame from swinging past the limit.
            angleTilt = maxRotation;
            isIncreasing = false;
        } else if (angleTilt <= -maxRotation) {
            angleTilt = -maxRotation;
            isIncreasing = true;
        }
    }
    Apply();
    if (expired) SetEnabled(false);
}

void RotatePendulum::Apply() {
    const float angle = initialAngle + angleTilt;
    if (rotationAxis == RotationAxis::Z) {
        transform()->SetRotation(angle);
        return;
    }
    engine::Vec3 scale = transform()->localScale();
    // Scales from the stored width, since the current one already holds the last cosine: 60
    // degrees gives half the width, 180 mirrors it.
    scale.x = baseScaleX_ * std::cos(angle * std::numbers::pi_v<float> / 180.0f);
    transform()->SetLocalScale(scale);
}
