#pragma once
// Turns a background on and on (or, with `flip`, back and forth within +-`maxAngleTilt`) at `rotationSpeed`
// degrees a second, every frame through the update manager; it keeps turning at real speed while game time is
// stopped. Like RotatePendulum, a turn about Y is drawn as the cosine of the angle on the width.
#include "ZorvLib/Core/ZorvUpdater.h"

namespace Zorv {

class RotatingBackground : public ZorvUpdater {
public:
    float rotationSpeed = 10.0f;
    bool flip = false;
    float maxAngleTilt = 360.0f;
    float angleTilt = 0.0f;
    bool isIncreasing = true;
    float initialAngle = 0.0f;
    bool rotateYAxis = false;

    void ZorvUpdate() override;

protected:
    void Awake() override;

private:
    float baseScaleX_ = 1.0f;
};

}  // namespace Zorv
