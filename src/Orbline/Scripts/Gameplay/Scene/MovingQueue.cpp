/*
 * Moves its object by two separate means: chained tweens for the straight move and the hops, and a
 * frame-by-frame step sequence for the arc. Straight moves and hops first cancel the object's
 * tweens, while moveToLocal stops only step sequences, so a scale tween on the same object can run
 * beside an arc. Both arc variants go through ArcMove and differ in the space they work in and in
 * the sound at the end.
 */
#include "Orbline/Scripts/Gameplay/Scene/MovingQueue.h"

#include <algorithm>
#include <cmath>

#include "ZorvLib/Lib/Helper/ZorvAudioSource.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

// Hop stages: where each stage ends (times the displacement, relative to the start) and its share of jumpTime.
constexpr float JUMP_OFFSETS[] = {1.0f, 0.0f};
constexpr float JUMP_TIMES[] = {0.5f, 0.5f};
// Up 1, down 0.3, up 1.1, down 1.8: the stage ends sit at +1, +0.7, +1.8 and 0.
constexpr float DOUBLE_JUMP_OFFSETS[] = {1.0f, 0.7f, 1.8f, 0.0f};
constexpr float DOUBLE_JUMP_TIMES[] = {0.3f, 0.1f, 0.3f, 0.3f};

}  // namespace

void MovingQueue::moveTo(engine::Vec3 destination, float duration, bool rotateX) {
    engine::GameObject* go = gameObject();
    engine::Tween::CancelAll(go);
    if (rotateX) {
        // A half turn about the vertical axis mirrors a 2D figure: moving right faces it the other way.
        const engine::Vec3 s = transform()->localScale();
        // The absolute value drops the mirroring of an earlier move, so two moves to the right in
        // a row both face right instead of flipping back.
        const float x = std::abs(s.x);
        transform()->SetLocalScale({destination.x >= transform()->position().x ? -x : x, s.y, s.z});
    }
    engine::Ref<engine::Transform> t = transform();
    engine::Tween::Move(go, destination, duration).OnComplete([t, destination] {
        if (t) t->SetPosition(destination);
    });
}

// Each stage is one tween whose completion starts the next. The two tables are kept as pointers
// until the last stage, so they must outlive the hop, as the constants above do. With displacement
// 2 and jumpTime 0.6, Jump rises to baseY + 2 in 0.3 s, returns in 0.3 s, and the call with stage
// 2 writes the exact start position.
void MovingQueue::HopStage(engine::Vec3 start, float baseY, const float* offsets, const float* times, int stage,
                           int count, float jumpTime, float displacement) {
    engine::GameObject* go = gameObject();
    if (stage >= count) {
        transform()->SetLocalPosition(start);
        return;
    }
    engine::Ref<MovingQueue> self = this;
    engine::Tween::MoveLocalY(go, baseY + offsets[stage] * displacement, jumpTime * times[stage])
        .Ease(engine::Ease::QuadInOut)
        .OnComplete([self, start, baseY, offsets, times, stage, count, jumpTime, displacement] {
            if (self) self->HopStage(start, baseY, offsets, times, stage + 1, count, jumpTime, displacement);
        });
}

void MovingQueue::Jump(float jumpTime, float displacement) {
    const engine::Vec3 start = transform()->localPosition();
    engine::Tween::CancelAll(gameObject());
    HopStage(start, start.y, JUMP_OFFSETS, JUMP_TIMES, 0, 2, jumpTime, displacement);
}

void MovingQueue::DoubleJump(float jumpTime, float displacement, float initialDelay) {
    (void)initialDelay;
    const engine::Vec3 start = transform()->localPosition();
    engine::Tween::CancelAll(gameObject());
    HopStage(start, start.y, DOUBLE_JUMP_OFFSETS, DOUBLE_JUMP_TIMES, 0, 4, jumpTime, displacement);
}

// Folds x into one period of 2h and measures back from the peak: h = 2 and x = 5 give r = 1 and a
// result of 1. A zero, negative or NaN h returns 0 before the division.
float MovingQueue::PingPong(float x, float h) {
    if (!(h > 0.0f)) return 0.0f;
    const float r = std::clamp(x - std::floor(x / (2.0f * h)) * 2.0f * h, 0.0f, 2.0f * h);
    return h - std::abs(r - h);
}

float MovingQueue::ArcWeight(float elapsed, float duration) {
    return std::clamp(PingPong(elapsed, duration / 2.0f), 0.0f, 1.0f);
}

void MovingQueue::moveToLocal(engine::Vec3 destination, float duration, engine::Vec3 manipulate,
                              NextAction nextAction) {
    StopAllSteps();
    StartSteps(tweenToLocal(destination, duration, manipulate, std::move(nextAction)));
}

engine::Steps MovingQueue::tweenTo(engine::Vec3 destination, float duration, engine::Vec3 manipulate,
                                   NextAction nextAction) {
    return ArcMove(destination, duration, manipulate, std::move(nextAction), false);
}

engine::Steps MovingQueue::tweenToLocal(engine::Vec3 destination, float duration, engine::Vec3 manipulate,
                                        NextAction nextAction) {
    return ArcMove(destination, duration, manipulate, std::move(nextAction), true);
}

engine::Steps MovingQueue::ArcMove(engine::Vec3 destination, float duration, engine::Vec3 manipulate,
                                   NextAction nextAction, bool local) {
    engine::Transform* t = transform();
    auto current = [t, local] { return local ? t->localPosition() : t->position(); };
    auto place = [t, local](engine::Vec3 p) {
        if (local) {
            t->SetLocalPosition(p);
        } else {
            t->SetPosition(p);
        }
    };
    float elapsed = 0.0f;
    const engine::Vec3 start = current();
    // A duration of zero or less skips the loop, so the division by it is not reached and the
    // object goes straight to the destination.
    while (engine::Vec3::Distance(current(), destination) >= ARRIVED && elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        const float p = std::clamp(elapsed / duration, 0.0f, 1.0f);
        place(start + (destination - start) * p + manipulate * ArcWeight(elapsed, duration));
        co_await engine::NextFrame{};
    }
    // The loop can end just short of the destination or a little past the duration, where the arc
    // weight is no longer zero, so the end point is written exactly.
    place(destination);
    if (nextAction) StartSteps(nextAction());
    if (local) {
        if (ZorvAudioSource* audio = GetComponent<ZorvAudioSource>()) audio->Play();
    }
}

void MovingQueue::OnDisable() { engine::Tween::CancelAll(gameObject()); }
