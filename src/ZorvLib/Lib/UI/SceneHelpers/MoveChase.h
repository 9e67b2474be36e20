#pragma once
// Moves its object onto a target over a fixed real time, following the target if it moves: each frame it covers the
// share of the remaining way that the frame's time is of the remaining time. It lands exactly on the target and
// calls the completion once. A target that goes away ends the chase where the object is, with the completion, so
// that whoever waits for it goes on.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Steps.h"

class MoveChase : public engine::Component {
public:
    /// Starts the chase (a step sequence of this component; disabling the object ends it without completion).
    void Chase(engine::GameObject* dest, float totalTime, std::function<void()> onComplete);

private:
    engine::Steps ChaseSteps(engine::Ref<engine::GameObject> dest, float totalTime, std::function<void()> onComplete);
};
