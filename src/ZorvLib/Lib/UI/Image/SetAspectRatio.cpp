#include "ZorvLib/Lib/UI/Image/SetAspectRatio.h"

#include "engine/core/GameObject.h"

void SetAspectRatio::Awake() {
    if (!myImage) myImage = GetComponent<engine::Image>();
    if (!myFitter) myFitter = GetComponent<engine::AspectRatioFitter>();
}

void SetAspectRatio::Update() {
    if (!triggerRefresh) return;
    triggerRefresh = false;
    if (!myImage || !myFitter) return;
    const engine::SpritePtr& sprite = myImage->activeSprite();
    if (!sprite) return;
    const engine::Vec2 size = sprite->designSize();
    // A picture without height has no ratio; dividing would hand the fitter an infinity.
    if (size.y <= 0.0f) return;
    const float ratio = size.x / size.y;
    if (ratio == existingRatio) return;
    myFitter->SetAspectRatio(ratio);
    existingRatio = ratio;
}
