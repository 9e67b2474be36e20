#pragma once
// Picks one of two decorations by the screen's shape when enabled: `minObj` on screens narrower than `threshold`
// (width / height: portrait phones), `maxObj` on wider ones (tablets).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ResolutionItem : public engine::Component {
public:
    float threshold = 0.74f;
    engine::Ref<engine::GameObject> minObj;
    engine::Ref<engine::GameObject> maxObj;

    void Check();

protected:
    void OnEnable() override { Check(); }
};
