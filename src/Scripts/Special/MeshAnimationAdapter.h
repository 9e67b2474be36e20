#pragma once
// Lets an animation drive the colour of a label: the animation writes `color`, and every frame the label takes it
// when it differs.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class MeshAnimationAdapter : public engine::Component {
public:
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::Text> worldText;

protected:
    void Awake() override;
    void Update() override;
};
