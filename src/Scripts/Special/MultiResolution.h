#pragma once
// Stretches its object sideways for the screen's width against a 480 x 800 design: the x scale is multiplied by
// width / (480 / 800 x height) at the start.
#include "engine/core/Component.h"

class MultiResolution : public engine::Component {
public:
    static constexpr float BASE_WIDTH = 480.0f;
    static constexpr float BASE_HEIGHT = 800.0f;

    float baseRatio = 0.0f;
    float percentScale = 1.0f;

    /// The x scale factor for a screen of `width` x `height` pixels.
    static float ScaleFor(float width, float height);

protected:
    void Start() override;
};
