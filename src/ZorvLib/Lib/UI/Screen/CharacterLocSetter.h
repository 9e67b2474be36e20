#pragma once
// Places a level character beside a UI anchor when the scene starts: at the anchor's anchored x, and `yOffset` above
// the anchor's world y.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class CharacterLocSetter : public engine::Component {
public:
    engine::Ref<engine::RectTransform> canonPos;
    float yOffset = 0.0f;

protected:
    void Start() override;
};
