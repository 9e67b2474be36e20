#pragma once
// A drifting decoration layer on the map screen (clouds, motes): moves by a fixed step every frame; in vertical
// mode it drifts sideways and wraps around between two x limits, otherwise its y stays between two limits. On a
// UI element it moves the anchored position (UI units); on a world object, its local position (world units), so
// that a decoration can drift in the world beneath the level buttons instead of over them.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

class ParallaxScrolling : public engine::Component {
public:
    /// Drift per 60 frames, in UI units (world units on a world object).
    engine::Vec2 Velocity;
    /// (low, high) of x in vertical mode, and of y in the other mode.
    engine::Vec2 VerticalLimit;
    engine::Vec2 HorizontalLimit;
    bool VerticalParallax = false;
    engine::Ref<engine::RectTransform> rectArea;

protected:
    void Start() override;
    void Update() override;
};
