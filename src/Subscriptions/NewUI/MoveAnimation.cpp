/*
 * Runs the movement as a coroutine started at each enable: wait, jump to fromPos, step towards
 * toPos frame by frame, then end, repeat or swap the ends.
 */
#include "Subscriptions/NewUI/MoveAnimation.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Subscriptions {

void MoveAnimation::SetStartPosition() {
    const engine::Vec3 p = transform()->localPosition();
    fromPos = {p.x, p.y};
}

void MoveAnimation::SetEndPosition() {
    const engine::Vec3 p = transform()->localPosition();
    toPos = {p.x, p.y};
}

void MoveAnimation::OnEnable() { StartSteps(Run()); }

engine::Steps MoveAnimation::Run() {
    while (true) {
        co_await engine::Seconds{waitTime};
        transform()->SetLocalPosition(fromPos);
        // A zero duration arrives at once instead of dividing by it.
        for (float progress = 0.0f; progress < 1.0f;) {
            // With a duration of 2 and a frame of 0.5 seconds, progress grows by 0.25; the cap at
            // 1 makes the last step land on toPos.
            progress = duration > 0.0f ? std::min(1.0f, progress + engine::Time::deltaTime() / duration) : 1.0f;
            transform()->SetLocalPosition(fromPos + (toPos - fromPos) * progress);
            if (progress < 1.0f) co_await engine::NextFrame{};
        }
        if (animationType == AnimationType::ONCE) co_return;
        if (animationType == AnimationType::PING_PONG) std::swap(fromPos, toPos);
        // Yields once a round, so zero wait and duration cannot spin the endless loop within one
        // frame.
        co_await engine::NextFrame{};
    }
}

}  // namespace Subscriptions
