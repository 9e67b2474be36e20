#pragma once
// Moves its own object in a few fixed ways: a straight timed move to a world point (camera pans, the map marker's
// walk), a hop and a double hop (freed birds), and a straight move bent by a sideways arc to a local point (the
// stars that fly into the win menu). The first three are tweens of the object; the arc is a step sequence of this
// component, which disabling stops.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Steps.h"

class MovingQueue : public engine::Component {
public:
    /// Starts a step sequence on this component when an arc move ends (may be empty).
    using NextAction = std::function<engine::Steps()>;

    /// Cancels the object's tweens, optionally turns it to face the way it goes, then moves its world position in
    /// a straight line to `destination` in `duration` seconds, landing exactly there.
    void moveTo(engine::Vec3 destination, float duration, bool rotateX);
    /// One hop of `displacement` local units, up in half of `jumpTime` and down in the other half.
    void Jump(float jumpTime, float displacement);
    /// A double hop over `jumpTime`: up 1, down 0.3, up 1.1, down 1.8 times `displacement`. `initialDelay` is
    /// not used.
    void DoubleJump(float jumpTime, float displacement, float initialDelay);
    /// Stops this component's step sequences and starts the arc move in local space.
    void moveToLocal(engine::Vec3 destination, float duration, engine::Vec3 manipulate, NextAction nextAction = {});
    /// The arc move on the world position, as a step sequence.
    engine::Steps tweenTo(engine::Vec3 destination, float duration, engine::Vec3 manipulate, NextAction nextAction);
    /// The arc move on the local position; at its end the object's ZorvAudioSource plays, when it has one.
    engine::Steps tweenToLocal(engine::Vec3 destination, float duration, engine::Vec3 manipulate,
                               NextAction nextAction);

    /// PingPong(x, h): a tent rising from 0 to h at x = h and falling back to 0 at x = 2h, repeating.
    static float PingPong(float x, float h);
    /// The sideways weight of an arc move `elapsed` seconds into a move of `duration`.
    static float ArcWeight(float elapsed, float duration);

    /// Below this distance an arc move has arrived.
    static constexpr float ARRIVED = 0.05f;

protected:
    void OnDisable() override;

private:
    engine::Steps ArcMove(engine::Vec3 destination, float duration, engine::Vec3 manipulate, NextAction nextAction,
                          bool local);
    void HopStage(engine::Vec3 start, float baseY, const float* offsets, const float* times, int stage, int count,
                  float jumpTime, float displacement);
};
