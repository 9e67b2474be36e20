#pragma once
// One baby-bird look of the game scene: its theme, the side its art faces in flight, and whether it flies away
// instead of landing. The level's picker hands the chosen one to the freed-bird template.
#include "Scripts/Theme/BabyBirdTheme.h"
#include "Scripts/Theme/FaceDirection.h"

struct BabyBirdItem {
    BabyBirdTheme me = BabyBirdTheme::None;
    FaceDirection faceFlyDirection = FaceDirection::NONE;
    bool flyAwayBird = false;
};
