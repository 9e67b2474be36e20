/*
 * Wraps the base panel tween: backgrounds go off before any motion, and the follow-up work is
 * handed to the base as its completion callback.
 */
#include "ZorvLib/Lib/Tween/PlaneTweener.h"

void PlaneTweener::Show(std::function<void()> onComplete) {
    ToggleBg(false);
    engine::Ref<PlaneTweener> self(this);
    TweenMe::Show([self, onComplete] {
        if (!self) return;
        self->ToggleBg(true);
        if (onComplete) onComplete();
    });
}

void PlaneTweener::Close(std::function<void()> onClose) {
    ToggleBg(false);
    engine::Ref<PlaneTweener> self(this);
    TweenMe::Close([self, onClose] {
        // The panel is already inactive when onClose runs, and the base raises onCloseEvent after
        // both.
        if (self) self->gameObject()->SetActive(false);
        if (onClose) onClose();
    });
}

void PlaneTweener::CloseDisable() { Close(nullptr); }

void PlaneTweener::CloseWithoutDisable() {
    ToggleBg(false);
    TweenMe::Close(nullptr);
}

void PlaneTweener::ToggleBg(bool on) {
    if (IsDestroyRequested()) return;
    if (themeBg) themeBg->gameObject()->SetActive(on);
    if (rotatingBg) rotatingBg->gameObject()->SetActive(on);
}
