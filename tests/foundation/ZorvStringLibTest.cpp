/*
 * Checks the text helpers of ZorvStringLib, mostly through tables: a local struct holds an input
 * with its expected text, and one loop compares them, usually naming the input on failure. Results
 * that depend on the surroundings are pinned first: the fixture sets the culture, and scoped
 * objects set the time zone and the clock before the call. Where a helper reports through the log,
 * a LogRecorder has to exist before the call so that its lines can be read afterwards.
 */
#include "ZorvLib/Core/ZorvStringLib.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "TestScopes.h"

using foundation_test::LogRecorder;
using foundation_test::ScopedClock;
using foundation_test::ScopedCulture;
using foundation_test::ScopedTimeZone;
using Zorv::DateTime;
using Zorv::DateTimeKind;
using Zorv::ZorvStringLib;

namespace {

// Every display text below is written for a culture with "," for groups and "." for decimals.
class ZorvStringLibTest : public testing::Test {
protected:
    // As a fixture member it is built anew before each test body. A test that needs another
    // culture creates its own ScopedCulture on top.
    ScopedCulture culture{"en-US"};
};

}  // namespace

TEST_F(ZorvStringLibTest, CountsWithAndWithoutK) {
    struct Case {
        int64_t value;
        bool useK;
        const char* text;
    };
    // K starts at 10,000 and M only at 10,000,000. The quotient keeps up to two decimals and gets
    // no group separator, so 9,999,999 / 1000 = 9999.999 rounds to 10000K. Negative counts are
    // written in full even with useK.
    const Case cases[] = {
        {0, true, "0"},
        {9999, true, "9,999"},
        {10000, true, "10K"},
        {12345, true, "12.35K"},
        {999999, true, "1000K"},
        {1000000, true, "1000K"},
        {2500000, true, "2500K"},
        {9999999, true, "10000K"},
        {10000000, true, "10M"},
        {12345678, true, "12.35M"},
        {-5000, true, "-5,000"},
        {-20000, true, "-20,000"},
        {12345678, false, "12,345,678"},
        {INT64_MIN, false, "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZorvStringLib::getNumberString(c.value, c.useK), c.text) << c.value << (c.useK ? " K" : "");
    }
}

TEST_F(ZorvStringLibTest, CountsFollowTheCurrentCulture) {
    // Declared after the fixture's en-US, so German separators apply to the abbreviated form as
    // well as to the grouped one.
    ScopedCulture german("de-DE");
    EXPECT_EQ(ZorvStringLib::getNumberString(9999, true), "9.999");
    EXPECT_EQ(ZorvStringLib::getNumberString(12345, true), "12,35K");
    EXPECT_EQ(ZorvStringLib::getFloatString(1234.5f), "1.234,50");
}

TEST_F(ZorvStringLibTest, NewPriceIsTheRoundedMultipleMinusOneCent) {
    struct Case {
        const char* price;
        float multi;
        const char* text;
    };
    // The amount times multi is rounded to a whole number, then 0.01 comes off: 4.99 x 2 = 9.98,
    // rounded 10, gives 9.99. Halves go to the even number. The text around the amount stays, and
    // the result has two decimals even where the input had one or none.
    const Case cases[] = {
        {"$4.99", 2, "$9.99"},
        {"$2.50", 3, "$7.99"},
        {"$0.50", 3, "$1.99"},   // 1.5 rounds to 2
        {"$2.50", 1, "$1.99"},   // 2.5 rounds to the even 2
        {"$3.50", 1, "$3.99"},   // 3.5 rounds to the even 4
        {"Free", 3, "Free"},
        {"", 2, ""},
        {"US$ 4.99", 2, "US$ 9.99"},
        {"4.99 USD", 2, "9.99 USD"},
        {"$1,234.56", 1, "$1,234.99"},
        {"$999.99", 2, "$1,999.99"},
        // Comma decimals take their separators from the text itself.
        {"4,99 €", 2, "9,99 €"},
        {"4,99\xC2\xA0€", 3, "14,99\xC2\xA0€"},
        {"1.234,56 €", 1, "1.234,99 €"},
        {"1 234,56 €", 2, "2 468,99 €"},
        {"R$ 10,9", 1, "R$ 10,99"},
        {"¥1,000", 2, "¥1,999.99"},
        {"₹ 85", 2, "₹ 169.99"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZorvStringLib::GetNewPrice(c.price, c.multi), c.text) << c.price << " x" << c.multi;
    }
}

TEST_F(ZorvStringLibTest, NewPriceOfATextWithoutAReadableAmountIsTheTextItself) {
    // No digits at all, or separators that fit no single reading: the input comes back unchanged,
    // not an empty text.
    const char* cases[] = {"...", "1,2.3.4", "4,99,9.1.1", ",,"};
    for (const char* price : cases) EXPECT_EQ(ZorvStringLib::GetNewPrice(price, 2), price) << price;
}

// The price arrives in millionths of the currency unit, so 4'990'000 is 4.99. The currency decides
// the number of decimals, the culture the separators and symbol: rupiah shows as Rp under id-ID
// but as IDR under en-US. The dinar has three decimals and still loses 0.01, so 2.5 x 2 = 5
// becomes 4.990.
TEST_F(ZorvStringLibTest, NewPriceFromTheStoresDecimalPriceIsWrittenForItsCurrency) {
    struct Case {
        const char* culture;
        int64_t micros;
        const char* currency;
        int multi;
        const char* text;
    };
    // Rupiah and yen are paid in whole units: no cent comes off, and a dotted group never reads as a decimal.
    const Case cases[] = {
        {"en-US", 4'990'000, "USD", 2, "$9.99"},
        {"en-US", 2'500'000, "USD", 3, "$7.99"},
        {"en-US", 500'000, "USD", 3, "$1.99"},
        {"id-ID", 15'000'000'000, "IDR", 2, "Rp\u00A030.000"},
        {"id-ID", 15'000'000'000, "IDR", 3, "Rp\u00A045.000"},
        {"en-US", 15'000'000'000, "IDR", 2, "IDR\u00A030,000"},
        {"ja-JP", 240'000'000, "JPY", 2, "\uFFE5480"},
        {"de-DE", 1'299'000'000, "EUR", 2, "2.597,99\u00A0\u20AC"},
        {"en-US", 2'500'000, "KWD", 2, "KWD\u00A04.990"},
    };
    for (const Case& c : cases) {
        ScopedCulture pinned{c.culture};
        EXPECT_EQ(ZorvStringLib::GetNewPrice(c.micros, c.currency, c.multi), c.text)
            << c.culture << " " << c.micros << " " << c.currency << " x" << c.multi;
    }
}

TEST_F(ZorvStringLibTest, NewPriceFromDecimalsIsNoneWithoutAPriceACodeOrAHigherResult) {
    LogRecorder log;
    struct Case {
        int64_t micros;
        const char* currency;
        int multi;
    };
    // A free product, a missing or malformed code, and a price so small that the rounded double is not above it.
    const Case cases[] = {{0, "USD", 2}, {-990'000, "USD", 2}, {990'000, "", 2}, {990'000, "usd", 2},
                          {990'000, "US$", 3}, {200'000, "USD", 2}, {990'000, "USD", 1},
                          {2'500'000, "USD", 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(ZorvStringLib::GetNewPrice(c.micros, c.currency, c.multi), "") << c.micros << " " << c.currency;
    }
    EXPECT_TRUE(log.Contains("GetNewPrice: no former price for"));
}

// The amount comes back as a plain number with "." for decimals and no groups, whatever separators
// the input used. Parentheses mean a negative amount, trailing zeros survive (4.990), and a text
// that does not read as one amount gives nullopt, not zero.
TEST_F(ZorvStringLibTest, CurrencyAmountOfAPriceText) {
    struct Case {
        const char* price;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"US$ 4.99", "4.99"},  {"$4.99", "4.99"},     {"4.990", "4.990"},    {"-4.99", "-4.99"},
        {"($4.99)", "-4.99"},  {"4,99 €", "4.99"},    {"1.234,50 €", "1234.50"}, {"1,234", "1234"},
        {"abc", std::nullopt}, {"", std::nullopt},    {"4.99 (2)", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ZorvStringLib::getCurrencyString(c.price), c.text) << c.price;
    EXPECT_EQ(ZorvStringLib::getCurrencyString(4.99f), "4.99");
    // The float overload writes the shortest form of the number, which turns to exponent notation
    // for a value as large as 1e10.
    EXPECT_EQ(ZorvStringLib::getCurrencyString(1e10f), "1E+10");
    EXPECT_EQ(ZorvStringLib::getCurrencyString(1234567.0f), "1234567");
}

TEST_F(ZorvStringLibTest, DurationsAndDayCounts) {
    struct TimeCase {
        int seconds;
        const char* text;
    };
    // Minutes are not carried into hours, so 3600 seconds read 60:00. For negative input both
    // parts carry the sign: -90 / 60 = -1 and -90 % 60 = -30.
    const TimeCase times[] = {{0, "00:00"},  {59, "00:59"},   {60, "01:00"},
                              {90, "01:30"}, {3600, "60:00"}, {-90, "-01:-30"}};
    for (const TimeCase& c : times) EXPECT_EQ(ZorvStringLib::GetTimeStringFromSeconds(c.seconds), c.text);

    struct DayCase {
        int64_t days;
        const char* text;
    };
    // Up to 999 the count stays in days; from 1000 on it is given in years, with decimals at 2.74
    // but whole and grouped at 1,001.
    const DayCase days[] = {{0, "0d"},        {999, "999d"},       {-3, "-3d"},
                            {1000, "2.74y"},  {365700, "1,001y"}, {400000, "1,095y"}};
    for (const DayCase& c : days) EXPECT_EQ(ZorvStringLib::GetDaysString(c.days), c.text) << c.days;

    EXPECT_EQ(ZorvStringLib::getFloatString(2.738f), "2.74");
    EXPECT_EQ(ZorvStringLib::GetTimeString(Zorv::TimeSpan(1, 0, 1)), "01:00:01");
}

// The stamp joins with "?" or, when the path already has a query, with "&". Trailing "?" and "&"
// are dropped first, so separators never double, and an empty path stays empty.
TEST_F(ZorvStringLibTest, DateStampsFollowTheDeviceDate) {
    ScopedTimeZone zone("UTC0");
    ScopedClock clock(DateTime(2026, 3, 5, 10, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(ZorvStringLib::RandomizeDaily("files/levels.csv"), "files/levels.csv?dtDay=20260305");
    EXPECT_EQ(ZorvStringLib::RandomizeDaily("files/levels.csv?v=2&&"), "files/levels.csv?v=2&dtDay=20260305");
    EXPECT_EQ(ZorvStringLib::RandomizeDaily("files/levels.csv?"), "files/levels.csv?dtDay=20260305");
    EXPECT_EQ(ZorvStringLib::RandomizeDaily(""), "");
    struct WeekCase {
        int day;
        const char* stamp;
    };
    // The last two digits are the day of the month divided by 7, rounded down: 6 / 7 = 0, 27 / 7 =
    // 3, 31 / 7 = 4. The stamp therefore changes on days 7, 14, 21 and 28 and with a new month.
    const WeekCase weeks[] = {{1, "20260300"}, {6, "20260300"}, {7, "20260301"}, {13, "20260301"},
                              {14, "20260302"}, {27, "20260303"}, {28, "20260304"}, {31, "20260304"}};
    for (const WeekCase& c : weeks) {
        clock.Set(DateTime(2026, 3, c.day, 12, 0, 0, DateTimeKind::Utc));
        EXPECT_EQ(ZorvStringLib::RandomizeWeekly("a"), std::string("a?dtDay=") + c.stamp) << c.day;
    }
}

TEST_F(ZorvStringLibTest, DateStampUsesTheLocalDate) {
    // In POSIX zone strings the sign is reversed, so EET-2 is two hours ahead of UTC. 23:00 UTC on
    // the 5th is 01:00 on the 6th there, which is the date expected.
    ScopedTimeZone zone("EET-2");
    ScopedClock clock(DateTime(2026, 3, 5, 23, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(ZorvStringLib::RandomizeDaily("x"), "x?dtDay=20260306");
}

TEST_F(ZorvStringLibTest, RemoveParamsKeepsTheTextBeforeTheQuery) {
    EXPECT_EQ(ZorvStringLib::RemoveParams("icons/a.png?size=2"), "icons/a.png");
    // With nothing in front of the "?" there is no path to keep, so the text is returned as it is.
    EXPECT_EQ(ZorvStringLib::RemoveParams("?size=2"), "?size=2");
    EXPECT_EQ(ZorvStringLib::RemoveParams("icons/a.png"), "icons/a.png");
}

TEST_F(ZorvStringLibTest, CountryCodes) {
    struct ValidCase {
        const char* input;
        bool valid;
    };
    // Two letters are valid only if a country mapping exists for them, in either case of letters.
    // Three letters pass without one, as XYZ shows.
    const ValidCase valid[] = {{"de", true}, {"DE", true}, {"XYZ", true}, {"QQ", false}, {"X", false}, {"", false},
                               {"ABCD", false}};
    for (const ValidCase& c : valid) EXPECT_EQ(ZorvStringLib::IsISO3CountryValid(c.input), c.valid) << c.input;

    struct ConvertCase {
        const char* input;
        const char* output;
        size_t errors;
        size_t warnings;
    };
    // Two-letter codes are looked up. One without a mapping is returned unchanged and logs an
    // error, while empty and three-letter input passes through silently. Only the errors column is
    // compared for this table.
    const ConvertCase toIso3[] = {{"us", "USA", 0, 0}, {"DE", "DEU", 0, 0}, {"USA", "USA", 0, 0},
                                  {"QQ", "QQ", 1, 0},  {"", "", 0, 0},      {"XYZ", "XYZ", 0, 0}};
    for (const ConvertCase& c : toIso3) {
        LogRecorder log;
        EXPECT_EQ(ZorvStringLib::ConvertToISO3Country(c.input), c.output) << c.input;
        EXPECT_EQ(log.Errors().size(), c.errors) << c.input;
    }
    LogRecorder qq;
    ZorvStringLib::ConvertToISO3Country("QQ");
    EXPECT_EQ(qq.Errors(), std::vector<std::string>{"Cannot find three country mapping for: QQ"});

    // The opposite direction reports a failed lookup as a warning, not an error, and still returns
    // its input. A two-letter code passes without any lookup report, even QQ.
    const ConvertCase toIso2[] = {{"deu", "DE", 0, 0}, {"USA", "US", 0, 0}, {"QQQ", "QQQ", 0, 1},
                                  {"QQ", "QQ", 0, 0},  {"X", "X", 0, 1}};
    for (const ConvertCase& c : toIso2) {
        LogRecorder log;
        EXPECT_EQ(ZorvStringLib::ConvertToISO2Country(c.input), c.output) << c.input;
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), c.warnings) << c.input;
    }
    LogRecorder x;
    ZorvStringLib::ConvertToISO2Country("X");
    EXPECT_EQ(x.Texts(engine::LogLevel::Warning), std::vector<std::string>{"Cannot find two country mapping for: X"});
}

TEST_F(ZorvStringLibTest, VersionDigitsSaturateInsteadOfOverflowing) {
    struct Case {
        const char* text;
        int number;
    };
    // All digits are joined and everything else is skipped, including dots and the minus sign:
    // v1.2.3 gives 123. Any value above the largest int becomes 2147483647.
    const Case cases[] = {{"v1.2.3", 123},           {"API-28", 28},       {"", 0},
                          {"beta", 0},               {"\xD9\xA3\xD9\xA4", 34},  // Arabic-Indic 3 and 4
                          {"2147483647", 2147483647}, {"2147483648", 2147483647}, {"99999999999999999999", 2147483647}};
    for (const Case& c : cases) EXPECT_EQ(ZorvStringLib::GetNumber(c.text), c.number) << c.text;
}

TEST_F(ZorvStringLibTest, BigStringsAreLoggedInChunks) {
    struct Case {
        size_t length;
        std::vector<std::string> prefixes;
        std::vector<size_t> sizes;
    };
    // A chunk holds 400 characters, and the last one carries "-end" in its number. An exact
    // multiple adds no empty chunk at the end, yet an empty text still logs one line.
    const Case cases[] = {
        {1000, {"Dump[1] ", "Dump[2] ", "Dump[3-end] "}, {400, 400, 200}},
        {400, {"Dump[1-end] "}, {400}},
        {401, {"Dump[1] ", "Dump[2-end] "}, {400, 1}},
        {0, {"Dump[1-end] "}, {0}},
    };
    for (const Case& c : cases) {
        LogRecorder log;
        ZorvStringLib::PrintBigString("Dump", std::string(c.length, 'x'));
        auto lines = log.Texts(engine::LogLevel::Info);
        // Stops the test on a wrong line count, because the loop below indexes the expected
        // prefixes and sizes by line.
        ASSERT_EQ(lines.size(), c.prefixes.size()) << c.length;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i], c.prefixes[i] + std::string(c.sizes[i], 'x'));
        }
    }
    // Characters outside the BMP count once and are never split.
    LogRecorder log;
    // Each balloon takes four bytes in UTF-8, so counting bytes would give five chunks where two
    // are expected.
    std::string balloons;
    for (int i = 0; i < 401; ++i) balloons += "🎈";
    ZorvStringLib::PrintBigString("B", balloons);
    auto lines = log.Texts(engine::LogLevel::Info);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "B[2-end] 🎈");
}

TEST_F(ZorvStringLibTest, TruncateCutsAtTheLastBlank) {
    struct Case {
        const char* name;
        const char* text;
    };
    // The name is trimmed first, and up to 13 characters stay whole. A longer one is cut back to
    // the last blank within its first 14 characters; with no blank there, those 14 remain.
    const Case cases[] = {
        {"  Sunny Meadowbrook ", "Sunny"},
        {"Thunderbirdlegend", "Thunderbirdleg"},
        {"Maximilianus", "Maximilianus"},
        {"Exactly13Char", "Exactly13Char"},
        {"Ana Maria Lopez", "Ana Maria"},
        {"Łukasz Żółtowski", "Łukasz"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ZorvStringLib::Truncate(c.name, 13), c.text) << c.name;
}

TEST_F(ZorvStringLibTest, BreakCutsIntoTrimmedLines) {
    // Cuts fall after every third character regardless of words, giving "ab ", "cd " and "ef";
    // trimming then removes the blanks.
    EXPECT_EQ(ZorvStringLib::Break("ab cd ef", 3), "ab\ncd\nef");
    EXPECT_EQ(ZorvStringLib::Break("abcdefg", 3), "abc\ndef\ng");
    EXPECT_EQ(ZorvStringLib::Break("", 3), "");
    EXPECT_EQ(ZorvStringLib::Break("äöü", 2), "äö\nü");
}

TEST_F(ZorvStringLibTest, ListAndMapDumps) {
    std::map<int, std::string> map = {{1, "a"}, {2, "b"}};
    EXPECT_EQ(ZorvStringLib::ToDictString(map), "Dictionary (Int32 , String) [ (1,a) (2,b) ]");
    // The pointer is typed so that the key and value names can still be written when there is no
    // map.
    const std::map<int, std::string>* none = nullptr;
    EXPECT_EQ(ZorvStringLib::ToDictString(none), "Dictionary (Int32 , String) [ ]");
    std::map<std::string, std::shared_ptr<int>> withNull = {{"k", nullptr}};
    // A null value prints as nothing after the comma.
    EXPECT_EQ(ZorvStringLib::ToDictString(withNull), "Dictionary (String , shared_ptr<int>) [ (k,) ]");
    EXPECT_EQ(ZorvStringLib::ToListString(std::vector<int>{1, 2}), "[1,2]");

    std::vector<int> empty;
    std::vector<int> one = {1};
    const std::vector<int>* absent = nullptr;
    EXPECT_TRUE(ZorvStringLib::IsListNullOrEmpty(absent));
    EXPECT_TRUE(ZorvStringLib::IsListNullOrEmpty(empty));
    EXPECT_FALSE(ZorvStringLib::IsListNullOrEmpty(one));
}
