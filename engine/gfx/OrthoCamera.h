#pragma once
// Orthographic camera maths. Three spaces:
//   world    - units, y up;
//   viewport - 0..1 over the camera's viewport rectangle, origin bottom-left;
//   screen   - pixels, origin bottom-left (how the game reads pointer and screen points).
// The renderer itself works in SDL pixels (origin top-left); `WorldToRender` gives those.
#include "engine/gfx/GfxMath.h"

namespace engine {

class OrthoCamera {
public:
    /// Half the visible height in world units.
    float orthographicSize = 5.0f;
    /// World point at the centre of the view.
    Vec2 position;
    /// Part of the screen the camera draws into, normalised with origin bottom-left.
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};

    /// The screen (back-buffer) size in pixels; at least 1 × 1.
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }

    /// The viewport in screen pixels (origin bottom-left).
    Rect PixelRect() const;
    /// Width over height of the pixel rectangle.
    float Aspect() const;
    /// Screen pixels per world unit.
    float PixelsPerUnit() const;
    /// The world rectangle the camera sees.
    Rect WorldBounds() const;

    Vec2 WorldToViewportPoint(Vec2 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewportPoint) const;
    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 ScreenToViewportPoint(Vec2 screen) const;
    Vec2 ViewportToScreenPoint(Vec2 viewportPoint) const;
    /// z passes through unchanged.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    /// World point to SDL render pixels (origin top-left).
    Vec2 WorldToRender(Vec2 world) const;
    /// Screen point (origin bottom-left) to SDL render pixels (origin top-left) and back.
    static Vec2 ScreenToRender(Vec2 screen, int screenHeight) { return {screen.x, screenHeight - screen.y}; }
    static Vec2 RenderToScreen(Vec2 render, int screenHeight) { return {render.x, screenHeight - render.y}; }

private:
    int screenWidth_ = 540;
    int screenHeight_ = 960;
};

}  // namespace engine
