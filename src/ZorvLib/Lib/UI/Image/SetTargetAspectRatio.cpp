/*
 * Computes a ratio from another image's rectangle plus border and passes it to the fitter when it
 * differs from the last one. Events only raise triggerRefresh, and Update does the work.
 */
#include "ZorvLib/Lib/UI/Image/SetTargetAspectRatio.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void SetTargetAspectRatio::Awake() {
    if (!myFitter) myFitter = GetComponent<engine::AspectRatioFitter>();
}

void SetTargetAspectRatio::OnEnable() {
    triggerRefresh = true;
    if (auto* own = engine::RectTransform::Of(this)) own->sizeChanged.Add(this, [this] { triggerRefresh = true; });
}

void SetTargetAspectRatio::OnDisable() {
    if (auto* own = engine::RectTransform::Of(this)) own->sizeChanged.Remove(this);
}

void SetTargetAspectRatio::Update() {
    if (!triggerRefresh) return;
    triggerRefresh = false;
    if (!targetImage || !myFitter) return;
    const engine::RectTransform* target = targetImage->rectTransform();
    if (target == nullptr) return;
    const engine::Rect rect = target->rect();
    const float border = borderValueObj ? borderValueObj->border : 0.0f;
    // The border counts on both sides: a 300 x 200 target with border 50 gives 400 / 300, about
    // 1.33.
    const float width = rect.width + 2.0f * border;
    const float height = rect.height + 2.0f * border;
    if (height <= 0.0f) return;
    const float ratio = width / height;
    // If the fitter resizes this object, sizeChanged queues another refresh, which ends here once
    // the ratio repeats.
    if (ratio == existingRatio) return;
    myFitter->SetAspectRatio(ratio);
    existingRatio = ratio;
}
