#pragma once
// Stretches a background sprite to the main camera's height when the scene starts (uniformly, centred on its
// parent). A missing sprite or one without height is logged and left as it is.
#include "engine/core/Component.h"

class ScaleSpriteToCamera : public engine::Component {
public:
    /// The uniform scale that makes a sprite `spriteHeight` world units high fill a camera of half-height
    /// `orthographicSize`; 0 when the sprite has no height.
    static float ScaleFor(float orthographicSize, float spriteHeight);

protected:
    void Start() override;
};
