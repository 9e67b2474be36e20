/*
 * Smooths the raw acceleration frame by frame and hands out its direction scaled by the speed
 * multipliers. Start seeds the filter with a reading, so that it does not have to climb from zero.
 */
#include "ZorvLib/Lib/UI/Touch/TiltInput.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Zorv {

void TiltInput::Start() { lowPassValue = engine::Input::acceleration(); }

void TiltInput::Update() {
    // The share of the way to the new reading covered this frame: 1/120 s against a width of 1/30
    // s gives 0.25, and frames of 1/30 s or longer take the reading whole. A width of zero or less
    // turns the smoothing off.
    const float f = LowPassKernelWidthInSeconds > 0.0f
                        ? std::clamp(engine::Time::deltaTime() / LowPassKernelWidthInSeconds, 0.0f, 1.0f)
                        : 1.0f;
    const engine::Vec3 target = engine::Input::acceleration();
    lowPassValue = lowPassValue + (target - lowPassValue) * f;
}

engine::Vec3 TiltInput::getNormAcceleration() const {
    const float length = lowPassValue.magnitude();
    return length > 1e-5f ? lowPassValue / length : engine::Vec3{};
}

float TiltInput::GetHorizontal() const { return androidSpeedMultiplier * getNormAcceleration().x; }

// With the default multipliers a normalised y of 0.5 gives 1.3 * 2.2 * 0.5 = 1.43.
float TiltInput::GetVertical() const { return ySpeedMultiplier * androidSpeedMultiplier * getNormAcceleration().y; }

}  // namespace Zorv
