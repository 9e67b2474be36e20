#pragma once
// The character who throws the bubbles. The number is stored (the chosen theme) and the name is part of resource
// paths ("Players/" + name): both are fixed.
#include "ZorvLib/Core/ZorvRecord.h"

enum class CharacterTheme : int {
    None = 0,
    Bear = 1,
    Cat = 2,
    Fox = 3,
    Rabbit = 4,
    Squirrel = 5,
    Raccoon = 6,
    /// A fresh pick among the unlocked characters in each level.
    Random = 100,
};
ZORV_ENUM(CharacterTheme, None, Bear, Cat, Fox, Rabbit, Squirrel, Raccoon, Random)
