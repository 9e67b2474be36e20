#pragma once
// Leans its object with the device: toward `tiltAngle` degrees times the stronger of the tilt input's vertical and
// horizontal readings, smoothly (`smooth` per second of game time).
#include "ZorvLib/Lib/UI/Touch/TiltInput.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Zorv {

class RotateOnPlayerMoment : public engine::Component {
public:
    float smooth = 2.0f;
    float tiltAngle = 90.0f;
    engine::Ref<TiltInput> input;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Zorv
