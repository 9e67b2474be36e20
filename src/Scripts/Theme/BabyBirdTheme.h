#pragma once
// The baby bird trapped in the bubbles: 1-8 ordinary birds, 9-10 the dragon birds of dragon levels. The names are
// animation state names ("IdleInBubble-" + name) and quest task ids, so they are spelt as here, misspelling
// included.
#include "ZorvLib/Core/ZorvRecord.h"

enum class BabyBirdTheme : int {
    None = 0,
    BirdyPink = 1,
    BirdyLightGreen = 2,
    BirdyPurple = 3,
    BirdyOragne = 4,
    BirdyDarkGreen = 5,
    BirdyRed = 6,
    BirdyYellow = 7,
    BirdyGreen = 8,
    DragonBlackBird = 9,
    DragonPumpkinBird = 10,
};
ZORV_ENUM(BabyBirdTheme, None, BirdyPink, BirdyLightGreen, BirdyPurple, BirdyOragne, BirdyDarkGreen, BirdyRed,
          BirdyYellow, BirdyGreen, DragonBlackBird, DragonPumpkinBird)
