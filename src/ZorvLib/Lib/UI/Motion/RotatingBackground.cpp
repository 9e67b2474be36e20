/*
 * Adds to a running tilt on each ZorvUpdate and draws it on top of the angle or width stored in
 * Awake.
 */
#include "ZorvLib/Lib/UI/Motion/RotatingBackground.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Zorv {

void RotatingBackground::Awake() {
    SetUpdateConfig(0.0f, true);
    initialAngle = rotateYAxis ? 0.0f : transform()->rotation();
    baseScaleX_ = transform()->localScale().x;
}

void RotatingBackground::ZorvUpdate() {
    // Scaled delta time is zero while the time scale is zero, so real time takes over then.
    const float dt = engine::Time::timeScale() > 0.0f ? engine::Time::deltaTime() : engine::Time::unscaledDeltaTime();
    angleTilt += (isIncreasing ? 1.0f : -1.0f) * rotationSpeed * dt;
    if (angleTilt >= maxAngleTilt) {
        if (flip) isIncreasing = false;
        // Without flip, the default limit of 360 takes off one full turn: 361 becomes 1, which
        // looks the same.
        angleTilt -= maxAngleTilt;
    } else if (angleTilt <= -maxAngleTilt) {
        if (flip) isIncreasing = true;
        angleTilt += maxAngleTilt;
    }
    const float angle = initialAngle + angleTilt;
    if (!rotateYAxis) {
        transform()->SetRotation(angle);
        return;
    }
    engine::Vec3 scale = transform()->localScale();
    // Computed from the stored width so that the cosines don't multiply up frame after frame.
    scale.x = baseScaleX_ * std::cos(angle * std::numbers::pi_v<float> / 180.0f);
    transform()->SetLocalScale(scale);
}

}  // namespace Zorv
