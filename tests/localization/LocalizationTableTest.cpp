// The shipped text table against the rules every cell must follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <string_view>

#include "Localization/Localization.h"
#include "localization/ExpectedRowNames.h"
#include "localization/GivenEnglishTexts.h"

namespace {

// Rows 0 to 5 are the HEADER_ rows; the texts start at ID_LOADING, position 6. Loops that check
// rules for translated text begin here, since the header rows hold codes and language names
// instead.
constexpr std::size_t kFirstTextRow = 6;

const Localization& Table() { return Localization::Instance(); }

// Names a cell in failure messages: Where(6, 0) gives "ID_LOADING / EN".
std::string Where(std::size_t row, std::size_t column) {
    return Table().rowNames[row] + " / " + std::string(LocalizationRow::CODES[column]);
}

// The "{n}" placeholders of a text, and whether it holds any other curly brace.
struct Placeholders {
    // A set forgets order and repetition, so a translation may move "{1}" before "{0}" or use one
    // twice and still equal the English.
    std::set<std::string> names;
    bool strayBrace = false;
    // Compares both fields, so a translation with the right names but a broken brace still counts
    // as different.
    bool operator==(const Placeholders&) const = default;
};

// Readable failures: "{0} {1}" plus a mark for a stray brace.
void PrintTo(const Placeholders& p, std::ostream* os) {
    // GoogleTest finds this function by its name and argument type, so it has to keep the name
    // PrintTo and stay in the namespace of Placeholders. Without it a failure would show raw
    // bytes.
    for (const std::string& name : p.names) *os << name << ' ';
    if (p.strayBrace) *os << "+stray brace";
}

// Collects each match and glues together the text between the matches; a curly brace left in that
// remainder is a stray one. For "{0} of {x}" the names are {"{0}"}, the remainder is " of {x}" and
// strayBrace is true.
Placeholders PlaceholdersOf(const std::string& text) {
    // Static, so the expression is compiled once and not for each of the thousands of cells.
    static const std::regex placeholder(R"(\{[0-9]+\})");
    Placeholders result;
    std::string rest;
    std::size_t last = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it) {
        result.names.insert(it->str());
        // Takes the piece from the end of the previous match up to the start of this one.
        rest += text.substr(last, static_cast<std::size_t>(it->position()) - last);
        last = static_cast<std::size_t>(it->position() + it->length());
    }
    // Adds the tail after the last match. Without a match, last is still 0 and this is the whole
    // text.
    rest += text.substr(last);
    result.strayBrace = rest.find_first_of("{}") != std::string::npos;
    return result;
}

// A letter has to follow the opening bracket, after optional blanks and a slash. "<u>" and
// "</color>" therefore count as tags, while "<3" does not.
bool HasMarkup(const std::string& text) {
    static const std::regex tag(R"(<\s*/?\s*[A-Za-z][^<>]*>)");
    return std::regex_search(text, tag);
}

// The quit row may hold markup but no line breaks, whereas the two terms rows may hold both; this
// is why there are two predicates.
bool IsMarkupRow(Id id) { return id == Id::ID_QUIT_TEXT || id == Id::ID_VIP_TOS_AZ || id == Id::ID_VIP_TOS_ANDROID; }
bool IsTermsRow(Id id) { return id == Id::ID_VIP_TOS_AZ || id == Id::ID_VIP_TOS_ANDROID; }

// Works byte by byte, which is enough for the English language names it is used on. The lambda
// takes unsigned char because std::tolower is undefined for negative values, which a plain char
// above 127 can be.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

TEST(LocalizationTable, HoldsEveryRowIdOnceInTableOrder) {
    // These stop the test when a size is off, since the loop below indexes both containers by
    // position.
    ASSERT_EQ(Localization::ROW_COUNT, 568u);
    ASSERT_EQ(Table().Rows.size(), 568u);
    ASSERT_EQ(Table().rowNames.size(), 568u);
    for (std::size_t i = 0; i < kExpectedRowNames.size(); ++i) {
        EXPECT_EQ(Table().rowNames[i], kExpectedRowNames[i]) << "position " << i;
        // Goes from the name to the id, from the id to its number and from there back to the row.
        // Each position is thus checked in both directions, and a name listed twice would give the
        // wrong number for one of its places.
        auto id = Table().ParseRowId(kExpectedRowNames[i]);
        // Has to stop the test, because the optional is dereferenced on the next line.
        ASSERT_TRUE(id.has_value()) << kExpectedRowNames[i];
        EXPECT_EQ(static_cast<std::size_t>(*id), i) << kExpectedRowNames[i];
        EXPECT_EQ(Table().GetRow(*id), &Table().Rows[i]);
    }
}

// Pins selected enumerators to fixed numbers. A row inserted in the middle of the table moves all
// later ones: one added before ID_NEWAPP_1 would turn its 69 into 70 and fail this anchor and
// those after it.
TEST(LocalizationTable, RowIdsKeepTheirAnchorValues) {
    struct Anchor { Id id; int value; };
    constexpr Anchor anchors[] = {
        {Id::HEADER_CODE, 0}, {Id::HEADER_VALUE, 1}, {Id::HEADER_SYSTEM_CODE, 2}, {Id::HEADER_VALUE_5, 5},
        {Id::ID_LOADING, 6}, {Id::ID_FB_INVITE_TEXT, 48}, {Id::ID_NEWAPP_1, 69}, {Id::ID_BUBBLE_BIRD, 140},
        {Id::ID_THUNDER_BALL, 183}, {Id::ID_ENDING_IN, 297}, {Id::ID_NEXT_IN, 298}, {Id::ID_DRAGONQUENFORD, 312},
        {Id::ID_DAYS, 314}, {Id::ID_5_LIFES, 373}, {Id::ID_SPIN_AND_REWARDS, 437}, {Id::ID_QUIT_TEXT, 452},
        {Id::ID_COLLECTIBLE_POP_BUBBLE, 546}, {Id::ID_VIP_TOS_AZ, 554}, {Id::ID_VIP_TOS_ANDROID, 555},
        {Id::ID_VIP_INACTIVE, 558}};
    for (const Anchor& a : anchors) EXPECT_EQ(static_cast<int>(a.id), a.value) << Table().rowNames[a.value];
}

TEST(LocalizationTable, HeaderRowsNameTheSixteenLanguages) {
    struct Column { const char* code; const char* native; const char* system; };
    const Column columns[] = {
        {"EN", "English", "English"},        {"FR", "Français", "French"},       {"DE", "Deutsch", "German"},
        {"IT", "Italiano", "Italian"},       {"ZH", "中国人", "Chinese"},         {"JA", "日本語", "Japanese"},
        {"KO", "한국인", "Korean"},           {"TR", "Türkçe", "Turkish"},        {"ES", "Español", "Spanish"},
        {"PT", "Português", "Portuguese"},   {"RU", "Русский", "Russian"},       {"NL", "Nederlands", "Dutch"},
        {"DA", "dansk", "Danish"},           {"SV", "svenska", "Swedish"},       {"NB", "norsk", "Norwegian"},
        {"FI", "suomalainen", "Finnish"}};
    const LocalizationRow* code = Table().GetRow(Id::HEADER_CODE);
    const LocalizationRow* native = Table().GetRow(Id::HEADER_VALUE);
    const LocalizationRow* system = Table().GetRow(Id::HEADER_SYSTEM_CODE);
    // All three pointers are dereferenced in the loop, so a missing row has to end the test here.
    ASSERT_TRUE(code && native && system);
    for (int i = 0; i < 16; ++i) {
        // The static code list, the cell by index and the cell by code have to agree, because code
        // elsewhere may reach a column in any of these ways.
        EXPECT_EQ(LocalizationRow::CODES[static_cast<std::size_t>(i)], columns[i].code);
        EXPECT_EQ(code->GetStringDataByIndex(i), columns[i].code);
        EXPECT_EQ(code->GetStringData(columns[i].code), columns[i].code);
        EXPECT_EQ(native->GetStringDataByIndex(i), columns[i].native);
        EXPECT_EQ(system->GetStringDataByIndex(i), columns[i].system);
        // HEADER_VALUE_3 to HEADER_VALUE_5 repeat the system names, so an edit to
        // HEADER_SYSTEM_CODE has to be made in all four rows.
        for (Id copy : {Id::HEADER_VALUE_3, Id::HEADER_VALUE_4, Id::HEADER_VALUE_5}) {
            EXPECT_EQ(Table().GetRow(copy)->GetStringDataByIndex(i), columns[i].system) << static_cast<int>(copy);
        }
    }
    // The language screen lists the native names in column order.
    EXPECT_EQ(native->GetStringDataByIndex(0), "English");
    EXPECT_EQ(native->GetStringDataByIndex(15), "suomalainen");
}

// Finds the column by comparing lower-cased names in the system-name row, then reads the code row
// at the same index. "norwegian" matches the cell "Norwegian" in column 14, where the code row
// holds "NB".
TEST(LocalizationTable, DeviceLanguageNamesFindTheirColumnIgnoringCase) {
    struct Case { const char* deviceLanguage; const char* code; };
    const Case cases[] = {{"norwegian", "NB"}, {"English", "EN"}, {"CHINESE", "ZH"}, {"Portuguese", "PT"},
                          {"finnish", "FI"}};
    const LocalizationRow* system = Table().GetRow(Id::HEADER_SYSTEM_CODE);
    for (const Case& c : cases) {
        int found = -1;
        // The second condition ends the loop at the first match.
        for (int i = 0; i < system->Length() && found < 0; ++i) {
            if (Lower(system->GetStringDataByIndex(i)) == Lower(c.deviceLanguage)) found = i;
        }
        // Stops on a miss; going on with -1 would only compare an empty string and hide the real
        // cause.
        ASSERT_GE(found, 0) << c.deviceLanguage;
        EXPECT_EQ(Table().GetRow(Id::HEADER_CODE)->GetStringDataByIndex(found), c.code) << c.deviceLanguage;
    }
}

TEST(LocalizationTable, EveryCellIsNonEmptyAndTrimmed) {
    // Starts at row 0, so the header rows have to obey this rule as well.
    for (std::size_t r = 0; r < Table().Rows.size(); ++r) {
        for (std::size_t c = 0; c < LocalizationRow::COLUMN_COUNT; ++c) {
            const std::string& text = Table().Rows[r].GetStringDataByIndex(static_cast<int>(c));
            EXPECT_FALSE(text.empty()) << Where(r, c);
            // A text that Trim leaves unchanged has no white space at either end, Unicode blanks
            // included.
            EXPECT_EQ(LocalizationRow::Trim(text), text) << Where(r, c);
        }
    }
}

// English is the reference. Its own braces are checked first, then each other language has to
// yield an equal set of placeholders and the same absence of stray braces.
TEST(LocalizationTable, EveryLanguageCarriesTheEnglishPlaceholdersAndNoOtherBraces) {
    std::size_t rowsWithPlaceholders = 0, rowsWithSecond = 0;
    for (std::size_t r = kFirstTextRow; r < Table().Rows.size(); ++r) {
        const Placeholders english = PlaceholdersOf(Table().Rows[r].EN);
        EXPECT_FALSE(english.strayBrace) << Where(r, 0);
        for (const std::string& name : english.names) EXPECT_TRUE(name == "{0}" || name == "{1}") << Where(r, 0);
        rowsWithPlaceholders += english.names.empty() ? 0 : 1;
        // Counting in a set gives 0 or 1, so a row adds at most one however often its text repeats
        // "{1}".
        rowsWithSecond += english.names.count("{1}");
        // Column 0 is the English text itself.
        for (std::size_t c = 1; c < LocalizationRow::COLUMN_COUNT; ++c) {
            EXPECT_EQ(PlaceholdersOf(Table().Rows[r].GetStringDataByIndex(static_cast<int>(c))), english)
                << Where(r, c);
        }
    }
    // A placeholder lost from the English and from all translations at once would pass the
    // comparison above; these totals catch it. Adding or removing a row with placeholders means
    // updating them.
    EXPECT_EQ(rowsWithPlaceholders, 45u);
    EXPECT_EQ(rowsWithSecond, 2u);
}

TEST(LocalizationTable, GivenEnglishTextsComeOutVerbatim) {
    for (const GivenText& given : kGivenEnglish) {
        // Checks the number against the enumerator first, since it is used as an index in the
        // message below.
        ASSERT_EQ(static_cast<int>(given.id), given.value) << given.english;
        EXPECT_EQ(Table().GetRow(given.id)->EN, given.english) << Table().rowNames[static_cast<std::size_t>(given.value)];
    }
    // Rows that code shows next to each other or compares.
    EXPECT_EQ(Table().GetRow(Id::ID_SUBSCRIBE_FREE_TRIAL)->EN, Table().GetRow(Id::ID_VIP_TRIAL_FREE)->EN);
    EXPECT_EQ(Table().GetRow(Id::ID_LOADING)->EN, "Loading");
    EXPECT_EQ(Table().GetRow(Id::ID_YES)->EN, "Yes");
    EXPECT_EQ(Table().GetRow(Id::ID_NO)->EN, "No");
    EXPECT_EQ(Table().GetRow(Id::ID_EXIT_DIALOG)->EN, "Do you really want to exit?");
    // Yes and No have to differ in each language, or the player could not tell two answers apart.
    for (int c = 0; c < 16; ++c) EXPECT_NE(Table().GetRow(Id::ID_YES)->GetStringDataByIndex(c), Table().GetRow(Id::ID_NO)->GetStringDataByIndex(c)) << c;
}

// The three markup rows are only required to have a tag in English, and their other columns are
// not looked at here. In all other rows every column has to be free of tags.
TEST(LocalizationTable, MarkupStandsOnlyInTheTermsAndQuitRows) {
    for (std::size_t r = kFirstTextRow; r < Table().Rows.size(); ++r) {
        const Id id = static_cast<Id>(r);
        if (IsMarkupRow(id)) {
            EXPECT_TRUE(HasMarkup(Table().Rows[r].EN)) << Where(r, 0);
            continue;
        }
        for (std::size_t c = 0; c < LocalizationRow::COLUMN_COUNT; ++c) {
            EXPECT_FALSE(HasMarkup(Table().Rows[r].GetStringDataByIndex(static_cast<int>(c)))) << Where(r, c);
        }
    }
}

// Looks for the real line feed character. A backslash followed by n, as in the expired rows,
// passes, and the quit row is checked like any other.
TEST(LocalizationTable, LineBreaksStandOnlyInTheTermsRows) {
    for (std::size_t r = kFirstTextRow; r < Table().Rows.size(); ++r) {
        if (IsTermsRow(static_cast<Id>(r))) continue;
        for (std::size_t c = 0; c < LocalizationRow::COLUMN_COUNT; ++c) {
            EXPECT_EQ(Table().Rows[r].GetStringDataByIndex(static_cast<int>(c)).find('\n'), std::string::npos)
                << Where(r, c);
        }
    }
}

TEST(LocalizationTable, TermsRowsKeepParagraphsAndLinkEachLanguageToItsStoreHelp) {
    const struct { Id id; const char* label; const char* host; } terms[] = {
        {Id::ID_VIP_TOS_AZ, "Amazon Support", "amazon."},
        {Id::ID_VIP_TOS_ANDROID, "Google Play Help", "support.google.com"}};
    // Demands the exact nesting of color, underline and link, with an https address and a label
    // that is not empty. Tags in another order or a changed color value don't match.
    static const std::regex link(R"(<color=#00ABD4><u><link="https://[^"]+">[^<]+</link></u></color>)");
    for (const auto& t : terms) {
        const LocalizationRow* row = Table().GetRow(t.id);
        // The blank line between paragraphs and the label are required of the English text only;
        // the loop below asks the other languages for a link, the host and at least one line
        // break.
        EXPECT_NE(row->EN.find("\n\n"), std::string::npos);
        EXPECT_NE(row->EN.find(t.label), std::string::npos);
        for (int c = 0; c < 16; ++c) {
            const std::string& text = row->GetStringDataByIndex(c);
            EXPECT_TRUE(std::regex_search(text, link)) << Where(static_cast<std::size_t>(t.id), c);
            EXPECT_NE(text.find(t.host), std::string::npos) << Where(static_cast<std::size_t>(t.id), c);
            EXPECT_NE(text.find('\n'), std::string::npos) << Where(static_cast<std::size_t>(t.id), c);
        }
    }
    // A narrow no-break space inside the text has to survive, as trimming touches only the ends.
    EXPECT_NE(Table().GetRow(Id::ID_VIP_TOS_ANDROID)->EN.find("\u202F"), std::string::npos);
}

// The generator turns \n in a cell into a line break, so these rows need a doubled backslash in
// the table to keep the two characters. Seven of the sixteen languages are checked.
TEST(LocalizationTable, ExpiredRowsKeepBackslashAndNAsTwoCharacters) {
    for (Id id : {Id::ID_VIP_EXPIRED_MONTHLY, Id::ID_VIP_EXPIRED_WEEKLY}) {
        const LocalizationRow* row = Table().GetRow(id);
        for (const char* code : {"EN", "DE", "RU", "DA", "SV", "NB", "FI"}) {
            // The C++ literal "\\n" is a backslash and an n; the next check makes sure that no
            // real line break stands there instead.
            EXPECT_NE(row->GetStringData(code).find("\\n"), std::string::npos) << static_cast<int>(id) << code;
            EXPECT_EQ(row->GetStringData(code).find('\n'), std::string::npos) << static_cast<int>(id) << code;
        }
    }
}

TEST(LocalizationTable, TheGameNameIsNeverTranslated) {
    for (std::size_t r = kFirstTextRow; r < Table().Rows.size(); ++r) {
        // English decides which rows are checked. The search is for a substring with exact case,
        // so a translation may attach an ending to the name but not respell it.
        if (Table().Rows[r].EN.find("Plinkory") == std::string::npos) continue;
        for (std::size_t c = 1; c < LocalizationRow::COLUMN_COUNT; ++c) {
            EXPECT_NE(Table().Rows[r].GetStringDataByIndex(static_cast<int>(c)).find("Plinkory"), std::string::npos)
                << Where(r, c);
        }
    }
}

TEST(LocalizationTable, TextsWrittenWithSurroundingWhiteSpaceAreServedTrimmed) {
    // The comparison is exact, so a single blank left at either end would fail.
    EXPECT_EQ(Table().GetRow(Id::ID_ENDING_IN)->EN, "Ending in");
    EXPECT_EQ(Table().GetRow(Id::ID_NEXT_IN)->EN, "Next in");
    EXPECT_EQ(Table().GetRow(Id::ID_THUNDER_BALL)->EN, "Clears the whole line");
    EXPECT_EQ(Table().GetRow(Id::ID_LEVEL_QUIT_TITLE_2)->EN, "Quit Level");
    EXPECT_EQ(Table().GetRow(Id::ID_VIP_ENDING_SOON_TITLE)->EN, "VIP ending soon");
}
