#pragma once
// What a figure's skeletal animation plays: the animation on track 0, its loop flag and time scale, and the time
// (in the figure's clock) at which it was set. A figure keeps the list of the poses it took, which the scene's
// renderer follows and tests read.
#include <string>

struct FigurePose {
    std::string name;
    bool loop = false;
    float timeScale = 1.0f;
    float time = 0.0f;
};
