#pragma once
// Moves every active sprite under its object to one sorting layer ("Animals" by default) on the next frame after
// `updateNow` is set, logging each sprite's enabled state before and after.
#include <string>

#include "engine/core/Component.h"

class SetSpriterSortingLayer : public engine::Component {
public:
    bool updateNow = false;
    std::string sortingLayer = "Animals";

    void Set();

protected:
    void Update() override;
};
