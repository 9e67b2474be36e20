#pragma once
// Shakes a UI element about its place while `shake` is on (a random point of the unit sphere times `factor`
// each frame); turned off, it stays where the last frame put it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ShakeEffectUI : public engine::Component {
public:
    bool shake = false;
    float factor = 5.0f;
    engine::Vec3 startPosition;

protected:
    void Awake() override;
    void Update() override;
};
