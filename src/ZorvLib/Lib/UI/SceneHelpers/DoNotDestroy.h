#pragma once
// Keeps its object across scene loads.
#include "engine/core/Component.h"

class DoNotDestroy : public engine::Component {
protected:
    void Awake() override;
};
