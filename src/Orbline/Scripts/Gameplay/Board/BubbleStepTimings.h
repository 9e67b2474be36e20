#pragma once
// The waits of a bubble's pop and fall and of the fire and snake effects, as data: the headless level counts them
// in frames, the scene's step sequences wait them in seconds. Every number here is the game's, unchanged.
#include <algorithm>
#include <cmath>

#include "Orbline/Scripts/Gameplay/Board/BoardGeometry.h"
#include "Orbline/Scripts/Gameplay/Board/Bubble.h"

struct BubbleStepTimings {
    /// Seconds per grid step between the pops of a burst (the ripple from its root).
    static constexpr float RIPPLE_STEP = 0.05f;
    /// From the break animation to the removal of a popped bubble.
    static constexpr float POP_WAIT = 0.4f;
    /// A falling bubble breaks this long after its push...
    static constexpr float FALL_TIME = 1.0f;
    /// ...hides this long after the break...
    static constexpr float FALL_BREAK_TIME = 0.4f;
    /// ...and its object is destroyed this long after it hid.
    static constexpr float FALL_DESTROY_DELAY = 1.0f;
    /// The kick of a falling bubble (engine force units), drawn uniformly by the scene's fall sequence.
    static constexpr float FALL_FORCE_X_MIN = -50.0f;
    static constexpr float FALL_FORCE_X_MAX = 50.0f;
    static constexpr float FALL_FORCE_Y_MIN = 100.0f;
    static constexpr float FALL_FORCE_Y_MAX = 250.0f;
    /// A burning bubble pops this long after the burn, plus FIRE_DIE_STEP per bubble burnt before it.
    static constexpr float FIRE_DIE_BASE = 2.294f;
    static constexpr float FIRE_DIE_STEP = 0.5f * 0.05f;
    /// The fire effect's "Destroy" trigger: FIRE_DESTROY_BASE + FIRE_DESTROY_STEP per bubble burnt before.
    static constexpr float FIRE_DESTROY_BASE = 1.35f;
    static constexpr float FIRE_DESTROY_STEP = 0.025f;
    /// Depth shift of a burnt bubble: count / 10 - 3 (visual only).
    static constexpr float FIRE_DEPTH_BASE = -3.0f;
    /// Snake: the effect's shake after the bite.
    static constexpr float SNAKE_SHAKE_MAG = 0.025f;
    static constexpr float SNAKE_SHAKE_TIME = 0.25f;
    static constexpr float SNAKE_SQUEEZE_TIME = 0.1f;

    /// Seconds a popped bubble waits before it breaks: the ripple from its burst's root, unless an effect (fire,
    /// snake) asked for longer.
    static float PopDelay(const Bubble& b) { return std::max(b.dieDelay, b.dieDelayCount * RIPPLE_STEP); }

    /// Frames a wait of `seconds` takes at 60 frames a second. A wait never ends in the frame it began, so even a
    /// wait of zero takes one frame; the small tolerance keeps 0.4 s at 24 frames despite float rounding.
    static int Frames(float seconds) {
        if (!(seconds > 0.0f)) return 1;
        const double frames = std::ceil(static_cast<double>(seconds) * BoardGeometry::FRAMES_PER_SECOND - 1e-3);
        return std::max(1, static_cast<int>(frames));
    }
};
