/*
 * Checks the ZorvExtensions helpers: countdown and date texts, day arithmetic, number formatting,
 * list helpers, enumeration parsing and a shuffle. Tests that depend on shared state pin it first
 * with a scope object: DaysWord installs the days word, ScopedTimeZone the zone and ScopedClock
 * the time. The object has to live until the last call that needs it. Where many inputs matter, a
 * table of cases is walked by one loop.
 */
#include "ZorvLib/Core/ZorvExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <list>
#include <numeric>
#include <set>
#include <vector>

#include "TestScopes.h"

using foundation_test::ScopedClock;
using foundation_test::ScopedTimeZone;
using Zorv::DateTime;
using Zorv::DateTimeKind;
using Zorv::DayOfWeek;
using Zorv::TimeSpan;

namespace ext_records {
enum class Booster { None = 0, Arrow = 1, DoubleScore = 2 };
ZORV_ENUM(Booster, None, Arrow, DoubleScore)
}  // namespace ext_records

namespace {

// The days word comes from the text runtime; the tests plug in the English one.
class DaysWord {
public:
    explicit DaysWord(const char* word) {
        // The lambda captures the pointer, not the characters, so the word must outlive this
        // object; a string literal does.
        ZorvExtensions::SetDaysTextSource([word] { return std::string(word); });
    }
    // An empty source takes the word away again. The test that expects "5 " depends on this when
    // it runs later in the same process.
    ~DaysWord() { ZorvExtensions::SetDaysTextSource({}); }
};

}  // namespace

TEST(ZorvExtensions, CountdownTextsAroundOneHourAndFourDays) {
    DaysWord days("days");
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // From four days up only whole days count, so 12 days 5 hours is "12 days". One tick less
    // switches to total hours: 3 * 24 + 23 = 95. Below one hour only minutes and seconds remain.
    // Negative spans take that short form whatever their size: -90 seconds is -1 minute and -30
    // seconds, each with its own sign, and -2 hours is -120 minutes.
    const Case cases[] = {
        {TimeSpan(4, 0, 0, 0), "4 days"},
        {TimeSpan(12, 5, 0, 0), "12 days"},
        {TimeSpan(3, 23, 59, 59), "95:59:59"},
        {TimeSpan(4, 0, 0, 0) - TimeSpan(1), "95:59:59"},
        {TimeSpan(1, 0, 0), "01:00:00"},
        {TimeSpan(1, 0, 0) - TimeSpan(1), "59:59"},
        {TimeSpan(0, 0, 59, 59, 900), "59:59"},
        {TimeSpan(0, 1, 1), "01:01"},
        {TimeSpan::Zero, "00:00"},
        {TimeSpan::FromSeconds(-90), "-01:-30"},
        {TimeSpan(-2, 0, 0), "-120:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(ZorvExtensions::ToZorvString(c.span), c.text) << c.span.ToString();
}

TEST(ZorvExtensions, CountdownWithoutTheTextTableIsTheNumberAndABlank) {
    EXPECT_EQ(ZorvExtensions::ToZorvString(TimeSpan(5, 0, 0, 0)), "5 ");
}

TEST(ZorvExtensions, NextDayMovesOneToSevenDaysAhead) {
    // 2024-01-03 is a Wednesday, 2024-01-06 a Saturday, 2024-01-07 a Sunday.
    struct Case {
        DateTime from;
        DayOfWeek target;
        int days;
    };
    // A target equal to the starting weekday moves a full week, not zero days. Other distances
    // wrap round the week: Sunday to Saturday is 6, and so is Wednesday to Tuesday.
    const Case cases[] = {
        {DateTime(2024, 1, 3, 9, 30, 0, DateTimeKind::Utc), DayOfWeek::Wednesday, 7},
        {DateTime(2024, 1, 6), DayOfWeek::Sunday, 1},
        {DateTime(2024, 1, 7), DayOfWeek::Saturday, 6},
        {DateTime(2024, 1, 3), DayOfWeek::Thursday, 1},
        {DateTime(2024, 1, 3), DayOfWeek::Tuesday, 6},
    };
    for (const Case& c : cases) {
        DateTime next = ZorvExtensions::NextDay(c.from, c.target);
        // The exact difference also proves that the time of day is carried over: 09:30 stays 09:30
        // a week later.
        EXPECT_EQ(next - c.from, TimeSpan(c.days, 0, 0, 0));
        EXPECT_EQ(next.DayOfWeek(), c.target);
        EXPECT_EQ(next.Kind(), c.from.Kind());
    }
}

TEST(ZorvExtensions, EndOfDayIsTheLastMillisecondWithKindUnspecified) {
    // The input is Utc, yet the result is Unspecified; NextDay, by contrast, keeps the kind it was
    // given.
    DateTime end = ZorvExtensions::EndOfDay(DateTime(2024, 2, 29, 10, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(end, DateTime(2024, 2, 29, 23, 59, 59, 999, DateTimeKind::Unspecified));
    EXPECT_EQ(end.Kind(), DateTimeKind::Unspecified);
}

TEST(ZorvExtensions, DateTextsPrintTheFieldsAsTheyAre) {
    // POSIX zone texts reverse the sign, so this zone is two hours ahead of UTC. A conversion
    // would print 06:09:10; the unchanged 08:09:10 shows that none takes place, even in the form
    // ending in Z. The 500 milliseconds are dropped.
    ScopedTimeZone zone("EET-2");
    DateTime local(2026, 3, 5, 8, 9, 10, 500, DateTimeKind::Local);
    EXPECT_EQ(ZorvExtensions::ToZorvString(local), "2026-03-05T08:09:10");
    EXPECT_EQ(ZorvExtensions::ToIsoString(local), "2026-03-05T08:09:10");
    EXPECT_EQ(ZorvExtensions::ToZorvUtcString(local), "2026-03-05 08:09:10Z");
}

TEST(ZorvExtensions, LevelNumbersAndMicroPrices) {
    struct LevelCase {
        int value;
        const char* text;
    };
    // Padding counts digits only: -7 gets four digits after its sign, and 12345 is not cut.
    const LevelCase levels[] = {{0, "0000"}, {7, "0007"}, {12345, "12345"}, {-7, "-0007"}};
    for (const LevelCase& c : levels) EXPECT_EQ(ZorvExtensions::ToLevelString(c.value), c.text);
    // Amounts come in millionths: 19990000 / 1000000 = 19.99.
    EXPECT_FLOAT_EQ(ZorvExtensions::FromMicro(19990000), 19.99f);
    EXPECT_FLOAT_EQ(ZorvExtensions::FromMicro(-1500000), -1.5f);
    EXPECT_FLOAT_EQ(ZorvExtensions::FromMicro(0), 0.0f);
}

TEST(ZorvExtensions, ListHelpers) {
    EXPECT_EQ(ZorvExtensions::TruncateMaxLength("abcdefghij", 10), "abcdefghij");
    EXPECT_EQ(ZorvExtensions::TruncateMaxLength("abcdefghij", 3), "abc");
    // A balloon is four bytes in UTF-8 and two units in UTF-16, so keeping two of them means the
    // limit counts code points.
    EXPECT_EQ(ZorvExtensions::TruncateMaxLength("🎈🎈🎈", 2), "🎈🎈");

    std::vector<int> weighted;
    ZorvExtensions::AddN(weighted, 5, 3);
    ZorvExtensions::AddN(weighted, 6, 0);
    ZorvExtensions::AddN(weighted, 7, -2);
    EXPECT_EQ(weighted, (std::vector<int>{5, 5, 5}));

    std::vector<int> five = {1, 2, 3, 4, 5};
    EXPECT_EQ(ZorvExtensions::TakeLast(five, 2), (std::vector<int>{4, 5}));
    EXPECT_EQ(ZorvExtensions::TakeLast(five, 9), five);
    EXPECT_TRUE(ZorvExtensions::TakeLast(five, 0).empty());
    EXPECT_TRUE(ZorvExtensions::TakeLast(five, -1).empty());
    EXPECT_EQ(ZorvExtensions::TakeLast(std::list<std::string>{"a", "b"}, 1), std::vector<std::string>{"b"});

    std::array<std::string, 3> names = {"x", "y", "x"};
    // A null container pointer is accepted and counts as holding nothing.
    const std::array<std::string, 3>* absent = nullptr;
    EXPECT_TRUE(ZorvExtensions::Contains(names, std::string("x")));
    EXPECT_FALSE(ZorvExtensions::Contains(names, std::string("z")));
    EXPECT_FALSE(ZorvExtensions::Contains(absent, std::string("x")));

    EXPECT_EQ(ZorvExtensions::ToZorvString(std::vector<std::string>{"a", "b"}), R"(["a","b"])");
}

TEST(ZorvExtensions, ToEnumIgnoresLetterCase) {
    using ext_records::Booster;
    EXPECT_EQ(ZorvExtensions::ToEnum<Booster>("DoubleScore"), Booster::DoubleScore);
    EXPECT_EQ(ZorvExtensions::ToEnum<Booster>("doublescore"), Booster::DoubleScore);
    EXPECT_EQ(ZorvExtensions::ToEnum<Booster>("ARROW"), Booster::Arrow);
    EXPECT_THROW(ZorvExtensions::ToEnum<Booster>("Rocket"), std::invalid_argument);
    EXPECT_FALSE(ZorvExtensions::TryToEnum<Booster>("").has_value());
}

TEST(ZorvExtensions, ShuffleIsSeededByTheClockMillisecondsAndKeepsTheElements) {
    // The clock stands still, so both shuffles below start from the same seed and must give the
    // same order.
    ScopedClock clock(DateTime(2024, 1, 1, 0, 0, 0, 321, DateTimeKind::Utc));
    std::vector<int> first(20);
    std::iota(first.begin(), first.end(), 0);
    std::vector<int> second = first;
    ZorvExtensions::Shuffle(first);
    ZorvExtensions::Shuffle(second);
    EXPECT_EQ(first, second);
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(20);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected);
    EXPECT_NE(first, expected);

    // One millisecond later is a different seed, hence a different order from the same starting
    // list.
    clock.Set(DateTime(2024, 1, 1, 0, 0, 0, 322, DateTimeKind::Utc));
    std::vector<int> third = expected;
    ZorvExtensions::Shuffle(third);
    EXPECT_NE(third, first);

    std::vector<int> empty;
    std::vector<int> one = {42};
    ZorvExtensions::Shuffle(empty);
    ZorvExtensions::Shuffle(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{42});
}
