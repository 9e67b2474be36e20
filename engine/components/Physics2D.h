#pragma once
// engine::Physics2D: queries and settings of the 2D physics world of the running App.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int ALL_LAYERS = -1;

    /// The enabled collider containing `point` whose object's layer is in `layerMask` (bits of layers); with
    /// several, the one created first; null when none (or no App runs).
    static Collider2D* OverlapPoint(Vec2 point, int layerMask = ALL_LAYERS);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = ALL_LAYERS);
    /// Units per second² (default (0, -9.81)).
    static Vec2 gravity();
    static void SetGravity(Vec2 g);

    // Physics phase.
    /// Syncs moved Transforms into bodies, runs one fixed step, writes poses back, reports contacts.
    static void Step();
};

}  // namespace engine
