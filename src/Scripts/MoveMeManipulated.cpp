/*
 * Flies an item along a curve to its destination: Show fades it in, Fly starts the curve, and
 * Arrive plays the sound, optionally fades and destroys the item, and calls onComplete. Each step
 * starts the next from its tween's completion, so disabling the item midway ends the chain and
 * onComplete does not run.
 */
#include "Scripts/MoveMeManipulated.h"

#include <utility>

#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"

void MoveMeManipulated::Awake() {
    if (!cg) cg = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!audioSource) audioSource = gameObject()->GetComponent<engine::AudioSource>();
}

void MoveMeManipulated::OnEnable() {
    if (autoShow) Show(nullptr);
}

void MoveMeManipulated::OnDisable() { engine::Tween::CancelAll(gameObject()); }

void MoveMeManipulated::Show(std::function<void()> onComplete) {
    engine::GameObject* go = gameObject();
    go->SetActive(true);
    engine::Ref<MoveMeManipulated> self = this;
    auto fly = [self, onComplete = std::move(onComplete)]() mutable {
        if (self) self->Fly(std::move(onComplete));
    };
    if (!cg) {
        // Waits as long as the delayed fade-in would take, so the flight starts at the same time
        // with or without a canvas group.
        engine::Tween::DelayedCall(go, delay + showTime, std::move(fly));
        return;
    }
    cg->SetAlpha(0.0f);
    engine::Tween::Alpha(cg.get(), 1.0f, showTime).Delay(delay).OnComplete(std::move(fly));
}

void MoveMeManipulated::Fly(std::function<void()> onComplete) {
    engine::GameObject* go = gameObject();
    const engine::Vec3 start = go->transform()->position();
    // Without a destination the item swings out and returns to its start.
    const engine::Vec3 end = destination ? destination->position() : start;
    // The bend is an offset from the end point: an end x of 10 with a manipulate.x of 3 gives 13.
    const engine::Vec3 bend{end.x + manipulate.x, end.y + manipulate.y, end.z + manipulate.z};
    engine::Ref<MoveMeManipulated> self = this;
    engine::Tween::Bezier(go, start, bend, end, end, travelTime).OnComplete([self, onComplete = std::move(onComplete)] {
        if (self) self->Arrive(onComplete);
    });
}

void MoveMeManipulated::Arrive(std::function<void()> onComplete) {
    if (audioSource) audioSource->Play();
    if (destroyOnReach) {
        engine::Ref<MoveMeManipulated> self = this;
        if (cg) {
            engine::Tween::Alpha(cg.get(), 0.0f, closeTime).OnComplete([self] {
                if (self) engine::Object::Destroy(self->gameObject());
            });
        } else {
            engine::Object::Destroy(gameObject(), closeTime);
        }
    }
    // Called as the closing fade begins, without waiting for closeTime.
    if (onComplete) onComplete();
}
