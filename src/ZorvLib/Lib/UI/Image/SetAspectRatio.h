#pragma once
// Gives its aspect-ratio fitter the width / height of the sprite its image shows (the override sprite when set),
// on the frame after it is enabled or after QueueRefresh. An image without a sprite, or a sprite without height,
// changes nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"

class SetAspectRatio : public engine::Component {
public:
    engine::Ref<engine::Image> myImage;
    engine::Ref<engine::AspectRatioFitter> myFitter;
    float existingRatio = 0.0f;
    bool triggerRefresh = false;

    void QueueRefresh() { triggerRefresh = true; }

protected:
    void Awake() override;
    void OnEnable() override { triggerRefresh = true; }
    void Update() override;
};
