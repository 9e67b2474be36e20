#pragma once
// A figure of the story clip: its animation state machine says what it does ("Happy", "Sad", "Entry", ...), and
// its rig plays the animation of that name, or the nearest one the rig has (a bird without "Fly_Down" flies).
#include <string>

#include "engine/components/Animator.h"
#include "engine/components/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class StoryFigure : public engine::Component {
public:
    engine::Ref<engine::Animator> states;
    engine::Ref<engine::SkeletonAnimation> rig;

    /// The rig's animation for `state`: the state's own name when the rig has it, else a stand-in, else "Idle".
    std::string AnimationFor(const std::string& state) const;

protected:
    void Awake() override;
    /// After the state machines stepped, so a cue's state shows in the same frame.
    void LateUpdate() override;

private:
    std::string shown_;
};
