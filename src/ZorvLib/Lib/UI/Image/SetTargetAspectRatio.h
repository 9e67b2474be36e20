#pragma once
// Gives its aspect-ratio fitter the ratio of another image's rectangle grown by twice a SetBorder's border, on the
// frame after it is enabled, after its own size changed or after QueueRefresh: a frame that keeps its border around
// a picture of any shape.
#include "ZorvLib/Lib/UI/Image/SetBorder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"

class SetTargetAspectRatio : public engine::Component {
public:
    engine::Ref<SetBorder> borderValueObj;
    engine::Ref<engine::Image> targetImage;
    engine::Ref<engine::AspectRatioFitter> myFitter;
    float existingRatio = 0.0f;
    bool triggerRefresh = false;

    void QueueRefresh() { triggerRefresh = true; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};
