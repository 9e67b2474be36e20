/*
 * Looks up two optional animation components at start, switches them off on request, and destroys
 * its object after a fixed or random delay.
 */
#include "Scripts/Map/DisableAnimator.h"

#include "engine/components/Animator.h"
#include "engine/components/SimpleAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace {
constexpr float SUICIDE_DELAY = 0.1f;
constexpr float SUICIDE_LATEST = 0.9f;
}  // namespace

void DisableAnimator::Start() {
    animator = GetComponent<engine::Animator>();
    animationA = GetComponent<engine::SimpleAnimation>();
}

void DisableAnimator::disableAnimator() {
    if (animator) {
        animator->StopPlayback();
        animator->SetEnabled(false);
    }
    if (animationA) animationA->SetEnabled(false);
}

void DisableAnimator::Suicide() { engine::Object::Destroy(gameObject(), SUICIDE_DELAY); }

void DisableAnimator::SuicideRandom() {
    // The random delay spreads out the removal of objects that are triggered together.
    engine::Object::Destroy(gameObject(), engine::Random::Range(SUICIDE_DELAY, SUICIDE_LATEST));
}
