#pragma once
// The pointer of one frame as the level controller reads it: its phase, where it is and what lies under it.
#include <cstdint>

#include "Orbline/Scripts/Gameplay/Board/BoardVec2.h"

/// What lies under the pointer (the scene's point-overlap query).
enum class TouchArea : uint8_t { None, Aiming, Swap };

/// The pointer of one frame, as the input system reports it.
struct PointerInput {
    enum class Phase : uint8_t { None, Began, Held, Ended };
    Phase phase = Phase::None;
    BoardVec2 world{};
    TouchArea area = TouchArea::None;
};
