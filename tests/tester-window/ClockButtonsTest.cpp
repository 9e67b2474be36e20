// The window's clock switches as every timed feature sees them through the corrected clock: the offset fields with
// "Update Offset" and "Reset Offset", the "Use Offset LT:" switch and the clock-source button.
#include <algorithm>
#include <string>
#include <vector>

#include "TesterWindowFixture.h"
#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "support/ParamNames.h"

namespace tester_window_test {
namespace {

using Zorv::DateTime;
using Zorv::TimeSpan;

// Presses the clock buttons of an opened window and reads the result back through ZorvUnbiasedTime
// and the switches in TestLevels. Fields writes the four static offset texts, "Update Offset"
// turns them into OffsetToUse and switches UseOffset on, and the button labels carry the current
// state. The fixture freezes the clock, so readings taken before and after a press can be compared
// exactly. Switches and texts belong to the process and not to a window, which is why the base
// fixture resets them around each test.
class ClockButtonsTest : public TesterWindowTest {
protected:
    ClockButtonsTest() {
        window->Open();
        window->Expand(TestLevelsWindow::Section::Developer);
    }

    bool Shows(const std::string& label) const {
        // Labels must match whole, line break and state included: "Use Offset LT:\nTrue" and "Use
        // Offset LT:\nFalse" are two different labels.
        const std::vector<std::string> labels = window->Labels();
        return std::find(labels.begin(), labels.end(), label) != labels.end();
    }

    static void Fields(const char* days, const char* hours, const char* minutes, const char* seconds) {
        TestLevelsWindow::OffsetDays = days;
        TestLevelsWindow::OffsetHours = hours;
        TestLevelsWindow::OffsetMinutes = minutes;
        TestLevelsWindow::OffsetSeconds = seconds;
    }
};

TEST_F(ClockButtonsTest, UpdateOffsetByOneDayMovesTheClockADayAheadAndResetOffsetBringsItBack) {
    const DateTime corrected = ZorvUnbiasedTime::Now();
    const DateTime correctedUtc = ZorvUnbiasedTime::UtcNow();
    ASSERT_TRUE(Shows("Use Offset LT:\nFalse"));

    Fields("1", "0", "0", "0");
    ASSERT_TRUE(window->Press("Update Offset"));
    EXPECT_EQ(ZorvUnbiasedTime::Now(), corrected.Add(TimeSpan::FromDays(1)));
    EXPECT_EQ(ZorvUnbiasedTime::UtcNow(), correctedUtc.Add(TimeSpan::FromDays(1)));
    EXPECT_TRUE(Shows("Use Offset LT:\nTrue"));

    ASSERT_TRUE(window->Press("Reset Offset"));
    EXPECT_EQ(ZorvUnbiasedTime::Now(), corrected);
    EXPECT_FALSE(TestLevels::UseOffset);
    EXPECT_EQ(TestLevels::OffsetToUse, TimeSpan());
    EXPECT_TRUE(Shows("Use Offset LT:\nFalse"));
    // The texts must return to "0" as well, or the next "Update Offset" would apply the old shift
    // again.
    for (const std::string* field : {&TestLevelsWindow::OffsetDays, &TestLevelsWindow::OffsetHours,
                                     &TestLevelsWindow::OffsetMinutes, &TestLevelsWindow::OffsetSeconds}) {
        EXPECT_EQ(*field, "0");
    }
}

TEST_F(ClockButtonsTest, TheOffsetSwitchTurnsAnEnteredShiftOffAndOnAgain) {
    const DateTime corrected = ZorvUnbiasedTime::Now();
    Fields("0", "2", "30", "0");
    ASSERT_TRUE(window->Press("Update Offset"));
    // "Update Offset" has already switched the offset on, so the button is found under its True
    // label; a press under the False label would fail here.
    ASSERT_TRUE(window->Press("Use Offset LT:\nTrue"));
    EXPECT_EQ(ZorvUnbiasedTime::Now(), corrected);
    ASSERT_TRUE(window->Press("Use Offset LT:\nFalse"));
    // The 2 h 30 min survived being switched off: the switch leaves OffsetToUse alone, unlike
    // "Reset Offset".
    EXPECT_EQ(ZorvUnbiasedTime::Now(), corrected.Add(TimeSpan(2, 30, 0)));
}

struct BadFieldCase {
    const char* name;
    int field;  ///< 0 days .. 3 seconds
    const char* text;
};

// Built on ClockButtonsTest for its Fields helper; each case spoils one of the four texts.
class BadOffsetFieldTest : public ClockButtonsTest, public ::testing::WithParamInterface<BadFieldCase> {};

TEST_P(BadOffsetFieldTest, ChangesNothing) {
    const BadFieldCase& c = GetParam();
    // A valid shift of three hours comes first, so that a refused entry can be told from one that
    // resets the offset to zero.
    Fields("0", "3", "0", "0");
    ASSERT_TRUE(window->Press("Update Offset"));
    const DateTime shifted = ZorvUnbiasedTime::Now();

    std::string* fields[] = {&TestLevelsWindow::OffsetDays, &TestLevelsWindow::OffsetHours,
                             &TestLevelsWindow::OffsetMinutes, &TestLevelsWindow::OffsetSeconds};
    // The other texts stay valid: with "1.5" in the minutes, the days still say 1, and an entry
    // applied in part would show as a one-day shift instead of three hours.
    Fields("1", "0", "0", "0");
    *fields[c.field] = c.text;
    // Press reports that the button was found, not that the entry was accepted, so it is true for
    // a refused entry too.
    ASSERT_TRUE(window->Press("Update Offset"));
    EXPECT_EQ(ZorvUnbiasedTime::Now(), shifted);
    EXPECT_EQ(TestLevels::OffsetToUse, TimeSpan(0, 3, 0, 0));
    EXPECT_TRUE(TestLevels::UseOffset);
    EXPECT_EQ(log.Count("the time offset needs whole numbers"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadOffsetFieldTest,
                         ::testing::Values(BadFieldCase{"LetterInDays", 0, "1d"}, BadFieldCase{"EmptyHours", 1, ""},
                                           BadFieldCase{"FractionInMinutes", 2, "1.5"},
                                           BadFieldCase{"WordInSeconds", 3, "ten"}),
                         testsupport::CaseName());

TEST_F(ClockButtonsTest, TheClockButtonSwitchesToTheDeviceClockAndTwiceReturnsToLT) {
    // The constructor expanded Developer and only one section is open at a time; "LT" is listed
    // under General.
    window->Expand(TestLevelsWindow::Section::General);
    Fields("1", "0", "0", "0");
    ASSERT_TRUE(window->Press("Update Offset"));
    ASSERT_TRUE(Shows("LT"));

    ASSERT_TRUE(window->Press("LT"));
    EXPECT_TRUE(Shows("UT"));
    EXPECT_TRUE(TestLevels::IS_DEVICE_TIME);
    // The one-day shift is still entered, so a device clock that applied it would be a day ahead
    // of DateTime::Now().
    EXPECT_EQ(ZorvUnbiasedTime::Now(), DateTime::Now()) << "the device clock, the shift left out";

    ASSERT_TRUE(window->Press("UT"));
    EXPECT_TRUE(Shows("LT"));
    EXPECT_FALSE(TestLevels::IS_DEVICE_TIME);
}

TEST_F(ClockButtonsTest, TheClockButtonReadsTheSwitchEvenInANewWindow) {
    ASSERT_TRUE(window->Press("LT"));
    // IS_DEVICE_TIME is static, so a second window must label its button from it and not from a
    // state of its own.
    auto* second = engine::GameObject::Create("DebugTools2")->AddComponent<TestLevelsWindow>();
    second->Open();
    EXPECT_TRUE(second->Press("UT")) << "a window made in the next scene shows the clock in use";
    EXPECT_FALSE(TestLevels::IS_DEVICE_TIME);
}

}  // namespace
}  // namespace tester_window_test
