#pragma once
// The special bubble kinds a level can introduce, in the order of the help screen and the new-bubble card.
#include "ZorvLib/Core/ZorvRecord.h"

enum class BubbleType : int {
    THUNDERBALL = 0,
    BLACK_STONE = 1,
    FROST_BUBBLE = 2,
    STAR_BUBBLE = 3,
    SKELETON_BUBBLE = 4,
    STONE_BUBBLE = 5,
    MUSHROOM = 6,
    SMILEY_BUBBLE = 7,
};
ZORV_ENUM(BubbleType, THUNDERBALL, BLACK_STONE, FROST_BUBBLE, STAR_BUBBLE, SKELETON_BUBBLE, STONE_BUBBLE, MUSHROOM,
          SMILEY_BUBBLE)
