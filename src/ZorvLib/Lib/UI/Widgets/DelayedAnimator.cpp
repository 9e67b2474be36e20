/*
 * Keeps the animators off until one delayed call runs Begin; disabling the object cancels that
 * call and switches them off again, so each enabling waits the full delay.
 */
#include "ZorvLib/Lib/UI/Widgets/DelayedAnimator.h"

#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"

void DelayedAnimator::SetAnimators(bool on) {
    for (const auto& animator : animators) {
        if (animator) animator->SetEnabled(on);
    }
}

void DelayedAnimator::OnEnable() {
    SetAnimators(false);
    // Drops any start still pending, so that Begin runs once per enabling.
    engine::Tween::CancelAll(gameObject());
    engine::Ref<DelayedAnimator> self = this;
    engine::Tween::DelayedCall(gameObject(), delay, [self] {
        if (self) self->Begin();
    });
}

void DelayedAnimator::Begin() {
    for (const auto& animator : animators) {
        if (!animator) continue;
        // Enabled before the restart, so the animator is already on when its object becomes active
        // again.
        animator->SetEnabled(true);
        engine::GameObject* go = animator->gameObject();
        // Off and on again: the animation starts from its beginning.
        go->SetActive(false);
        go->SetActive(true);
    }
}

void DelayedAnimator::OnDisable() {
    engine::Tween::CancelAll(gameObject());
    SetAnimators(false);
}
