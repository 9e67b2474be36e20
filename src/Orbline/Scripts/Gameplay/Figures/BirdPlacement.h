#pragma once
// Where the level's freed birds go (scene settings): the rectangles beside the character a landing bird may land
// in, and the off-screen points fly-away birds leave by. World units at camera height 0.
#include <vector>

#include "Orbline/Scripts/Gameplay/Figures/BabyBirdController.h"

struct BirdPlacement {
    std::vector<BabyBirdController::LandingArea> landingAreas{{0.55f, 1.05f, -4.25f, -4.05f},
                                                              {2.0f, 2.45f, -4.3f, -4.1f}};
    std::vector<BoardVec2> flyAwayBirdScreenOutPoint{{-4.0f, 6.5f}, {4.0f, 6.5f}};
};
