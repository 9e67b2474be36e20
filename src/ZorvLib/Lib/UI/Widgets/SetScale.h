#pragma once
// A marker some scenes carry with a scale setting that nothing reads.
#include "engine/core/Component.h"

class SetScale : public engine::Component {
public:
    float scale = 1.0f;
};
