/*
 * Resizes its RectTransform to a ratio through one method, Apply, which the setters, OnEnable, the
 * sizeChanged listener and LateUpdate all call. Apply notes the parent size it worked from, and
 * LateUpdate compares against that note to catch a parent resize. The listener is keyed by this
 * component and lives from OnEnable to OnDisable.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
    mode_ = mode;
    if (isActiveAndEnabled()) Apply();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    // Apply divides by the ratio, so zero must not get in; the old ratio stays.
    if (ratio <= 0.0f) return;
    ratio_ = ratio;
    if (isActiveAndEnabled()) Apply();
}

void AspectRatioFitter::OnEnable() {
    if (auto* rt = RectTransform::Of(this)) rt->sizeChanged.Add(this, [this] { Apply(); });
    Apply();
}

void AspectRatioFitter::OnDisable() {
    if (auto* rt = RectTransform::Of(this)) rt->sizeChanged.Remove(this);
}

void AspectRatioFitter::LateUpdate() {
    // A parent's resize reaches us through our own size only when our anchors stretch; watch it here too.
    auto* rt = RectTransform::Of(this);
    auto* parent = rt != nullptr ? dynamic_cast<RectTransform*>(rt->parent()) : nullptr;
    if (parent == nullptr) return;
    const Rect pr = parent->rect();
    if (pr.width != lastParentW_ || pr.height != lastParentH_) Apply();
}

void AspectRatioFitter::Apply() {
    // Resizing below can raise sizeChanged, whose listener calls Apply again; the flag turns that
    // nested call away.
    if (applying_ || mode_ == AspectMode::None) return;
    auto* rt = RectTransform::Of(this);
    if (rt == nullptr) return;
    applying_ = true;
    auto* parent = dynamic_cast<RectTransform*>(rt->parent());
    const Rect pr = parent != nullptr ? parent->rect() : Rect{};
    lastParentW_ = pr.width;
    lastParentH_ = pr.height;
    const Rect r = rt->rect();
    switch (mode_) {
        case AspectMode::WidthControlsHeight: rt->SetSizeWithCurrentAnchors(1, r.width / ratio_); break;
        case AspectMode::HeightControlsWidth: rt->SetSizeWithCurrentAnchors(0, r.height * ratio_); break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            if (parent == nullptr) break;
            float w = pr.width;
            float h = pr.width / ratio_;
            const bool tooTall = h > pr.height;
            // Starts from the parent's full width and switches to its full height when the mode
            // needs it. Parent 200x100, ratio 1: h = 200 is too tall, so FitInParent takes 100x100
            // while EnvelopeParent keeps 200x200.
            if ((mode_ == AspectMode::FitInParent) == tooTall) {
                h = pr.height;
                w = pr.height * ratio_;
            }
            // Anchored to the whole parent, centred, with the size as a difference from it.
            rt->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            rt->SetAnchoredPosition({0.0f, 0.0f});
            rt->SetSizeDelta({w - pr.width, h - pr.height});
            break;
        }
        case AspectMode::None: break;
    }
    applying_ = false;
}

}  // namespace engine
