#pragma once
// A test scene's helper: on its first frame it sets off every reward mover among its children, with a count of 0
// and nothing to award, so that their flights can be looked at.
#include "engine/core/Component.h"

class LTTest : public engine::Component {
protected:
    void Start() override;
};
