/*
 * Pick plays a state and schedules the next Pick, keeping the pending call's id so that OnDisable
 * can stop the chain.
 */
#include "ZorvLib/Lib/UI/Widgets/RandomizeCharacterAnimator.h"

#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

void RandomizeCharacterAnimator::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
}

void RandomizeCharacterAnimator::Pick() {
    // Cancelling the stored call first keeps a single chain running. Only this component's own
    // call is cancelled, not other tweens on the object.
    if (pending_) engine::Tween::Cancel(*pending_);
    pending_.reset();
    if (animator && !animations.empty()) {
        animator->Play(animations[engine::Random::Range(0, static_cast<int>(animations.size()))]);
    }
    engine::Ref<RandomizeCharacterAnimator> self = this;
    pending_ = engine::Tween::DelayedCall(
        gameObject(), engine::Random::Range(MIN_PICK_SECONDS, MAX_PICK_SECONDS),
        [self] {
            if (self) self->Pick();
        },
        true);
}

void RandomizeCharacterAnimator::OnDisable() {
    if (pending_) engine::Tween::Cancel(*pending_);
    pending_.reset();
}
