// The tester tool's clock switches and the TestFlight flag.
#include "Scripts/TesterTool/TestLevels.h"

#include <gtest/gtest.h>

#include "Scripts/TesterTool/IOSNativeUtility.h"

using Zorv::TimeSpan;

// The switches are static and outlive a test. This one therefore checks the starting values first
// and puts them back at the end.
TEST(TestLevels, UpdateOffsetTakesFourWholeNumbersOrChangesNothing) {
    EXPECT_FALSE(TestLevels::IS_DEVICE_TIME);
    EXPECT_FALSE(TestLevels::UseOffset);
    EXPECT_EQ(TestLevels::OffsetToUse, TimeSpan());

    // Days, hours, minutes and seconds, each with its own sign: 1 day 2 h less 30 min plus 5 s is
    // 25:30:05. Success also turns the offset on.
    EXPECT_TRUE(TestLevels::UpdateOffset("1", " 2", "-30", "+5"));
    EXPECT_TRUE(TestLevels::UseOffset);
    EXPECT_EQ(TestLevels::OffsetToUse, TimeSpan(1, 2, -30, 5));

    // A fraction, an empty field, a letter, and a number too large for 32 bits.
    const char* rejected[][4] = {{"1.5", "0", "0", "0"}, {"", "0", "0", "0"}, {"1", "x", "0", "0"},
                                 {"1", "0", "0", "99999999999"}};
    for (const auto& fields : rejected) {
        EXPECT_FALSE(TestLevels::UpdateOffset(fields[0], fields[1], fields[2], fields[3])) << fields[0];
        EXPECT_EQ(TestLevels::OffsetToUse, TimeSpan(1, 2, -30, 5));
    }

    TestLevels::ToggleUseOffset();
    EXPECT_FALSE(TestLevels::UseOffset);
    // Switched on again, so that ResetOffset can be seen to clear the flag as well as the offset.
    TestLevels::ToggleUseOffset();
    TestLevels::ResetOffset();
    EXPECT_FALSE(TestLevels::UseOffset);
    EXPECT_EQ(TestLevels::OffsetToUse, TimeSpan());
    TestLevels::ToggleDeviceTime();
    EXPECT_TRUE(TestLevels::IS_DEVICE_TIME);
    TestLevels::ToggleDeviceTime();
}

TEST(TestLevels, TestFlightFlagReadsFalseUnlessSet) {
    EXPECT_FALSE(IOSNativeUtility::IsRunningTestFlightBeta());
    IOSNativeUtility::SetIsRunningTestFlightBeta(true);
    EXPECT_TRUE(IOSNativeUtility::IsRunningTestFlightBeta());
    // Static too, so it is put back for later tests.
    IOSNativeUtility::SetIsRunningTestFlightBeta(false);
}
