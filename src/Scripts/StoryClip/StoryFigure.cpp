/*
 * Keeps a rig's looping animation in step with the state its animator is in. LateUpdate asks
 * AnimationFor only when the state's name has changed.
 */
#include "Scripts/StoryClip/StoryFigure.h"

#include <array>
#include <utility>

namespace {

// Stand-ins, tried in order, for states a rig has no animation of.
const std::array<std::pair<const char*, std::array<const char*, 2>>, 3> STAND_INS = {{
    {"Entry", {"Fly_Down", "Happy"}},
    {"Fly_Down", {"Flying", "Walk"}},
    {"Sad", {"Hit", "Idle"}},
}};

}  // namespace

void StoryFigure::Awake() {
    if (!states) states = GetComponent<engine::Animator>();
    if (!rig) rig = GetComponent<engine::SkeletonAnimation>();
}

std::string StoryFigure::AnimationFor(const std::string& state) const {
    if (!rig) return {};
    if (rig->HasAnimation(state)) return state;
    for (const auto& [name, standIns] : STAND_INS) {
        if (state != name) continue;
        for (const char* standIn : standIns) {
            if (rig->HasAnimation(standIn)) return standIn;
        }
    }
    return rig->HasAnimation("Idle") ? "Idle" : std::string();
}

void StoryFigure::LateUpdate() {
    if (!states || !rig) return;
    const std::string& state = states->GetCurrentStateName();
    if (state == shown_) return;
    shown_ = state;
    const std::string animation = AnimationFor(state);
    // Two states can share an animation; the second then lets the loop run on without a restart.
    if (!animation.empty() && animation != rig->AnimationName()) rig->SetAnimation(0, animation, true);
}
