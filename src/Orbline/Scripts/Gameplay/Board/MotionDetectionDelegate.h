#pragma once
// The flight callback a shot bubble asks twice per frame: where is it against the walls?
#include "Orbline/Scripts/Gameplay/Board/BoardVec2.h"

class Bubble;

class MotionDetectionDelegate {
public:
    static constexpr int KEEP_FLYING = 0;
    static constexpr int LEFT_WALL = 1;
    static constexpr int RIGHT_WALL = 2;
    static constexpr int TOP_WALL = 3;
    static constexpr int BOTTOM_WALL = 4;

    virtual ~MotionDetectionDelegate() = default;
    /// The wall code for a bubble at this world position; may take the bubble out of flight (bottom wall).
    virtual int OnBubbleMove(BoardVec2 position, Bubble& bubble) = 0;
};
