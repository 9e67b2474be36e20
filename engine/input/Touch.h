#pragma once
// One pointer as the game polls it: a finger, or the mouse acting as one.
#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled, Cancelled = Canceled };

struct Touch {
    int fingerId = 0;         ///< stable while the pointer is down; the lowest free number at its press
    Vec2 position;            ///< screen pixels, origin bottom-left
    Vec2 rawPosition;         ///< where it went down
    Vec2 deltaPosition;       ///< movement since the last frame
    float deltaTime = 0.0f;   ///< seconds since its last change
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
    bool isMouse = false;     ///< the mouse's left button standing in for a finger
};

}  // namespace engine
