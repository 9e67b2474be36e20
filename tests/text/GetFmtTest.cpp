// Formatted lookups: values in place of {0} and {1} in every language, and translations or calls that do not
// match, which must format what they can, never read past the values and log once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextFixture.h"
#include "ZorvLib/Lib/Localization/CompositeFormat.h"

namespace text_test {
namespace {

// Formats table texts through TextStrings::GetFmt and, in the last test, raw format strings
// through CompositeFormat::Format. The fixture tests start the text runtime first, then read the
// fixture's log to see which faults were reported and how often. The table-driven test needs no
// runtime: it passes its values as strings and reads the fault from an out parameter.
class GetFmtTest : public TextFixture {};

TEST_F(GetFmtTest, PutsTheValuesInPlaceOfThePlaceholdersInEveryLanguage) {
    TextStrings* strings = Start();
    EXPECT_EQ(TextStrings::GetFmt(Id::ID_EXTRA_MOVES, 3), "Gives you 3 extra moves!");
    EXPECT_EQ(TextStrings::GetFmt(Id::ID_EXTRA_MOVES, "three"), "Gives you three extra moves!");
    EXPECT_EQ(TextStrings::GetFmt(Id::ID_EARNED_STARS_TEXT, 120, 45),
              "You have earned total of 120 stars in 45 levels. Can you earn three stars in every level?");
    EXPECT_EQ(TextStrings::GetFmt(Id::ID_EXTRA_MOVES, -7), "Gives you -7 extra moves!");

    const LocalizationRow* row = Localization::Instance().GetRow(Id::ID_EARNED_STARS_TEXT);
    // Emptied here so that the check after the loop covers just the language switches and lookups
    // made inside it.
    log.Clear();
    for (auto code : LocalizationRow::CODES) {
        strings->Initialize(std::string(code));
        const std::string cell = row->GetStringData(code);
        const std::string text = TextStrings::GetFmt(Id::ID_EARNED_STARS_TEXT, "120", "45");
        EXPECT_EQ(text.find('{'), std::string::npos) << code << ": " << text;
        // Whichever order the language puts them in, each value stands where its placeholder stood.
        const size_t at0 = cell.find("{0}");
        const size_t at1 = cell.find("{1}");
        ASSERT_NE(at0, std::string::npos) << code;
        ASSERT_NE(at1, std::string::npos) << code;
        const size_t value0 = text.find("120");
        const size_t value1 = text.find("45");
        // Compares order, not positions: "45" is one character shorter than "{1}", so where a
        // language puts {1} first, the text behind it moves left by one.
        EXPECT_EQ(value0 < value1, at0 < at1) << code << ": " << text;
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(GetFmtTest, ACallWithFewerValuesThanTheTextNeedsKeepsThePlaceholderAndLogsOnce) {
    Start();
    log.Clear();
    const std::string expected =
        "You have earned total of 120 stars in {1} levels. Can you earn three stars in every level?";
    EXPECT_EQ(TextStrings::GetFmt(Id::ID_EARNED_STARS_TEXT, 120), expected);
    // The 25 characters before the first value are kept, 99 replaces the three characters of "120"
    // at 25 to 27, and the rest follows from 28. The changed value must not bring a second report.
    EXPECT_EQ(TextStrings::GetFmt(Id::ID_EARNED_STARS_TEXT, 99), expected.substr(0, 25) + "99" + expected.substr(28));
    EXPECT_EQ(Count(engine::LogLevel::Error, "ID_EARNED_STARS_TEXT in EN with 1 value: placeholder {1}"), 1);
    EXPECT_EQ(log.Errors().size(), 1u) << "once per text, not per call";

    // More values than placeholders: the spare one is reported, the text is still right.
    EXPECT_EQ(TextStrings::GetFmt(Id::ID_EXTRA_MOVES, 3, 4), "Gives you 3 extra moves!");
    // This fault has a row and a value count of its own, so the report already logged for the
    // stars text does not hold it back.
    EXPECT_EQ(Count(engine::LogLevel::Error, "ID_EXTRA_MOVES in EN with 2 values: no placeholder {1}"), 1);

    // The same fault in another language is its own text.
    TextStrings::Instance()->Initialize("SV");
    EXPECT_NE(TextStrings::GetFmt(Id::ID_EARNED_STARS_TEXT, 120).find("{1}"), std::string::npos);
    // The log still holds the English report; "in SV" in the fragment keeps that one out of the
    // count.
    EXPECT_EQ(Count(engine::LogLevel::Error, "ID_EARNED_STARS_TEXT in SV with 1 value"), 1);
}

// A faulty piece stays in the output as written and the rest is still formatted: "Win } {0}" with
// 5 gives "Win } 5".
TEST(CompositeFormat, FormatsWhatItCanOfMalformedTextsAndSaysWhatWasWrong) {
    struct Case {
        const char* name;
        const char* format;
        std::vector<std::string> args;
        const char* out;
        const char* problem;  // a fragment of the report; "" when none is expected
    };
    // Padding goes by characters, not bytes: "日" takes three bytes in UTF-8 but still gets two
    // spaces at width 3. The huge index does not fit a 64-bit integer, and the huge alignment
    // would ask for about a hundred million characters; both are kept as plain text.
    const Case cases[] = {
        {"plain", "{0} of {1}", {"3", "5"}, "3 of 5", ""},
        {"reordered", "{1} / {0}", {"a", "b"}, "b / a", ""},
        {"repeated", "{0}{0}", {"x"}, "xx", ""},
        {"escaped braces", "{{0}} is {0}", {"7"}, "{0} is 7", ""},
        {"alignment", "[{0,4}][{0,-4}]", {"ab"}, "[  ab][ab  ]", ""},
        {"alignment counts characters", "[{0,3}]", {"日"}, "[  日]", ""},
        {"format part ignored", "{0:D2} left", {"5"}, "5 left", ""},
        {"index past the values", "{0} and {2}", {"a", "b"}, "a and {2}", "placeholder {2} but 2 values"},
        {"no values at all", "{0}", {}, "{0}", "placeholder {0} but 0 values"},
        {"unclosed", "Win {0", {"5"}, "Win {0", "'{' that opens no placeholder"},
        {"unclosed at the end", "Win {", {"5"}, "Win {", "'{' that opens no placeholder"},
        {"stray closing brace", "Win } {0}", {"5"}, "Win } 5", "'}' that closes no placeholder"},
        {"not a number", "{x} {0}", {"5"}, "{x} 5", "'{' that opens no placeholder"},
        {"negative index", "{-1}", {"5"}, "{-1}", "'{' that opens no placeholder"},
        {"huge index", "{99999999999999999999}", {"5"}, "{99999999999999999999}", "opens no placeholder"},
        {"huge alignment", "{0,99999999}", {"5"}, "{0,99999999}", "opens no placeholder"},
        {"blank inside", "{ 0}", {"5"}, "{ 0}", "opens no placeholder"},
        {"unused value", "no value here", {"5"}, "no value here", "no placeholder {0}"},
        {"empty", "", {}, "", ""},
    };
    for (const Case& c : cases) {
        // Filled beforehand so that a text without faults passes only if Format empties the string
        // itself.
        std::string problem = "stale";
        const std::string out = Zorv::CompositeFormat::Format(c.format, c.args, &problem);
        EXPECT_EQ(out, c.out) << c.name;
        // An empty fragment needs its own branch, because find("") succeeds on any string and
        // would let an unexpected report through.
        if (*c.problem == '\0') {
            EXPECT_EQ(problem, "") << c.name;
        } else {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
        }
    }
}

}  // namespace
}  // namespace text_test
