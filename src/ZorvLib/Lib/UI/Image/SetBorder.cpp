/*
 * Enabling, size changes and new borders only raise triggerRefresh; Update writes the offsets, so
 * several changes between two updates cost one write.
 */
#include "ZorvLib/Lib/UI/Image/SetBorder.h"

#include "engine/core/GameObject.h"

void SetBorder::Awake() {
    if (!rt) rt = engine::RectTransform::Of(this);
}

void SetBorder::OnEnable() {
    triggerRefresh = true;
    if (rt) rt->sizeChanged.Add(this, [this] { triggerRefresh = true; });
}

void SetBorder::OnDisable() {
    if (rt) rt->sizeChanged.Remove(this);
}

void SetBorder::SetNewBorder(float val) {
    border = val;
    triggerRefresh = true;
}

void SetBorder::Update() {
    if (!triggerRefresh) return;
    triggerRefresh = false;
    if (!rt) return;
    if (setHeaderOnly) {
        rt->SetOffsets({0.0f, 0.0f}, {0.0f, -border});
    } else {
        // The second corner moves inward by negative values: border 100 gives (100, 100) and
        // (-100, -100).
        rt->SetOffsets({border, border}, {-border, -border});
    }
}
