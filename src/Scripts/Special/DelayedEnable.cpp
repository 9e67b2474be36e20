/*
 * Hides its objects on enabling and shows them from a delayed call, whose id is kept so that
 * disabling can cancel it.
 */
#include "Scripts/Special/DelayedEnable.h"

#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"

void DelayedEnable::Set(bool val) {
    for (const auto& go : toEnable)
        if (go) go->SetActive(val);
}

void DelayedEnable::Awake() { Set(false); }

void DelayedEnable::OnEnable() {
    Set(false);
    engine::Ref<DelayedEnable> self = this;
    myTween = engine::Tween::DelayedCall(gameObject(), delay, [self] {
        if (!self) return;
        // The call has fired, so its id is forgotten and OnDisable will not cancel a finished
        // tween.
        self->myTween.reset();
        self->Set(true);
    }, true);
}

void DelayedEnable::OnDisable() {
    if (myTween) engine::Tween::Cancel(*myTween);
    myTween.reset();
    Set(false);
}
