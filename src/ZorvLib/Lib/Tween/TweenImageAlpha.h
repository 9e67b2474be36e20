#pragma once
// Fades a full-screen image from opaque black to transparent over 3 s of game time each time it is enabled.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class TweenImageAlpha : public engine::Component {
public:
    static constexpr float FADE_TIME = 3.0f;

    engine::Ref<engine::Image> img;

protected:
    void Awake() override;
    void OnEnable() override;
};
