// The VIP screens' small motions on the fixed 1/60 s step: the move animation's wait, its run, what each kind does
// after the run (stop, start over, go back), a stop when disabled and a run of no duration; the rotator's turn.
#include <gtest/gtest.h>

#include "Subscriptions/NewUI/MoveAnimation.h"
#include "Subscriptions/NewUI/Rotator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/Host.h"
#include "support/ParamNames.h"

namespace vip_test {
namespace {

using Subscriptions::MoveAnimation;
constexpr int FPS = 60;

class MotionTest : public ::testing::Test {
protected:
    engine::testing::Host host;
    void StepSeconds(double seconds) { host.Step(static_cast<int>(seconds * FPS + 0.5)); }
    /// From x 0 to x 10 in 1 s after a wait of 0.5 s, starting from (5, 5).
    MoveAnimation* Mover(MoveAnimation::AnimationType type) {
        engine::GameObject* go = engine::GameObject::Create("Mover", nullptr, false);
        go->transform()->SetLocalPosition(engine::Vec2{5.0f, 5.0f});
        auto* move = go->AddComponent<MoveAnimation>();
        move->fromPos = {0.0f, 0.0f};
        move->toPos = {10.0f, 0.0f};
        move->duration = 1.0f;
        move->waitTime = 0.5f;
        move->animationType = type;
        go->SetActive(true);
        return move;
    }
    static float X(const MoveAnimation* move) { return move->transform()->localPosition().x; }
};

struct MoveCase {
    const char* name;
    MoveAnimation::AnimationType type;
    float xAfterASecondRun;  ///< at 2.25 s: a quarter into what follows the first run and its wait
};

class MoveKindTest : public MotionTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveKindTest, WaitsRunsAndThenDoesWhatItsKindSays) {
    MoveAnimation* move = Mover(GetParam().type);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(X(move), 5.0f) << "still waiting where it stood";
    StepSeconds(0.75);
    EXPECT_NEAR(X(move), 5.0f, 0.2f) << "half way";
    EXPECT_FLOAT_EQ(move->transform()->localPosition().y, 0.0f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(X(move), 10.0f) << "arrived, not beyond";
    StepSeconds(0.65);
    EXPECT_NEAR(X(move), GetParam().xAfterASecondRun, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MoveKindTest,
                         ::testing::Values(MoveCase{"once", MoveAnimation::AnimationType::ONCE, 10.0f},
                                           MoveCase{"loop", MoveAnimation::AnimationType::LOOP, 2.5f},
                                           MoveCase{"ping pong", MoveAnimation::AnimationType::PING_PONG, 7.5f}),
                         testsupport::CaseName{});

TEST_F(MotionTest, DisablingStopsTheMoveWhereItStandsAndAZeroDurationArrivesAtOnce) {
    MoveAnimation* move = Mover(MoveAnimation::AnimationType::LOOP);
    StepSeconds(1.0);
    move->gameObject()->SetActive(false);
    const float stopped = X(move);
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(X(move), stopped);

    MoveAnimation* jump = Mover(MoveAnimation::AnimationType::ONCE);
    jump->duration = 0.0f;
    jump->waitTime = 0.0f;
    jump->gameObject()->SetActive(false);
    jump->gameObject()->SetActive(true);
    host.Step(2);
    EXPECT_FLOAT_EQ(X(jump), 10.0f);
}

TEST_F(MotionTest, TheRotatorTurnsItsSpeedInDegreesEverySecond) {
    engine::GameObject* rays = engine::GameObject::Create("Rays");
    rays->AddComponent<Subscriptions::Rotator>()->speed = 12.0f;
    StepSeconds(2.0);
    EXPECT_NEAR(rays->transform()->localRotation(), 24.0f, 0.5f);
}

}  // namespace
}  // namespace vip_test
