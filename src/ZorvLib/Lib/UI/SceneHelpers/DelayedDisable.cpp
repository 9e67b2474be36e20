/*
 * Turns each listed object on and leaves a delayed call, owned by that object, to turn it off;
 * disabling cancels through the same owner.
 */
#include "ZorvLib/Lib/UI/SceneHelpers/DelayedDisable.h"

#include "engine/components/Tween.h"

void DelayedDisable::Schedule(engine::GameObject* obj) {
    if (obj == nullptr) return;
    // The callback keeps a Ref instead of the raw pointer, so an object destroyed during the delay
    // is skipped.
    engine::Ref<engine::GameObject> target = obj;
    engine::Tween::DelayedCall(
        obj, delay,
        [target] {
            if (target) target->SetActive(false);
        },
        true);
}

void DelayedDisable::OnEnable() {
    for (const auto& obj : toDisable) {
        if (!obj) continue;
        obj->SetActive(true);
        Schedule(obj.get());
    }
}

void DelayedDisable::OnDisable() {
    for (const auto& obj : toDisable) {
        if (obj) engine::Tween::CancelAll(obj.get());
    }
}
