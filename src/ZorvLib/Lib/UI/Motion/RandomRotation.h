#pragma once
// Turns its object to a random angle about the screen axis on its first frame and, with `resetEveryEnable`, every
// time it is enabled again.
#include "engine/core/Component.h"

namespace Zorv {

class RandomRotation : public engine::Component {
public:
    bool resetEveryEnable = true;

    /// Draws a new angle in -180..180 degrees now.
    void Randomize();

protected:
    void OnEnable() override;
    void Start() override;

private:
    bool started_ = false;
};

}  // namespace Zorv
