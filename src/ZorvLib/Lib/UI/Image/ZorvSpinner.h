#pragma once
// Turns its object clockwise at a steady rate on real time (a loading indicator keeps turning while game time is
// stopped).
#include "engine/core/Component.h"

class ZorvSpinner : public engine::Component {
public:
    /// Degrees per second, clockwise.
    float degreesPerSecond = 270.0f;

protected:
    void Update() override;
};
