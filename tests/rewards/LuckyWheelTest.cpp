// The lucky wheel at the fixed 60 frames a second: every armed section under holds of 0.3, 1, 3 and 5 s reports
// the section the wheel rests in, after at least one full turn, at the speed the hold asks for; the braking rule,
// the pegs and the guards against presses that must not start a turn.
#include <cmath>
#include <string>
#include <vector>

#include "inventory/InventoryTestSupport.h"
#include "ZorvLuckyWheel/LuckyWheel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace inventory_test {
namespace {

using Zorv::LuckyWheel;

class LuckyWheelTest : public InventoryTest {
protected:
    LuckyWheel* MakeWheel(bool withPegs = false) {
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Wheel");
        engine::GameObject* image = engine::GameObject::Create<engine::RectTransform>("WheelImage", go->transform());
        engine::GameObject* pointer = engine::GameObject::Create<engine::RectTransform>("Arrow", go->transform());
        auto* wheel = go->AddComponent<LuckyWheel>();
        wheel->wheelImage = image->GetComponent<engine::RectTransform>();
        wheel->arrow = pointer->AddComponent<engine::Image>();
        wheel->EnableKick = withPegs;
        return wheel;
    }

    struct Turn {
        int reported = -1;
        float restAngle = 0.0f;
        float turned = 0.0f;
        float topSpeed = 0.0f;
        bool started = false;
    };

    /// Arms `section`, holds for `hold` seconds, releases and steps until the wheel reports.
    Turn Play(LuckyWheel* wheel, int section, double hold) {
        Turn turn;
        wheel->Initialize(section, [&] { turn.started = true; }, [&](int s) { turn.reported = s; });
        wheel->TapDown();
        StepSeconds(hold);
        wheel->TapUp();
        host().StepUntil([&] { return turn.reported >= 0; }, 60 * 40);
        turn.restAngle = wheel->GetAngle();
        turn.turned = -wheel->angleTilt;
        turn.topSpeed = wheel->topSpeed;
        return turn;
    }
};

struct HoldCase {
    double hold;
    float topSpeed;
    const char* name;
};

class LuckyWheelHoldTest : public LuckyWheelTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(LuckyWheelHoldTest, EverySectionReportsWhereTheWheelRestsAfterAFullTurn) {
    const HoldCase& c = GetParam();
    LuckyWheel* wheel = MakeWheel(true);
    host().Step();
    int missed = 0;
    // Twice round the sections, so each one is also armed from wherever the last turn left the wheel.
    for (int round = 0; round < 2; ++round) {
        for (int section = 0; section < LuckyWheel::MAX_PRIZES; ++section) {
            const Turn turn = Play(wheel, section, c.hold);
            SCOPED_TRACE("section " + std::to_string(section) + " round " + std::to_string(round));
            ASSERT_TRUE(turn.started);
            ASSERT_GE(turn.reported, 0);
            EXPECT_EQ(turn.reported, LuckyWheel::SectionAt(turn.restAngle));
            EXPECT_GE(turn.turned, 360.0f);
            EXPECT_FLOAT_EQ(turn.topSpeed, c.topSpeed);
            if (turn.reported != section) ++missed;
        }
    }
    // The braking aims at the middle of the section and the frame adjustment keeps it well inside.
    EXPECT_EQ(missed, 0);
}

INSTANTIATE_TEST_SUITE_P(Holds, LuckyWheelHoldTest,
                         ::testing::Values(HoldCase{0.3, 180.0f, "QuickTap"}, HoldCase{1.0, 300.0f, "OneSecond"},
                                           HoldCase{3.0, 900.0f, "ThreeSeconds"},
                                           HoldCase{5.0, 900.0f, "FiveSecondsCapped"}),
                         [](const ::testing::TestParamInfo<HoldCase>& info) { return std::string(info.param.name); });

TEST_F(LuckyWheelTest, BrakingTimeIsTheLongestCandidateUnderEightSeconds) {
    // 900 °/s over 100°: 0.22 s, then 1.02, 1.82, ... 7.42 s (nine extra turns would be 7.42 s? 2*(100+3240)/900).
    EXPECT_NEAR(LuckyWheel::GetDesiredTime(100.0f, 900.0f), 2.0f * (100.0f + 360.0f * 9.0f) / 900.0f, 1e-4);
    // 180 °/s: each turn adds 4 s, so only one extra turn stays under 8 s.
    EXPECT_NEAR(LuckyWheel::GetDesiredTime(90.0f, 180.0f), 2.0f * (90.0f + 360.0f) / 180.0f, 1e-4);
    // Nothing later qualifies: the plain time stands even above 8 s.
    EXPECT_NEAR(LuckyWheel::GetDesiredTime(800.0f, 180.0f), 2.0f * 800.0f / 180.0f, 1e-4);
}

TEST_F(LuckyWheelTest, AnOutOfRangeResultIsLoggedAndClamped) {
    LuckyWheel* wheel = MakeWheel();
    wheel->Initialize(9, nullptr, nullptr);
    EXPECT_FLOAT_EQ(wheel->targetAngle, 7.5f * 45.0f);
    EXPECT_TRUE((log.Count("Wheel.Initialize. Result must be with 0 and 8") > 0));
    wheel->Initialize(-3, nullptr, nullptr);
    EXPECT_FLOAT_EQ(wheel->targetAngle, 22.5f);
    EXPECT_TRUE(wheel->CanSpin);
}

TEST_F(LuckyWheelTest, PressesThatMustNotStartATurn) {
    LuckyWheel* wheel = MakeWheel();
    host().Step();
    // Not armed: a press is ignored and raises nothing.
    int presses = 0;
    wheel->OnTapDown.Add(&presses, [&] { ++presses; });
    wheel->TapDown();
    wheel->TapUp();
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(wheel->isRotating());

    // Armed, but released without a press since start-up.
    int spins = 0;
    wheel->Initialize(2, [&] { ++spins; }, nullptr);
    wheel->TapUp();
    EXPECT_EQ(spins, 0);

    // A real turn; armed again while it turns, a release does not restart it.
    wheel->TapDown();
    EXPECT_EQ(presses, 1);
    StepSeconds(0.5);
    wheel->TapUp();
    EXPECT_EQ(spins, 1);
    StepSeconds(1.5);
    ASSERT_TRUE(wheel->isRotating());
    int reported = -1;
    wheel->Initialize(2, [&] { ++spins; }, [&](int s) { reported = s; });
    wheel->TapDown();
    wheel->TapUp();
    EXPECT_EQ(spins, 1);
    // Armed again while braking, the turn still comes to rest and reports.
    StepSeconds(1.0);
    wheel->Initialize(2, [&] { ++spins; }, [&](int s) { reported = s; });
    ASSERT_TRUE(host().StepUntil([&] { return reported >= 0; }, 60 * 20));
    EXPECT_EQ(reported, LuckyWheel::SectionAt(wheel->GetAngle()));
    wheel->OnTapDown.Remove(&presses);
}

TEST_F(LuckyWheelTest, ArmingAgainLeavesTheWheelWhereItRests) {
    LuckyWheel* wheel = MakeWheel();
    host().Step();
    const Turn first = Play(wheel, 5, 1.0);
    ASSERT_EQ(first.reported, 5);
    // Armed for the next turn, and switched off and on as a reopened screen does: it never jumps back.
    wheel->Initialize(1, nullptr, nullptr);
    host().Step();
    EXPECT_NEAR(wheel->GetAngle(), first.restAngle, 1e-3f);
    wheel->gameObject()->SetActive(false);
    wheel->gameObject()->SetActive(true);
    host().Step();
    EXPECT_NEAR(wheel->GetAngle(), first.restAngle, 1e-3f);
    const Turn second = Play(wheel, 1, 1.0);
    EXPECT_EQ(second.reported, 1);
}

TEST_F(LuckyWheelTest, PegsKnockThePointerOnlyWhenKicksAreOn) {
    for (bool pegs : {false, true}) {
        SCOPED_TRACE(pegs ? "pegs on" : "pegs off");
        LuckyWheel* wheel = MakeWheel(pegs);
        host().Step();
        bool done = false;
        float widest = 0.0f;
        wheel->Initialize(3, nullptr, [&](int) { done = true; });
        wheel->TapDown();
        wheel->TapUp();
        host().StepUntil([&] {
            widest = std::max(widest, wheel->arrow->transform()->localRotation());
            return done;
        }, 60 * 40);
        ASSERT_TRUE(done);
        if (pegs) {
            EXPECT_NEAR(widest, 15.0f, 0.01f);
        }
        else EXPECT_FLOAT_EQ(widest, 0.0f);
        engine::GameObject::Destroy(wheel->gameObject());
        host().Step();
    }
}

}  // namespace
}  // namespace inventory_test
