#pragma once
// Starts animations a while after its object is enabled: the animators wait switched off, and after `delay`
// seconds of game time each is switched on and its object restarted so that its animation begins at the start.
#include <vector>

#include "engine/components/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DelayedAnimator : public engine::Component {
public:
    std::vector<engine::Ref<engine::Animator>> animators;
    float delay = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetAnimators(bool on);
    void Begin();
};
