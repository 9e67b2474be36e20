#pragma once
// The first touches as the in-house library reads them: the engine's pointers (a finger, or the mouse standing in
// for one), screen pixels with the origin at the bottom left. An index with no touch reads as nothing happening.
#include "engine/core/Math.h"

class ZorvTouchInput {
public:
    ZorvTouchInput() = delete;

    static bool IsTouch();
    static engine::Vec2 GetTouchPosition(int i);
    static engine::Vec2 GetTouchDelta(int i);
    static bool IsTouchStart(int i);
    static bool IsTouchMoved(int i);
    static bool IsTouchEnded(int i);
};
