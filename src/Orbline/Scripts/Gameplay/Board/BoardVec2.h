#pragma once
// A point or displacement in the plane of the board (world units). The rules never need depth.
#include <cmath>

struct BoardVec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr BoardVec2 operator+(BoardVec2 o) const { return {x + o.x, y + o.y}; }
    constexpr BoardVec2 operator-(BoardVec2 o) const { return {x - o.x, y - o.y}; }
    constexpr BoardVec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr BoardVec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const BoardVec2&) const = default;
    /// Euclidean length.
    float Length() const { return std::sqrt(x * x + y * y); }
    /// Euclidean distance between two points.
    static float Distance(BoardVec2 a, BoardVec2 b) { return (a - b).Length(); }
};
