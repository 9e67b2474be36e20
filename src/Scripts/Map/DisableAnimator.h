#pragma once
// What animation events of map decorations call on their object: stop the animation, or go away.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class SimpleAnimation;
}  // namespace engine

class DisableAnimator : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SimpleAnimation> animationA;

    /// Stops and disables the state machine and the simple animation (each when there is one).
    void disableAnimator();
    /// Destroys the object 0.1 s later.
    void Suicide();
    /// Destroys the object after a delay drawn uniformly from 0.1 to 0.9 s.
    void SuicideRandom();

protected:
    void Start() override;
};
