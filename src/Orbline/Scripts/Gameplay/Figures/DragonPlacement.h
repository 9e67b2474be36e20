#pragma once
// Where a dragon level's boss flies in from and to, and the path its freed birds take to it (scene settings).
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BoardVec2.h"

struct DragonPlacement {
    BoardVec2 placed{0.0f, 4.0f};
    BoardVec2 startPosition{0.0f, 9.0f};
    BoardVec2 endPosition{0.0f, 4.0f};
    std::vector<BoardVec2> dragonPath{{0.0f, 4.0f}, {0.3f, 4.3f}, {2.5f, 9.0f}};
};
