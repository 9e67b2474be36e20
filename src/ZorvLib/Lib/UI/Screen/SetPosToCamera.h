#pragma once
// Each time it is enabled, lines its object up vertically with the main camera (the camera's local y, its own x
// and z kept).
#include "engine/core/Component.h"

class SetPosToCamera : public engine::Component {
protected:
    void OnEnable() override;
};
