#pragma once
// A low-pass filter over the device's acceleration that tilt-driven widgets read (zero on devices without one).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Zorv {

class TiltInput : public engine::Component {
public:
    float LowPassKernelWidthInSeconds = 1.0f / 30.0f;
    engine::Vec3 lowPassValue;
    float androidSpeedMultiplier = 2.2f;
    float ySpeedMultiplier = 1.3f;

    engine::Vec3 getAcceleration() const { return lowPassValue; }
    /// The filtered vector divided by its length; zero when the length is at most 1e-5.
    engine::Vec3 getNormAcceleration() const;
    float GetHorizontal() const;
    float GetVertical() const;
    void ResetX() { lowPassValue.x = 0.0f; }
    void ResetY() { lowPassValue.y = 0.0f; }
    void ResetZ() { lowPassValue.z = 0.0f; }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Zorv
