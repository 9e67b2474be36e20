/*
 * Plays the bank's entry and its break as scale tweens and swaps the whole picture for the broken
 * one. Show and Close go through the tweener, or run the callback at once when there is none, so
 * the caller's next step still happens.
 */
#include "Scripts/PiggyBank/PiggyBreakAnimation.h"

#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr float BREAK_TIME = 0.45f;
constexpr float ENTRY_TIME = 0.4f;
}  // namespace

void PiggyBreakAnimation::Show(std::function<void()> callback) {
    gameObject()->SetActive(true);
    if (!tweener) {
        if (callback) callback();
        return;
    }
    tweener->Show(std::move(callback));
}

void PiggyBreakAnimation::Close(std::function<void()> callback) {
    engine::Ref<PiggyBreakAnimation> self = this;
    auto done = [self, callback = std::move(callback)] {
        if (callback) callback();
        // The callback runs first and may destroy this screen, so `self` is tested again after it.
        if (self && self->tweener) self->tweener->gameObject()->SetActive(false);
    };
    if (!tweener) {
        done();
        return;
    }
    tweener->Close(done);
}

void PiggyBreakAnimation::Play(const std::string& animName) {
    lastAnim = animName;
    const bool broken = animName == "Break";
    if (wholeBank) wholeBank->SetActive(!broken);
    if (brokenBank) brokenBank->SetActive(broken);
    if (!skeletonGraphic) return;
    engine::GameObject* go = skeletonGraphic->gameObject();
    // A tween still running from an earlier Play would go on writing the same scale and fight the
    // new one.
    engine::Tween::CancelAll(go);
    if (broken) {
        // The bank jolts as it cracks.
        go->transform()->SetLocalScale({1.25f, 0.8f, 1.0f});
        engine::Tween::Scale(go, {1.0f, 1.0f, 1.0f}, BREAK_TIME).Ease(engine::Ease::ElasticOut).Unscaled();
    } else {
        go->transform()->SetLocalScale({0.3f, 0.3f, 1.0f});
        engine::Tween::Scale(go, {1.0f, 1.0f, 1.0f}, ENTRY_TIME).Ease(engine::Ease::BackOut).Unscaled();
    }
}
