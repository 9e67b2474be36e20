/*
 * Converts points between world, viewport, screen and render space by chaining two linear steps,
 * world to viewport and viewport to screen, or their inverses. Both steps work from rectangles
 * computed afresh on each call, so a change to the public fields or the screen size takes effect
 * at once.
 */
#include "engine/gfx/OrthoCamera.h"

#include <algorithm>

namespace engine {

void OrthoCamera::SetScreenSize(int width, int height) {
    // At least one pixel per side keeps a minimised window from giving an empty screen.
    screenWidth_ = std::max(1, width);
    screenHeight_ = std::max(1, height);
}

Rect OrthoCamera::PixelRect() const {
    return {viewport.x * screenWidth_, viewport.y * screenHeight_, viewport.width * screenWidth_,
            viewport.height * screenHeight_};
}

float OrthoCamera::Aspect() const {
    const Rect r = PixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

float OrthoCamera::PixelsPerUnit() const {
    // A size of zero or less is replaced by a tiny one to keep the division finite. With a height
    // of 960 and size 5 the result is 96.
    const float size = orthographicSize > 0.0f ? orthographicSize : 1e-4f;
    return PixelRect().height / (2.0f * size);
}

Rect OrthoCamera::WorldBounds() const {
    const float halfH = orthographicSize;
    // The height is fixed by the size and the width follows the aspect: 540 by 960 at size 5 shows
    // 5.625 by 10 units.
    const float halfW = orthographicSize * Aspect();
    return {position.x - halfW, position.y - halfH, 2.0f * halfW, 2.0f * halfH};
}

Vec2 OrthoCamera::WorldToViewportPoint(Vec2 world) const {
    const Rect b = WorldBounds();
    // Points outside the view give values below 0 or above 1. An empty axis yields 0, so such a
    // point cannot be converted back.
    return {b.width > 0.0f ? (world.x - b.x) / b.width : 0.0f, b.height > 0.0f ? (world.y - b.y) / b.height : 0.0f};
}

Vec2 OrthoCamera::ViewportToWorldPoint(Vec2 v) const {
    const Rect b = WorldBounds();
    return {b.x + v.x * b.width, b.y + v.y * b.height};
}

Vec2 OrthoCamera::ViewportToScreenPoint(Vec2 v) const {
    const Rect r = PixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height};
}

Vec2 OrthoCamera::ScreenToViewportPoint(Vec2 s) const {
    const Rect r = PixelRect();
    return {r.width > 0.0f ? (s.x - r.x) / r.width : 0.0f, r.height > 0.0f ? (s.y - r.y) / r.height : 0.0f};
}

Vec2 OrthoCamera::WorldToScreenPoint(Vec2 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec2 OrthoCamera::ScreenToWorldPoint(Vec2 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vec3 OrthoCamera::WorldToViewportPoint(Vec3 w) const {
    // The explicit Vec2 selects the flat overload; passing `w` itself would call this method
    // again.
    const Vec2 v = WorldToViewportPoint(Vec2{w.x, w.y});
    return {v.x, v.y, w.z};
}

Vec3 OrthoCamera::ViewportToWorldPoint(Vec3 v) const {
    const Vec2 w = ViewportToWorldPoint(Vec2{v.x, v.y});
    return {w.x, w.y, v.z};
}

Vec3 OrthoCamera::WorldToScreenPoint(Vec3 w) const {
    const Vec2 s = WorldToScreenPoint(Vec2{w.x, w.y});
    return {s.x, s.y, w.z};
}

Vec3 OrthoCamera::ScreenToWorldPoint(Vec3 s) const {
    const Vec2 w = ScreenToWorldPoint(Vec2{s.x, s.y});
    return {w.x, w.y, s.z};
}

Vec2 OrthoCamera::WorldToRender(Vec2 world) const {
    // The flip uses the whole screen's height, not the viewport's, since screen points already
    // include the viewport's offset.
    return ScreenToRender(WorldToScreenPoint(world), screenHeight_);
}

}  // namespace engine
