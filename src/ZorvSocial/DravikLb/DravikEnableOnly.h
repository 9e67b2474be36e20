#pragma once
// Hides its object when the backend is switched off in this build.
#include "engine/core/Component.h"

class DravikEnableOnly : public engine::Component {
protected:
    void OnEnable() override;
};
