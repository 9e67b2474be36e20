// Rows, trimming and the table's lookups by row id and by row-id name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Localization/Localization.h"
#include "engine/core/Log.h"

namespace {

using Id = Localization::rowIds;

// Collects the error lines written while it lives.
class ErrorLog {
public:
    // The listener captures this, so the object has to stay where it was built for as long as it
    // is registered. Entries of other levels are dropped, which lets a test count errors without
    // being disturbed by other output.
    ErrorLog() {
        id_ = engine::Log::AddListener([this](const engine::LogEntry& e) {
            if (e.level == engine::LogLevel::Error) lines.push_back(e.text);
        });
    }
    // Unregisters before the members are destroyed; otherwise the next log entry would be appended
    // to a vector that is gone.
    ~ErrorLog() { engine::Log::RemoveListener(id_); }
    std::vector<std::string> lines;

private:
    int id_;
};

// Each cell is the prefix plus its own column code, such as "t-EN" and "t-FR", so a lookup that
// lands in the wrong column gives a visibly different text. The constructor takes the cells one by
// one, which is why they are spelled out from t[0] to t[15].
LocalizationRow MakeRow(const std::string& prefix) {
    std::vector<std::string> t;
    for (auto code : LocalizationRow::CODES) t.push_back(prefix + std::string(code));
    return LocalizationRow("ROW", t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10], t[11], t[12],
                           t[13], t[14], t[15]);
}

}  // namespace

TEST(LocalizationRow, TrimsUnicodeWhiteSpaceAtBothEndsOnly) {
    struct Case { const char* name; std::string in; std::string out; };
    // The malformed case ends in the first two bytes of a three-byte character: they match no
    // white space, so they stay and also shield the blank before them. The last case ends in the
    // full sequence E2 80 AF, which is U+202F, so trimming from the end has to step back over
    // three bytes at once.
    const Case cases[] = {
        {"ascii blanks and breaks", " \t\r\n Ending in \n", "Ending in"},
        {"no-break spaces", "\u00A0Renew\u202F", "Renew"},
        {"ideographic and em spaces", "\u3000\u2003开始\u3000", "开始"},
        {"line and paragraph separators", "\u2028text\u2029\u0085", "text"},
        {"inner white space stays", "a \n\u00A0b", "a \n\u00A0b"},
        {"zero-width space is not white space", "\u200Bword\u200B", "\u200Bword\u200B"},
        {"only white space", " \u00A0\n", ""},
        {"empty", "", ""},
        {"malformed bytes are kept", "\xC3 x \xE2\x80", "\xC3 x \xE2\x80"},
        {"multi-byte white space at the very end", "x\xE2\x80\xAF", "x"},
    };
    for (const Case& c : cases) EXPECT_EQ(LocalizationRow::Trim(c.in), c.out) << c.name;
}

TEST(LocalizationRow, KeepsTrimmedCellsInColumnOrder) {
    // Trimming happens in the constructor, so the fields and every lookup already see the clean
    // text.
    LocalizationRow row("ROW_NAME", " en ", "fr\n", "de", "it", "zh", "ja", "ko", "tr", "es", "pt", "ru", "nl", "da",
                        "sv", "nb", "\u00A0fi");
    EXPECT_EQ(row.EN, "en");
    EXPECT_EQ(row.FR, "fr");
    EXPECT_EQ(row.FI, "fi");
    EXPECT_EQ(row.Length(), 16);
    // Indexing counts language cells from 0 and leaves out the row name, so 1 is FR.
    EXPECT_EQ(row[1], "fr");
}

TEST(LocalizationRow, FindsCellsByExactCodeOrIndexAndAnswersEmptyOtherwise) {
    LocalizationRow row = MakeRow("t-");
    for (int i = 0; i < 16; ++i) {
        std::string code(LocalizationRow::CODES[static_cast<std::size_t>(i)]);
        EXPECT_EQ(row.GetStringData(code), "t-" + code);
        EXPECT_EQ(row.GetStringDataByIndex(i), "t-" + code);
    }
    // Codes match by exact case and length, without trimming; a miss gives an empty string and not
    // an error.
    for (const char* code : {"en", "En", "", "EN ", "XX"}) EXPECT_EQ(row.GetStringData(code), "") << code;
    // 16 is the first index past the last column, FI at 15.
    for (int index : {-1, 16, 1000}) EXPECT_EQ(row.GetStringDataByIndex(index), "") << index;
}

TEST(LocalizationRow, ToStringListsEveryColumn) {
    // With an empty prefix each cell equals its code, so the expected text shows the column order
    // directly. Every column is followed by a blank, the last one too.
    LocalizationRow row = MakeRow("");
    EXPECT_EQ(row.ToString(),
              "{EN : EN} {FR : FR} {DE : DE} {IT : IT} {ZH : ZH} {JA : JA} {KO : KO} {TR : TR} {ES : ES} {PT : PT} "
              "{RU : RU} {NL : NL} {DA : DA} {SV : SV} {NB : NB} {FI : FI} ");
}

TEST(LocalizationLookup, InstanceIsOneTable) {
    // Compares addresses, so two equal copies would fail.
    EXPECT_EQ(&Localization::Instance(), &Localization::Instance());
}

TEST(LocalizationLookup, ByIdAndByNameFindTheSameRow) {
    const Localization& table = Localization::Instance();
    // Lives through all the lookups below, so the final check proves that none of them logged an
    // error.
    ErrorLog log;
    const LocalizationRow* byId = table.GetRow(Id::ID_LOADING);
    ASSERT_NE(byId, nullptr);
    // Pointer equality asks for the very same row object, whichever overload finds it. The literal
    // 6 also ties the enumerator to its position.
    EXPECT_EQ(byId, table.GetRow(6));
    EXPECT_EQ(byId, table.GetRow("ID_LOADING"));
    EXPECT_EQ(byId, table.GetGenRow(Id::ID_LOADING));
    EXPECT_EQ(byId, table.GetGenRow("ID_LOADING"));
    EXPECT_EQ(table.GetRow(0), table.GetRow("HEADER_CODE"));
    EXPECT_EQ(table.GetRow(558), table.GetRow("ID_VIP_INACTIVE"));
    EXPECT_EQ(table.GetGenRow(Id::ID_LOADING)->GetStringData("EN"), "Loading");
    EXPECT_TRUE(log.lines.empty());
}

TEST(LocalizationLookup, UnknownNameLogsAndGivesNoRow) {
    const Localization& table = Localization::Instance();
    // Wrong case, an unknown name, an empty one and a leading blank: names are neither case-folded
    // nor trimmed before the search.
    for (const char* name : {"id_loading", "ID_NOPE", "", " ID_LOADING"}) {
        // A fresh collector per name starts the count at zero again.
        ErrorLog log;
        EXPECT_EQ(table.GetRow(name), nullptr) << name;
        EXPECT_FALSE(table.ParseRowId(name).has_value()) << name;
        // GetRow and ParseRowId have both run by now, yet one line is expected: GetRow reports the
        // miss, while ParseRowId only returns an empty optional.
        ASSERT_EQ(log.lines.size(), 1u) << name;
        EXPECT_EQ(log.lines[0], std::string(name) + " is not a member of the rowIds enumeration.");
    }
    ErrorLog log;
    EXPECT_EQ(table.GetGenRow("ID_NOPE"), nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(LocalizationLookup, PositionOutsideTheTableLogsAndGivesNoRow) {
    const Localization& table = Localization::Instance();
    // The table has 568 rows, so 567 is the last valid position and 568 the first one outside.
    for (int id : {-1, 568, 100000}) {
        ErrorLog log;
        EXPECT_EQ(table.GetRow(id), nullptr) << id;
        EXPECT_EQ(table.GetRow(static_cast<Id>(id)), nullptr) << id;
        EXPECT_EQ(table.GetGenRow(id), nullptr) << id;
        // One line for each of the three calls, so none of them is silent and none reports the
        // same miss twice.
        EXPECT_EQ(log.lines.size(), 3u) << id;
    }
}
