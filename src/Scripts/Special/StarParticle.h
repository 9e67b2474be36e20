#pragma once
// A falling star of a UI effect: it falls under its 2D body's gravity, and once below -800 (anchored height) it
// starts again from the top with a new size, weight and sideways push.
#include "engine/components/Rigidbody2D.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class StarParticle : public engine::Component {
public:
    static constexpr float BOTTOM = -800.0f;

    engine::Ref<engine::RectTransform> rtransform;

    /// A new fall from the top.
    void Reset();

protected:
    void Start() override;
    void Update() override;
};
