#pragma once
// The booster kinds. Their names are analytics labels and keys of stored maps, so they are spelt as here.
#include "ZorvLib/Core/ZorvRecord.h"

enum class BoostType : int {
    None = 0,
    Arrow = 1,
    DoubleScore = 2,
    ThreeBubbles = 3,
    PlusBalls = 4,
    Magic = 11,
    Bomb = 12,
    PeekUp = 13,
    Fireball = 14,
    Snake = 15,
    ThreeBomber = 16,
};
ZORV_ENUM(BoostType, None, Arrow, DoubleScore, ThreeBubbles, PlusBalls, Magic, Bomb, PeekUp, Fireball, Snake,
          ThreeBomber)
