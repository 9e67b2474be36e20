#pragma once
// The tint of the game board's side walls in a region.
#include "ZorvLib/Core/ZorvRecord.h"

enum class WallColor : int { GRAY = 0, WHITE = 1, BLACK = 2, BLUE = 3 };
ZORV_ENUM(WallColor, GRAY, WHITE, BLACK, BLUE)
