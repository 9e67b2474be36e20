#pragma once
// Board points (the rules' plane) and engine points (the scene's) are the same world units.
#include "Orbline/Scripts/Gameplay/Board/BoardVec2.h"
#include "engine/core/Math.h"

inline engine::Vec2 ToVec2(BoardVec2 p) { return {p.x, p.y}; }
inline BoardVec2 ToBoard(engine::Vec2 p) { return {p.x, p.y}; }
