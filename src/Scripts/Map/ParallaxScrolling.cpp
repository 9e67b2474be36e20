/*
 * Each Update reads the position, adds the step, applies the limits and writes back through the
 * component that Start looked up.
 */
#include "Scripts/Map/ParallaxScrolling.h"

#include "engine/ui/RectTransform.h"

namespace {
// The map runs at 60 frames a second; the drift is a fixed step per frame.
constexpr float FRAMES = 60.0f;
}

void ParallaxScrolling::Start() { rectArea = engine::RectTransform::Of(this); }

void ParallaxScrolling::Update() {
    const engine::Vec3 local = transform()->localPosition();
    // A Velocity.x of 30 adds 0.5 every frame, whatever the real frame time.
    engine::Vec2 p = (rectArea ? rectArea->anchoredPosition() : engine::Vec2{local.x, local.y}) + Velocity / FRAMES;
    if (VerticalParallax) {
        // Wrapping lands exactly on the opposite limit: with (-100, 100), 100.5 becomes -100.
        if (p.x < VerticalLimit.x) {
            p.x = VerticalLimit.y;
        } else if (p.x > VerticalLimit.y) {
            p.x = VerticalLimit.x;
        }
    } else {
        if (p.y < HorizontalLimit.x) {
            p.y = HorizontalLimit.x;
        } else if (p.y > HorizontalLimit.y) {
            p.y = HorizontalLimit.y;
        }
    }
    if (rectArea) {
        rectArea->SetAnchoredPosition(p);
    } else {
        // Keeps z, and with it the depth.
        transform()->SetLocalPosition(engine::Vec3{p.x, p.y, local.z});
    }
}
