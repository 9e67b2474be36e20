#pragma once
// A bubble's curved move between launcher slots (its `tweenTo` sequence): the straight line from start to
// destination plus a bend that rises to manipulate x min(T / 2, 1) at half time and falls back to nothing.
#include <algorithm>
#include <cmath>

#include "Orbline/Scripts/Gameplay/Board/BoardGeometry.h"
#include "Orbline/Scripts/Gameplay/Board/Bubble.h"

struct BubbleTween {
    static constexpr float ARRIVED = 0.05f;

    bool active = false;
    float t = 0.0f;
    float duration = 0.0f;
    BoardVec2 start{};
    BoardVec2 destination{};
    BoardVec2 manipulate{};

    /// Starts the move and runs its first check at once; answers whether it goes on.
    bool Start(Bubble& b, BoardVec2 to, float time, BoardVec2 bend) {
        active = true;
        t = 0.0f;
        duration = time;
        start = b.position;
        destination = to;
        manipulate = bend;
        b.isMoving = true;
        return Step(b);
    }

    /// One frame of the move; answers whether it goes on.
    bool Step(Bubble& b) {
        if (!active) return false;
        if (BoardVec2::Distance(b.position, destination) >= ARRIVED && t < duration) {
            t += BoardGeometry::FRAME_TIME;
            const float p = std::clamp(t / duration, 0.0f, 1.0f);
            const float q = std::clamp(PingPong(t, duration / 2.0f), 0.0f, 1.0f);
            b.position = start + (destination - start) * p + manipulate * q;
            return true;
        }
        b.position = destination;
        b.isMoving = false;
        active = false;
        return false;
    }

    static float PingPong(float value, float length) {
        if (!(length > 0.0f)) return 0.0f;
        const float r = std::clamp(value - std::floor(value / (length * 2.0f)) * length * 2.0f, 0.0f, length * 2.0f);
        return length - std::abs(r - length);
    }
};
