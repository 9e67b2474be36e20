#pragma once
// Gifts, in the form the sprite registry reads so far: the gift kinds. Their numbers are stored in the pending-gift
// list and their names are analytics labels. The gifts feature fills in the rest of this manager.
#include "ZorvLib/Core/ZorvRecord.h"

class GiftManager {
public:
    enum class GiftType : int {
        JACKPOT = 0,
        GEMS = 1,
        LIFE = 2,
        BOMB = 3,
        COLORFUL = 4,
        PEEK = 5,
        ARROW = 6,
        THREE_BUBBLE = 7,
        PLUS_BALLS = 8,
        FIREBALL = 9,
        SNAKE = 10,
        THREE_BOMBER = 11,
        INFINITE_LIFE = 99,
    };
};
ZORV_ENUM(GiftManager::GiftType, JACKPOT, GEMS, LIFE, BOMB, COLORFUL, PEEK, ARROW, THREE_BUBBLE, PLUS_BALLS, FIREBALL,
          SNAKE, THREE_BOMBER, INFINITE_LIFE)
