#pragma once
// The dragon boss of dragon levels. The number is stored and the name is part of resource paths
// ("Dragons/" + name) and of the daily quests' dragon tasks, so both are fixed, misspelling included.
#include "ZorvLib/Core/ZorvRecord.h"

enum class DragonTheme : int {
    None = 0,
    DragonRed = 1,
    DragonVoilet = 2,
    DragonGreen = 3,
    DragonQuenford = 4,
    DragonWitch = 5,
    /// A fresh pick among the unlocked dragons in each level.
    Random = 100,
};
ZORV_ENUM(DragonTheme, None, DragonRed, DragonVoilet, DragonGreen, DragonQuenford, DragonWitch, Random)
