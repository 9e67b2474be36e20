/*
 * Passes move and snap requests to core_ and writes the resulting pose to the RectTransform and,
 * where the settings ask for it, a CanvasGroup. Requests apply the pose at once; Update then
 * advances it with unscaled time while a move is running.
 */
#include "engine/components/UIMoveInOut.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void UIMoveInOut::Awake() {
    // A shown place captured before waking is kept.
    if (!captured_) CaptureShownPosition();
    core_.SetOnFinished([this](bool movedIn) { onFinished.Invoke(movedIn); });
}

void UIMoveInOut::CaptureShownPosition() {
    if (RectTransform* rt = RectTransform::Of(this)) settings().shownPosition = rt->anchoredPosition();
    captured_ = true;
}

void UIMoveInOut::MoveIn() {
    core_.MoveIn();
    ApplyPose();
}

void UIMoveInOut::MoveOut() {
    core_.MoveOut();
    ApplyPose();
}

void UIMoveInOut::SnapHidden() {
    core_.SnapHidden();
    ApplyPose();
}

void UIMoveInOut::SnapShown() {
    core_.SnapShown();
    ApplyPose();
}

void UIMoveInOut::Update() { Advance(Time::unscaledDeltaTime()); }

void UIMoveInOut::Advance(float deltaTime) {
    if (!core_.IsMoving()) return;
    // Finishing a move can invoke onFinished, whose listeners may destroy this component, so self
    // is tested before any member is touched again.
    Ref<UIMoveInOut> self(this);
    core_.Update(deltaTime);
    if (self) ApplyPose();
}

void UIMoveInOut::ApplyPose() {
    RectTransform* rt = RectTransform::Of(this);
    if (rt == nullptr) return;
    rt->SetAnchoredPosition(core_.Position());
    // At a hiddenScale of 1 the element's own scale is left alone.
    if (settings().hiddenScale != 1.0f) {
        const float s = core_.Scale();
        rt->SetLocalScale({s, s, 1.0f});
    }
    if (settings().fade) {
        auto* group = GetComponent<CanvasGroup>();
        if (group == nullptr) group = gameObject()->AddComponent<CanvasGroup>();
        if (group != nullptr) group->SetAlpha(core_.Alpha());
    }
}

}  // namespace engine
