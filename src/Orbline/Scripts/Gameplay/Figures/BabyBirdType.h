#pragma once
// What a freed bird does once out of its bubble, fixed for the whole level.
#include "ZorvLib/Core/ZorvRecord.h"

enum class BabyBirdType : int {
    LandingBird = 0,  ///< flies down beside the character and stays
    FlyAwayBird = 1,  ///< flies off screen and is removed
    DragonBird = 2,   ///< flies at the dragon, hits it and is removed
};
ZORV_ENUM(BabyBirdType, LandingBird, FlyAwayBird, DragonBird)
