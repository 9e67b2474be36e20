/*
 * Runs the chase as a step sequence in world space. Each frame works from the object's and the
 * target's current positions, so no starting point is kept and a moving target needs no special
 * case.
 */
#include "ZorvLib/Lib/UI/SceneHelpers/MoveChase.h"

#include <algorithm>

#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void MoveChase::Chase(engine::GameObject* dest, float totalTime, std::function<void()> onComplete) {
    StartSteps(ChaseSteps(engine::Ref<engine::GameObject>(dest), totalTime, std::move(onComplete)));
}

engine::Steps MoveChase::ChaseSteps(engine::Ref<engine::GameObject> dest, float totalTime,
                                    std::function<void()> onComplete) {
    const double start = engine::Time::unscaledTimeAsDouble();
    double last = start;
    while (true) {
        co_await engine::NextFrame{};
        // Checked after every wait, since the target can go between frames. A null `dest` ends
        // here too, on the first step.
        if (!dest) {
            ZorvLog::Warn(name() + " MoveChase: the target is gone; the chase ends here");
            if (onComplete) onComplete();
            co_return;
        }
        const double now = engine::Time::unscaledTimeAsDouble();
        const double step = now - last;
        // Time left as of the previous frame, to match `step`. With a total of 1 s, a frame from
        // 0.6 to 0.7 covers 0.1 / 0.4 = 0.25 of the way left.
        const double remaining = start + totalTime - last;
        last = now;
        const engine::Vec3 target = dest->transform()->position();
        // A total of zero or less lands on the first step, and a frame longer than the time left
        // lands instead of overshooting. This also keeps the division below away from zero.
        if (remaining <= 0.0 || step >= remaining) {
            transform()->SetPosition(engine::Vec3{target.x, target.y, 0.0f});
            if (onComplete) onComplete();
            co_return;
        }
        const float share = static_cast<float>(std::clamp(step / remaining, 0.0, 1.0));
        const engine::Vec3 from = transform()->position();
        transform()->SetPosition(
            engine::Vec3{from.x + (target.x - from.x) * share, from.y + (target.y - from.y) * share, 0.0f});
    }
}
