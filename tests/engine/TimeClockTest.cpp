/*
 * Checks the frame time and the wall clock by feeding them known values and comparing exact
 * results. Time receives the length of each frame through BeginFrame, while Clock is either frozen
 * and moved by hand or follows the system clock plus an offset. Both keep global state, so the
 * order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"

using engine::Clock;
using engine::Time;
using namespace std::chrono_literals;

// Resets both before and after each test, because a frozen clock or a changed time scale would
// otherwise leak into whatever runs next in the same program.
class TimeClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Clock::Reset();
    }
    void TearDown() override {
        Time::Reset();
        Clock::Reset();
    }
};

TEST_F(TimeClockTest, DeltaTimeIsCappedAndScaledWhileUnscaledTimeIsNot) {
    Time::SetMaximumDeltaTime(0.1f);
    Time::SetTimeScale(0.5f);
    Time::BeginFrame(1.0);
    // The cap comes before the scale: 1 s is cut to 0.1 and halved to 0.05. In the other order the
    // result would be 0.1.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::time(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.0f);
    // A clock that runs backwards gives a frame of length zero, which still counts as a frame.
    Time::BeginFrame(-3.0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_EQ(Time::frameCount(), 2u);
    Time::SetTimeScale(-1.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    Time::SetSimulatedRealtime(true);
    // Simulated real time is the sum of the unscaled frames, 1 s plus nothing for the negative
    // one.
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.0f);
}

TEST_F(TimeClockTest, AFrozenClockMovesOnlyWhenAdvancedAndTheOffsetAlwaysApplies) {
    Clock::FreezeAtMs(1'700'000'000'000);
    EXPECT_TRUE(Clock::frozen());
    EXPECT_EQ(Clock::UtcNowMs(), 1'700'000'000'000);
    Clock::Advance(1500ms);
    EXPECT_EQ(Clock::UtcNowMs(), 1'700'000'001'500);
    Clock::SetOffset(std::chrono::hours(24));
    // A day is 86'400'000 ms, added on top of the frozen time.
    EXPECT_EQ(Clock::UtcNowMs(), 1'700'086'401'500);
    Clock::SetLocalUtcOffsetOverride(std::chrono::hours(-5));
    EXPECT_EQ(Clock::LocalNowMs(), 1'700'086'401'500 - 5 * 3'600'000);
    EXPECT_EQ(Clock::LocalNow() - Clock::UtcNow(), std::chrono::hours(-5));
}

TEST_F(TimeClockTest, ARunningClockFollowsTheSystemClockPlusTheOffset) {
    Clock::SetOffset(-std::chrono::hours(1));
    const auto system = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    // The two clocks are read at slightly different moments, so five seconds of slack are allowed.
    EXPECT_NEAR(static_cast<double>(Clock::UtcNowMs()), static_cast<double>(system - 3'600'000), 5'000.0);
    Clock::Advance(2000ms);  // on a running clock: into the offset
    EXPECT_EQ(Clock::Offset(), -std::chrono::hours(1) + 2000ms);
    Clock::Reset();
    EXPECT_EQ(Clock::Offset(), 0ms);
    EXPECT_FALSE(Clock::frozen());
}
