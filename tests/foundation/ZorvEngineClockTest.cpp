// The dates follow the engine's clock, which tests and the tester tools move.
#include "ZorvLib/Core/ZorvEngineClock.h"

#include <gtest/gtest.h>

#include <chrono>

#include "ZorvLib/Core/DateTime.h"
#include "engine/core/Clock.h"

using Zorv::DateTime;
using Zorv::DateTimeKind;

TEST(ZorvEngineClock, DeviceDatesFollowTheEngineClocksFreezeAndOffset) {
    // Has to come first: it makes DateTime read the engine's clock, which the calls below then
    // move.
    Zorv::ZorvEngineClock::Install();
    engine::Clock::FreezeAtMs(1'704'067'200'000);  // 2024-01-01 00:00:00 UTC
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    // 36 hours on top of the frozen instant are one day and twelve hours.
    engine::Clock::SetOffset(std::chrono::hours(36));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 1, 2, 12, 0, 0, DateTimeKind::Utc));
    engine::Clock::Advance(std::chrono::minutes(30));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 1, 2, 12, 30, 0, DateTimeKind::Utc));
    // Drops the freeze and the offset, which would otherwise reach later tests as well.
    engine::Clock::Reset();
    const auto drift = DateTime::UtcNow().ToSystemClock() - std::chrono::system_clock::now();
    // The two clocks are read one after the other, so an exact match can't be expected.
    EXPECT_LT(std::chrono::abs(drift), std::chrono::seconds(5));
}
