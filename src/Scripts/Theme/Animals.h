#pragma once
// The small animals over the game screen: 1-4 walk, 11-15 fly. Names are resource paths; numbers are fixed.
#include "ZorvLib/Core/ZorvRecord.h"

enum class Animals : int {
    None = 0,
    AniObsolete1 = 1,
    AniObsolete2 = 2,
    AniObsolete3 = 3,
    AniObsolete4 = 4,
    AniBlackBird = 11,
    AniBlueBird = 12,
    AniGreyBird = 13,
    AniWhiteBird = 14,
    AniObsolete5 = 15,
};
ZORV_ENUM(Animals, None, AniObsolete1, AniObsolete2, AniObsolete3, AniObsolete4, AniBlackBird, AniBlueBird,
          AniGreyBird, AniWhiteBird, AniObsolete5)
