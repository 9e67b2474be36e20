// Dates and booleans in the plain store: the stored texts, what unreadable texts read as, and a second process.
#include "ZorvLib/Core/ZorvPlayerPrefs.h"

#include <gtest/gtest.h>

#include "../engine/PrefsTestSupport.h"
#include "ZorvLib/Core/DateTime.h"
#include "engine/storage/PlayerPrefs.h"

using engine::PlayerPrefs;
using Zorv::DateTime;
using Zorv::DateTimeKind;
using Zorv::ZorvPlayerPrefs;

namespace {

using ZorvPlayerPrefsTest = prefstest::StoreTest;

TEST_F(ZorvPlayerPrefsTest, ADateIsStoredAsItsDecimalTickCountAndReadBackUnspecified) {
    ZorvPlayerPrefs::SetDate("day", DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    // A tick is 100 nanoseconds, counted from the start of year 1. 2024-01-01 is 738885 days
    // later, and 738885 * 864000000000 gives this number. The text has no place for the kind, so
    // the UTC mark is lost on reading.
    EXPECT_EQ(PlayerPrefs::GetString("day"), "638396640000000000");
    DateTime read = ZorvPlayerPrefs::GetDate("day");
    EXPECT_EQ(read.Ticks(), 638396640000000000);
    EXPECT_EQ(read.Kind(), DateTimeKind::Unspecified);
    EXPECT_TRUE(ZorvPlayerPrefs::HasKey("day"));
}

TEST_F(ZorvPlayerPrefsTest, MissingOrUnreadableDatesGiveTheDefaultSilently) {
    const DateTime fallback(2000, 5, 5);
    EXPECT_EQ(ZorvPlayerPrefs::GetDate("missing", fallback), fallback);
    EXPECT_EQ(ZorvPlayerPrefs::GetDate("missing"), DateTime::MinValue);
    // Besides plain non-numbers, the list has a negative count, the first count past the maximum,
    // a number too large for 64 bits, a fraction, and digits followed by letters. The last one
    // shows that the whole text must be a number, not just its start.
    const char* unreadable[] = {"", "soon", "-5", "3155378976000000000", "99999999999999999999", "1.5", "12abc"};
    for (const char* text : unreadable) {
        PlayerPrefs::SetString("bad", text);
        EXPECT_EQ(ZorvPlayerPrefs::GetDate("bad", fallback), fallback) << '"' << text << '"';
    }
    // A value stored as an integer is not taken as tick count 5; the date is read from text only.
    PlayerPrefs::SetInt("number", 5);
    EXPECT_EQ(ZorvPlayerPrefs::GetDate("number", fallback), fallback);
    // The largest valid count is still accepted. It is one less than the 3155378976000000000
    // refused above.
    PlayerPrefs::SetString("max", "3155378975999999999");
    EXPECT_EQ(ZorvPlayerPrefs::GetDate("max", fallback), DateTime::MaxValue);
    // Unlike the protected store, this one logs no error for a value it cannot read.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
}

TEST_F(ZorvPlayerPrefsTest, BooleansAreStoredAsTrueOrFalseAndReadWithoutRegardToCase) {
    ZorvPlayerPrefs::SetBool("on", true);
    ZorvPlayerPrefs::SetBool("off", false);
    EXPECT_EQ(PlayerPrefs::GetString("on"), "True");
    EXPECT_EQ(PlayerPrefs::GetString("off"), "False");

    struct Case {
        const char* text;
        bool defaultValue;
        bool expected;
    };
    // For readable texts the default is the opposite of the expected result, so the result can
    // only come from the text. Surrounding blanks and letter case do not matter. "1" is not read
    // as true: it gives the default, false.
    const Case cases[] = {
        {"True", false, true}, {"false", true, false}, {" FALSE ", true, false}, {"tRuE", false, true},
        {"yes", true, true},   {"1", false, false},    {"", true, true},
    };
    for (const Case& c : cases) {
        PlayerPrefs::SetString("flag", c.text);
        EXPECT_EQ(ZorvPlayerPrefs::GetBool("flag", c.defaultValue), c.expected) << '"' << c.text << '"';
    }
    EXPECT_TRUE(ZorvPlayerPrefs::GetBool("missing", true));
    EXPECT_FALSE(ZorvPlayerPrefs::GetBool("missing", false));
}

TEST_F(ZorvPlayerPrefsTest, ASecondProcessReadsWhatTheFirstStored) {
    // The parent closes its store first, so the child's writes must reach the parent through the
    // files in the shared folder.
    PlayerPrefs::Close();
    int code = prefstest::RunInChild([this] {
        if (!PlayerPrefs::Open(dir.Path())) return 2;
        ZorvPlayerPrefs::SetDate("first", DateTime(2023, 7, 14, 8, 30, 0, DateTimeKind::Local));
        ZorvPlayerPrefs::SetBool("vip", true);
        PlayerPrefs::Close();
        return 0;
    });
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    // The local clock reading is stored without conversion to UTC, so it equals the same reading
    // built with no kind given.
    EXPECT_EQ(ZorvPlayerPrefs::GetDate("first"), DateTime(2023, 7, 14, 8, 30, 0));
    EXPECT_TRUE(ZorvPlayerPrefs::GetBool("vip", false));
}

}  // namespace
