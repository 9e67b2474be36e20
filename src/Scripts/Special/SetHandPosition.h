#pragma once
// The tutorial hand over the queue: two frames after it starts (the layout has settled) it moves to where the
// main camera shows the level's waiting-bubble point.
#include "engine/core/Component.h"
#include "engine/core/Steps.h"

class SetHandPosition : public engine::Component {
protected:
    void Start() override;

private:
    engine::Steps Place();
};
