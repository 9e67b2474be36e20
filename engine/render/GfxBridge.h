#pragma once
// The one door from the object model to the presentation leaf services (engine/gfx, text, tween, audio, physics,
// anim, particles).
//
// Those services were written against engine/gfx/GfxMath.h, whose Vec2, Vec3, Color and Rect share their names,
// their namespace and their memory layout with the ones of engine/core/Math.h (Rect's w/h sit where width/height
// do). Both headers cannot meet in one translation unit, so this header takes GfxMath.h in first with its four
// types renamed out of the way; `#pragma once` then keeps it out, and every leaf header included afterwards
// compiles against the core types, whose mangled names and layout are the same as the leaf's, so calls link
// and behave as the leaf was compiled. Leaf inline code touches only IntRect, which is not renamed.
//
// Rule: include this (directly or through any component header) before any leaf header. Once GfxMath.h includes
// engine/core/Math.h itself, this header shrinks to that include.
#include <cstddef>

#include "engine/core/Math.h"

#define Vec2 GfxMathShadowVec2
#define Vec3 GfxMathShadowVec3
#define Color GfxMathShadowColor
#define Rect GfxMathShadowRect
#include "engine/gfx/GfxMath.h"
#undef Vec2
#undef Vec3
#undef Color
#undef Rect

namespace engine {

// The leaf's helpers for the core types (the leaf defines the same inline functions for its own copies; the
// definitions agree, so the linker may pick either).
inline Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
inline Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
inline Color LerpUnclamped(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

static_assert(sizeof(Vec2) == sizeof(GfxMathShadowVec2) && sizeof(Vec3) == sizeof(GfxMathShadowVec3) &&
                  sizeof(Color) == sizeof(GfxMathShadowColor) && sizeof(Rect) == sizeof(GfxMathShadowRect),
              "the core and leaf value types must keep one layout");
static_assert(offsetof(Rect, width) == offsetof(GfxMathShadowRect, w) &&
                  offsetof(Rect, height) == offsetof(GfxMathShadowRect, h),
              "Rect::width/height must sit where the leaf's w/h do");

}  // namespace engine
