/*
 * Checks the date type from its tick count outwards: calendar fields, arithmetic, zone conversion,
 * and the text and binary forms that are written and read back. Zone-dependent tests hold a
 * ScopedTimeZone for as long as the zone matters, and the clock test replaces the time source in
 * the same way, so results do not depend on the machine. Equality ignores the kind, so tests that
 * care about it compare it separately. Rejection is tested along with success, including whether
 * the output keeps its earlier value.
 */
#include "ZorvLib/Core/DateTime.h"

#include <gtest/gtest.h>

#include "TestScopes.h"

using foundation_test::LogRecorder;
using foundation_test::ScopedClock;
using foundation_test::ScopedTimeZone;
using Zorv::DateTime;
using Zorv::DateTimeKind;
using Zorv::TimeSpan;

namespace {

// 738,885 days from 1 January of year 1, times 864,000,000,000 ticks of 100 ns per day.
constexpr int64_t kTicks20240101 = 638396640000000000;
constexpr int64_t kTicksPerHour = TimeSpan::TicksPerHour;
// Central Europe with its summer time, spelt as a POSIX rule so that no zone database is needed.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";

}  // namespace

TEST(DateTime, TickCountOfNewYear2024IsTheStoredGoldenText) {
    DateTime date(2024, 1, 1);
    EXPECT_EQ(date.Ticks(), kTicks20240101);
    EXPECT_EQ(date.ToTicksString(), "638396640000000000");
    // The kind does not enter the tick text, so a reader of that text cannot recover it.
    EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc).ToTicksString(), "638396640000000000");
}

// The cases sit on the leap-year rules. 1 March 1900 is day 60 (31 + 28 + 1) because 1900 is no
// leap year, while in 2000 and 2024 day 60 is 29 February.
TEST(DateTime, FieldsFollowTheProlepticGregorianCalendar) {
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
        Zorv::DayOfWeek dayOfWeek;
        int dayOfYear;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, Zorv::DayOfWeek::Monday, 1},
        {1970, 1, 1, 0, 0, 0, 0, Zorv::DayOfWeek::Thursday, 1},
        {2024, 1, 1, 0, 0, 0, 0, Zorv::DayOfWeek::Monday, 1},
        {2024, 2, 29, 13, 14, 15, 16, Zorv::DayOfWeek::Thursday, 60},
        {2024, 12, 31, 23, 59, 59, 999, Zorv::DayOfWeek::Tuesday, 366},
        {1900, 3, 1, 1, 2, 3, 4, Zorv::DayOfWeek::Thursday, 60},
        {2000, 2, 29, 0, 0, 0, 0, Zorv::DayOfWeek::Tuesday, 60},
        {9999, 12, 31, 23, 59, 59, 999, Zorv::DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        DateTime date(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond, DateTimeKind::Utc);
        EXPECT_EQ(date.Year(), c.year);
        EXPECT_EQ(date.Month(), c.month);
        EXPECT_EQ(date.Day(), c.day);
        EXPECT_EQ(date.Hour(), c.hour);
        EXPECT_EQ(date.Minute(), c.minute);
        EXPECT_EQ(date.Second(), c.second);
        EXPECT_EQ(date.Millisecond(), c.millisecond);
        EXPECT_EQ(date.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(date.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(date.Kind(), DateTimeKind::Utc);
    }
    // The constructor stops at milliseconds. The last millisecond holds 10,000 ticks, so its first
    // tick plus 9,999 is the largest date.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999, DateTimeKind::Utc).Ticks() + 9999, DateTime::MaxTicks);
}

// Each row has one field out of range or a day that its month lacks. 29 February 1900 is refused
// by the century rule, and second 60 is refused, so leap seconds cannot be expressed.
TEST(DateTime, InvalidFieldsAreRefused) {
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
    };
    const Case cases[] = {{0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0}, {2023, 2, 29, 0, 0, 0, 0},
                          {1900, 2, 29, 0, 0, 0, 0}, {2024, 13, 1, 0, 0, 0, 0}, {2024, 4, 31, 0, 0, 0, 0},
                          {2024, 1, 1, 24, 0, 0, 0}, {2024, 1, 1, 0, 60, 0, 0}, {2024, 1, 1, 0, 0, 60, 0},
                          {2024, 1, 1, 0, 0, 0, 1000}, {2024, 0, 1, 0, 0, 0, 0}, {2024, 1, 0, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        DateTime out = DateTime(2000, 1, 1);
        EXPECT_FALSE(DateTime::TryCreate(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond,
                                         DateTimeKind::Utc, out))
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":" << c.second;
        // A refused creation leaves the output untouched.
        EXPECT_EQ(out, DateTime(2000, 1, 1));
    }
}

// A constructor has no result to report failure with, so bad fields give tick 0 and one logged
// error. Code that must tell the two apart needs TryCreate.
TEST(DateTime, ConstructorWithBadFieldsGivesTheEarliestDateAndLogs) {
    LogRecorder log;
    DateTime date(2023, 2, 30);
    EXPECT_EQ(date.Ticks(), 0);
    EXPECT_EQ(log.Errors().size(), 1u);
}

// Spaces around the digits are accepted, but signs, fractions and letters are not. The largest
// date is accepted and one tick more is refused; the twenty nines do not even fit in 64 bits.
TEST(DateTime, PlainTickTextReadsOnlyDecimalCountsInTheRangeOfDates) {
    struct Case {
        const char* text;
        bool ok;
        int64_t ticks;
    };
    const Case cases[] = {
        {"638396640000000000", true, kTicks20240101},
        {" 638396640000000000 ", true, kTicks20240101},
        {"0", true, 0},
        {"3155378975999999999", true, DateTime::MaxTicks},
        {"3155378976000000000", false, 0},
        {"99999999999999999999", false, 0},
        {"-1", false, 0},
        {"+5", false, 0},
        {"12a", false, 0},
        {"", false, 0},
        {"1.5", false, 0},
    };
    for (const Case& c : cases) {
        DateTime out = DateTime(1999, 9, 9);
        EXPECT_EQ(DateTime::TryParseTicks(c.text, out), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(out.Ticks(), c.ticks) << c.text;
            // Tick text carries no kind, so the result is Unspecified.
            EXPECT_EQ(out.Kind(), DateTimeKind::Unspecified);
        }
    }
}

TEST(DateTime, IsoTextEndsInZForUtcTheOffsetForLocalAndNothingForUnspecified) {
    // POSIX zone strings count hours west of Greenwich as positive, so EET-2 means UTC+2.
    ScopedTimeZone zone("EET-2");
    struct Case {
        DateTime date;
        const char* text;
    };
    // The fraction loses its trailing zeros and vanishes when it is zero: 1,000 ticks are 0.0001 s
    // and print as .0001.
    const Case cases[] = {
        {DateTime(2024, 3, 5, 8, 9, 10, DateTimeKind::Utc), "2024-03-05T08:09:10Z"},
        {DateTime(2024, 3, 5, 8, 9, 10, 500, DateTimeKind::Utc), "2024-03-05T08:09:10.5Z"},
        {DateTime(2024, 3, 5, 8, 9, 10, DateTimeKind::Utc).AddTicks(1234567), "2024-03-05T08:09:10.1234567Z"},
        {DateTime(2024, 3, 5, 8, 9, 10, DateTimeKind::Utc).AddTicks(1000), "2024-03-05T08:09:10.0001Z"},
        {DateTime(2024, 3, 5, 8, 9, 10, DateTimeKind::Local), "2024-03-05T08:09:10+02:00"},
        {DateTime(2024, 3, 5, 8, 9, 10, DateTimeKind::Unspecified), "2024-03-05T08:09:10"},
        {DateTime(), "0001-01-01T00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.date.ToIsoString(), c.text);
}

TEST(DateTime, IsoTextOfALocalDateWestOfGreenwichHasANegativeOffset) {
    // With the POSIX sign, +5:30 lies west of Greenwich, which gives -05:30 in the text.
    ScopedTimeZone zone("XST+5:30");
    EXPECT_EQ(DateTime(2024, 3, 5, 8, 9, 10, DateTimeKind::Local).ToIsoString(), "2024-03-05T08:09:10-05:30");
}

TEST(DateTime, IsoTextReadsBackWithItsKind) {
    ScopedTimeZone zone("EET-2");
    struct Case {
        const char* text;
        DateTime expected;
    };
    // Digits past the seventh are cut and not rounded: .123456789 gives 1,234,567 ticks. For an
    // offset, 08:09:10-05:00 is 13:09:10 UTC and so 15:09:10 in this zone; the form without a
    // colon, +0530, gives 02:39:10 UTC and 04:39:10 local.
    const Case cases[] = {
        {"2024-03-05T08:09:10Z", DateTime(2024, 3, 5, 8, 9, 10, DateTimeKind::Utc)},
        {"2024-03-05T08:09:10.5Z", DateTime(2024, 3, 5, 8, 9, 10, 500, DateTimeKind::Utc)},
        {"2024-03-05T08:09:10.123456789Z", DateTime(2024, 3, 5, 8, 9, 10, DateTimeKind::Utc).AddTicks(1234567)},
        {"2024-03-05T08:09:10", DateTime(2024, 3, 5, 8, 9, 10, DateTimeKind::Unspecified)},
        {"2024-03-05", DateTime(2024, 3, 5, DateTimeKind::Unspecified)},
        {"2024-03-05T08:09", DateTime(2024, 3, 5, 8, 9, 0, DateTimeKind::Unspecified)},
        // An offset is the same instant, expressed in the local zone (here UTC+2).
        {"2024-03-05T08:09:10+02:00", DateTime(2024, 3, 5, 8, 9, 10, DateTimeKind::Local)},
        {"2024-03-05T08:09:10+00:00", DateTime(2024, 3, 5, 10, 9, 10, DateTimeKind::Local)},
        {"2024-03-05T08:09:10-05:00", DateTime(2024, 3, 5, 15, 9, 10, DateTimeKind::Local)},
        {"2024-03-05T08:09:10+0530", DateTime(2024, 3, 5, 4, 39, 10, DateTimeKind::Local)},
    };
    for (const Case& c : cases) {
        DateTime out;
        ASSERT_TRUE(DateTime::TryParseIso(c.text, out)) << c.text;
        EXPECT_EQ(out.Ticks(), c.expected.Ticks()) << c.text;
        EXPECT_EQ(out.Kind(), c.expected.Kind()) << c.text;
    }
}

// Some texts are well formed but out of range: an offset of 15 hours is too large, and midnight of
// the first day at +01:00 would fall before year 1 in UTC.
TEST(DateTime, MalformedIsoTextIsRefused) {
    const char* cases[] = {"",           "2024",        "2024-3-05",          "2024-03-05T",
                           "2024-02-30", "2024-03-05T25:00:00", "2024-03-05T08:09:10.",
                           "2024-03-05T08:09:10Q", "2024-03-05T08:09:10+15:00", "0000-01-01",
                           "0001-01-01T00:00:00+01:00", "abc"};
    for (const char* text : cases) {
        DateTime out = DateTime(1999, 9, 9);
        std::string error;
        // The error text is an optional output. On refusal it is filled in, while the date keeps
        // its earlier value.
        EXPECT_FALSE(DateTime::TryParseIso(text, out, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(out, DateTime(1999, 9, 9)) << text;
    }
}

TEST(DateTime, LocalDateRoundTripsThroughIsoTextAsTheSameInstant) {
    DateTime written;
    std::string text;
    {
        // The inner block ends this zone before the next one is set, as if the text had been
        // written on one device and read on another.
        ScopedTimeZone zone("EET-2");
        written = DateTime(2024, 6, 1, 12, 0, 0, DateTimeKind::Local);
        text = written.ToIsoString();
    }
    ScopedTimeZone zone("XST+5");
    DateTime read;
    ASSERT_TRUE(DateTime::TryParseIso(text, read));
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
    // 12:00 at UTC+2 is 10:00 UTC, which is 05:00 at UTC-5.
    EXPECT_EQ(read.Hour(), 5);
    EXPECT_EQ(read.ToUniversalTime().Ticks(), DateTime(2024, 6, 1, 10, 0, 0, DateTimeKind::Utc).Ticks());
}

// The two top bits hold the kind: bit 62 for UTC, the top bit for local, neither for unspecified.
// The largest tick count is below 2 to the power of 62, so ticks and flags cannot collide. Local
// midnight at UTC+2 is 22:00 UTC of the day before, hence the two hours subtracted.
TEST(DateTime, BinaryFormKeepsTheKind) {
    ScopedTimeZone zone("EET-2");
    DateTime utc(2024, 1, 1, DateTimeKind::Utc);
    DateTime unspecified(2024, 1, 1);
    DateTime local(2024, 1, 1, DateTimeKind::Local);

    EXPECT_EQ(utc.ToBinary(), kTicks20240101 | (int64_t{1} << 62));
    EXPECT_EQ(unspecified.ToBinary(), kTicks20240101);
    // A local date is stored as the UTC ticks of the instant with the top bit set.
    EXPECT_EQ(static_cast<uint64_t>(local.ToBinary()),
              static_cast<uint64_t>(kTicks20240101 - 2 * kTicksPerHour) | 0x8000000000000000ull);

    // The local date returns with the same ticks because it is read in the zone it was written in.
    for (const DateTime& date : {utc, unspecified, local}) {
        DateTime back;
        ASSERT_TRUE(DateTime::TryFromBinary(date.ToBinary(), back));
        EXPECT_EQ(back.Ticks(), date.Ticks());
        EXPECT_EQ(back.Kind(), date.Kind());
    }
}

// The binary form stores the instant and not the wall-clock reading: noon at UTC+2 is 10:00 UTC
// and reads as 05:00 at UTC-5.
TEST(DateTime, BinaryLocalDateReadUnderAnotherZoneIsTheSameInstantInTheNewLocalTime) {
    int64_t binary = 0;
    {
        ScopedTimeZone zone("EET-2");
        binary = DateTime(2024, 1, 1, 12, 0, 0, DateTimeKind::Local).ToBinary();
    }
    ScopedTimeZone zone("XST+5");
    DateTime back;
    ASSERT_TRUE(DateTime::TryFromBinary(binary, back));
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    EXPECT_EQ(back.Hour(), 5);
    EXPECT_EQ(back.Day(), 1);
}

// 01:00 on the first day at UTC+2 is one hour before the first tick in UTC, a count of
// -36,000,000,000. The stored form must carry this negative value and still give the same local
// ticks back.
TEST(DateTime, BinaryLocalDateNearYearOneWrapsAndReadsBack) {
    ScopedTimeZone zone("EET-2");
    DateTime early(1, 1, 1, 1, 0, 0, DateTimeKind::Local);
    int64_t binary = early.ToBinary();
    DateTime back;
    ASSERT_TRUE(DateTime::TryFromBinary(binary, back));
    EXPECT_EQ(back.Ticks(), early.Ticks());
}

TEST(DateTime, BinaryFormOutsideTheRangeOfDatesIsRefused) {
    // One tick past the end without a flag, the same with the UTC flag, and a local value at the
    // very end. The last fits as UTC ticks and fails only because the zone set below adds two
    // hours.
    const int64_t cases[] = {DateTime::MaxTicks + 1, (int64_t{1} << 62) | (DateTime::MaxTicks + 1),
                             static_cast<int64_t>(0x8000000000000000ull | static_cast<uint64_t>(DateTime::MaxTicks))};
    ScopedTimeZone zone("EET-2");
    for (int64_t binary : cases) {
        DateTime out;
        std::string error;
        EXPECT_FALSE(DateTime::TryFromBinary(binary, out, &error)) << binary;
        EXPECT_FALSE(error.empty());
    }
}

// TryFromTicks reports a bad count, while FromTicks silently moves it to the nearest end of the
// range.
TEST(DateTime, TicksOutsideTheRangeAreRefusedOrClamped) {
    DateTime out;
    std::string error;
    EXPECT_FALSE(DateTime::TryFromTicks(-1, DateTimeKind::Unspecified, out, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(DateTime::FromTicks(-5).Ticks(), 0);
    EXPECT_EQ(DateTime::FromTicks(INT64_MAX).Ticks(), DateTime::MaxTicks);
}

TEST(DateTime, ArithmeticKeepsTheKindAndSaturates) {
    DateTime date(2024, 1, 31, 10, 0, 0, DateTimeKind::Utc);
    // A day that the target month lacks becomes that month's last day: 31 January plus one month
    // is 29 February in 2024, and plus 13 months is 28 February in 2025.
    EXPECT_EQ(date.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(date.AddMonths(13), DateTime(2025, 2, 28, 10, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(date.AddMonths(-2), DateTime(2023, 11, 30, 10, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(date.AddYears(1).Year(), 2025);
    // 1.5 days are 36 hours, from 31 January 10:00 to 1 February 22:00.
    EXPECT_EQ(date.AddDays(1.5), DateTime(2024, 2, 1, 22, 0, 0, DateTimeKind::Utc));
    // 36,000 s are ten hours, back to midnight. The expected date has no kind, which equality
    // ignores.
    EXPECT_EQ(date.AddSeconds(-36000), DateTime(2024, 1, 31));
    EXPECT_EQ(date.AddDays(1).Kind(), DateTimeKind::Utc);
    // Results beyond either end stay at that end and do not wrap around.
    EXPECT_EQ(DateTime::MaxValue.AddDays(1), DateTime::MaxValue);
    EXPECT_EQ(DateTime::MinValue.AddTicks(-1), DateTime::MinValue);
    EXPECT_EQ(DateTime::MinValue.AddMonths(-1), DateTime::MinValue);
    EXPECT_EQ((DateTime(2024, 1, 2) - DateTime(2024, 1, 1)).TotalHours(), 24.0);
}

// A UTC and a local date with the same ticks are equal although they usually mean different
// instants, so convert both to one kind before comparing times.
TEST(DateTime, ComparisonsUseTheTicksAlone) {
    DateTime utc(2024, 1, 1, DateTimeKind::Utc);
    DateTime local(2024, 1, 1, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    EXPECT_LT(utc, utc.AddTicks(1));
}

TEST(DateTime, LocalConversionsFollowSummerTime) {
    // The same UTC hour is tested on both sides of the clock change: noon becomes 13:00 in January
    // and 14:00 in July.
    ScopedTimeZone zone(kBerlin);
    DateTime winter(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc);
    DateTime summer(2024, 7, 15, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(winter.ToLocalTime().Hour(), 13);
    EXPECT_EQ(summer.ToLocalTime().Hour(), 14);
    EXPECT_EQ(summer.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(summer.ToLocalTime().ToUniversalTime().Ticks(), summer.Ticks());
    EXPECT_EQ(DateTime(2024, 7, 15, 14, 0, 0, DateTimeKind::Local).GetUtcOffset(), TimeSpan(2, 0, 0));
    EXPECT_EQ(DateTime(2024, 7, 15, 14, 0, 0, DateTimeKind::Local).ToIsoString(), "2024-07-15T14:00:00+02:00");
    EXPECT_EQ(DateTime(2024, 1, 15, 14, 0, 0, DateTimeKind::Local).ToIsoString(), "2024-01-15T14:00:00+01:00");
    // Unspecified dates count as local when going to UTC and as UTC when going to local time.
    EXPECT_EQ(DateTime(2024, 1, 15, 13, 0, 0).ToUniversalTime().Hour(), 12);
    EXPECT_EQ(DateTime(2024, 1, 15, 12, 0, 0).ToLocalTime().Hour(), 13);
}

TEST(DateTime, NowReadsTheReplaceableClock) {
    ScopedTimeZone zone("EET-2");
    // 23:30 UTC is 01:30 of the next day at UTC+2, so Now and Today must give the 6th while UtcNow
    // stays on the 5th.
    ScopedClock clock(DateTime(2026, 3, 5, 23, 30, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 3, 5, 23, 30, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 3, 6, 1, 30, 0, DateTimeKind::Local));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 3, 6, DateTimeKind::Local));
    EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);
}

TEST(DateTime, SystemClockAndUnixTimeRoundTrip) {
    // The extra 1,234 ticks are 123.4 microseconds, so the round trip fails if the conversion
    // drops anything below a millisecond.
    DateTime date = DateTime(2024, 5, 6, 7, 8, 9, 10, DateTimeKind::Utc).AddTicks(1234);
    EXPECT_EQ(DateTime::FromSystemClock(date.ToSystemClock()), date);
    EXPECT_EQ(DateTime(1970, 1, 1, DateTimeKind::Utc).ToUnixTimeMilliseconds(), 0.0);
    // 19,723 days of 86,400,000 ms each.
    EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc).ToUnixTimeMilliseconds(), 1704067200000.0);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1704067200000.0), DateTime(2024, 1, 1, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(0).Kind(), DateTimeKind::Utc);
}

TEST(DateTime, FormatsWithStandardAndCustomPatterns) {
    DateTime date(2026, 3, 5, 20, 9, 7, 45, DateTimeKind::Utc);
    struct Case {
        const char* format;
        const char* text;
    };
    // A single letter selects a standard format and longer texts are custom patterns. Quotes and
    // the backslash make a letter literal. Lower-case f keeps trailing zeros and upper-case F
    // drops them, so 45 ms prints as .045 even with seven F.
    const Case cases[] = {
        {"s", "2026-03-05T20:09:07"},
        {"u", "2026-03-05 20:09:07Z"},
        {"o", "2026-03-05T20:09:07.0450000Z"},
        {"G", "3/5/2026 8:09:07 PM"},
        {"d", "3/5/2026"},
        {"yyMMddHHmmss", "260305200907"},
        {"dddd, MMMM d", "Thursday, March 5"},
        {"HH'h' mm\\m", "20h 09m"},
        {"hh:mm tt", "08:09 PM"},
        {"ss.fff", "07.045"},
        {"ss.FFFFFFF", "07.045"},
    };
    for (const Case& c : cases) EXPECT_EQ(date.ToString(c.format), c.text) << c.format;
    // The hour after midnight is written as 12 AM in the default text.
    EXPECT_EQ(DateTime(2026, 3, 5, 0, 5, 0).ToString(), "3/5/2026 12:05:00 AM");
}

TEST(DateTime, GeneralTextReadsBack) {
    struct Case {
        const char* text;
        bool ok;
        DateTime expected;
    };
    // The month comes first, so 13/2/2024 is refused. Seconds, or the whole time, may be left out.
    // 12 AM reads as hour 0 and 12 PM as hour 12, and hour 13 with PM is refused.
    const Case cases[] = {
        {"3/5/2026 8:09:07 PM", true, DateTime(2026, 3, 5, 20, 9, 7)},
        {"12/31/2024 12:00:00 AM", true, DateTime(2024, 12, 31, 0, 0, 0)},
        {"12/31/2024 12:30 PM", true, DateTime(2024, 12, 31, 12, 30, 0)},
        {"1/2/2024", true, DateTime(2024, 1, 2)},
        {"13/2/2024", false, DateTime()},
        {"1/2/2024 13:00:00 PM", false, DateTime()},
        {"tomorrow", false, DateTime()},
    };
    for (const Case& c : cases) {
        DateTime out;
        EXPECT_EQ(DateTime::TryParseGeneral(c.text, out), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(out, c.expected) << c.text;
        }
    }
    DateTime date(2025, 11, 9, 23, 59, 58);
    DateTime back;
    // The general text ends at seconds, so the date returns unchanged only because it has no
    // fraction.
    ASSERT_TRUE(DateTime::TryParseGeneral(date.ToString(), back));
    EXPECT_EQ(back, date);
}
