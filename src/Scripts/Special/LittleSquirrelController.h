#pragma once
// A small creature that drops in and walks to a spot on the ground: at creation it plays "Dropping" and moves to
// a random x between -2 and 2 at y -2.9 over 3 s, then plays "Landing". While one moves, noSquirrelFlying is
// false.
#include <vector>

#include "engine/components/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Steps.h"

class LittleSquirrelController : public engine::Component {
public:
    static constexpr float LANDING_Y = -2.9f;
    static constexpr float MOVE_TIME = 3.0f;
    static constexpr float ARRIVED = 0.05f;

    engine::Ref<engine::Animator> animator;
    static inline bool noSquirrelFlying = true;
    static inline std::vector<engine::Ref<LittleSquirrelController>> publicList;

    /// Moves to `destination` in `duration` seconds, then lands.
    engine::Steps moveTo(engine::Vec3 destination, float duration);
    /// The same, and the creature goes 0.5 s after landing.
    engine::Steps moveToAndDie(engine::Vec3 destination, float duration);

protected:
    void Start() override;

private:
    void Play(const char* clip);
};
