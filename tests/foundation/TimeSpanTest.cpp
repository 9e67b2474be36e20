/*
 * Checks a signed duration counted in ticks of 100 nanoseconds: its text form, the parser that
 * reads it back, its components and totals, and its conversions and arithmetic. Text and parser
 * are tied together by round trips at both ends of the range. Results that do not fit are expected
 * to stop at MinValue or MaxValue instead of wrapping.
 */
#include "ZorvLib/Core/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>

using Zorv::TimeSpan;

TEST(TimeSpan, ConstantTextForm) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // Days appear only when they are not zero, and a fraction always has seven digits, one tick
    // being 0.0000001 seconds. MinValue lies one tick further from zero than MaxValue, so its
    // magnitude does not fit the signed tick count.
    const Case cases[] = {
        {TimeSpan::Zero, "00:00:00"},
        {TimeSpan(1, 2, 3), "01:02:03"},
        {TimeSpan(3, 23, 59, 59), "3.23:59:59"},
        {TimeSpan::FromMilliseconds(1500), "00:00:01.5000000"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan(-1, -2, -3), "-01:02:03"},
        {TimeSpan::FromDays(-1.5), "-1.12:00:00"},
        {TimeSpan::MaxValue, "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue, "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.span.ToString(), c.text);
}

TEST(TimeSpan, ConstantTextReadsBack) {
    struct Case {
        const char* text;
        bool ok;
        int64_t ticks;
    };
    // A single number is days and two parts are hours and minutes. Hours stop at 23 and minutes at
    // 59, and an eighth fraction digit is finer than a tick.
    const Case cases[] = {
        {"01:02:03", true, TimeSpan(1, 2, 3).Ticks()},
        {"3.23:59:59", true, TimeSpan(3, 23, 59, 59).Ticks()},
        {"00:00:01.5", true, TimeSpan::FromSeconds(1.5).Ticks()},
        {"00:00:01.5000000", true, TimeSpan::FromSeconds(1.5).Ticks()},
        {"-1.12:00:00", true, TimeSpan::FromDays(-1.5).Ticks()},
        {"12:30", true, TimeSpan(12, 30, 0).Ticks()},
        {"5", true, TimeSpan(5, 0, 0, 0).Ticks()},
        {"24:00:00", false, 0},
        {"00:60:00", false, 0},
        {"1.", false, 0},
        {"", false, 0},
        {"abc", false, 0},
        {"00:00:00.12345678", false, 0},
    };
    for (const Case& c : cases) {
        // 42 is a marker: a refused text must leave the caller's value as it was.
        TimeSpan out(42);
        EXPECT_EQ(TimeSpan::TryParse(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out.Ticks(), c.ok ? c.ticks : 42) << c.text;
    }
    for (TimeSpan span : {TimeSpan::MaxValue, TimeSpan::MinValue, TimeSpan(-123456789)}) {
        TimeSpan back;
        ASSERT_TRUE(TimeSpan::TryParse(span.ToString(), back)) << span.ToString();
        EXPECT_EQ(back, span);
    }
}

TEST(TimeSpan, ComponentsCarryTheSignAndTotalsAreFractional) {
    // The arguments are days, hours, minutes, seconds and milliseconds.
    TimeSpan span = -TimeSpan(0, 1, 2, 3, 4);
    EXPECT_EQ(span.Days(), 0);
    EXPECT_EQ(span.Hours(), -1);
    EXPECT_EQ(span.Minutes(), -2);
    EXPECT_EQ(span.Seconds(), -3);
    EXPECT_EQ(span.Milliseconds(), -4);
    EXPECT_DOUBLE_EQ(TimeSpan(36, 0, 0).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(90).TotalMinutes(), 1.5);
}

TEST(TimeSpan, ConversionsRoundToTheTickAndSaturate) {
    // This is half a tick, which rounds up to 1.
    EXPECT_EQ(TimeSpan::FromSeconds(0.00000005).Ticks(), 1);
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::FromDays(-1e300), TimeSpan::MinValue);
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero);
    EXPECT_EQ(TimeSpan::MaxValue + TimeSpan(1), TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::MinValue - TimeSpan(1), TimeSpan::MinValue);
    // The plain negation would overflow by one tick, so it saturates.
    EXPECT_EQ(-TimeSpan::MinValue, TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan(-5).Duration(), TimeSpan(5));
    EXPECT_EQ(TimeSpan::FromChrono(std::chrono::milliseconds(3)).Ticks(), 30000);
}
