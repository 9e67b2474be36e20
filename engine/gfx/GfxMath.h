#pragma once
// Value helpers of the presentation layer over the engine's core math types.
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

/// A rectangle in whole pixels (texture regions, screen captures).
struct IntRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

/// Unclamped linear interpolation (t outside 0..1 extrapolates, which overshooting easings rely on).
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return {LerpUnclamped(a.x, b.x, t), LerpUnclamped(a.y, b.y, t)}; }
inline Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) {
    return {LerpUnclamped(a.x, b.x, t), LerpUnclamped(a.y, b.y, t), LerpUnclamped(a.z, b.z, t)};
}
inline Color LerpUnclamped(const Color& a, const Color& b, float t) {
    return {LerpUnclamped(a.r, b.r, t), LerpUnclamped(a.g, b.g, t), LerpUnclamped(a.b, b.b, t),
            LerpUnclamped(a.a, b.a, t)};
}
inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
/// A channel in 0..1 as a byte, rounded and clamped.
inline unsigned char ToByte(float channel) {
    return static_cast<unsigned char>(std::lround(Clamp01(channel) * 255.0f));
}

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

}  // namespace engine
