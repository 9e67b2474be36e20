/*
 * Moves the object's angle part of the remaining way to the tilt target in each Update, so the
 * lean slows down as it gets closer.
 */
#include "ZorvLib/Lib/UI/Motion/RotateOnPlayerMoment.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Zorv {

void RotateOnPlayerMoment::Awake() {
    if (!input) input = GetComponent<TiltInput>();
}

void RotateOnPlayerMoment::Update() {
    if (!input) return;
    const float v = std::max(input->GetVertical(), input->GetHorizontal());
    const float target = tiltAngle * v;
    const float current = transform()->rotation();
    // The shortest way round, as a rotation's spherical interpolation takes it.
    const float delta = std::remainder(target - current, 360.0f);
    // With smooth 2, a 0.02 s frame covers 4% of the way; the clamp stops long frames from
    // overshooting.
    const float t = std::clamp(engine::Time::deltaTime() * smooth, 0.0f, 1.0f);
    transform()->SetRotation(current + delta * t);
}

}  // namespace Zorv
