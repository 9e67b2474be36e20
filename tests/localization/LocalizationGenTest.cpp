// The build-time table generator: a malformed table stops the build and names its line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A table has to open with exactly this line to be accepted: RowId, then the sixteen language
// codes in column order, split by single tabs. The "wrong header" and "byte-order mark" cases
// below break it on purpose.
const std::string kHeader = "RowId\tEN\tFR\tDE\tIT\tZH\tJA\tKO\tTR\tES\tPT\tRU\tNL\tDA\tSV\tNB\tFI\n";

// Puts the same cell into all sixteen columns, so Line("ID_A", "a") is "ID_A", then sixteen times
// a tab and "a", then a line feed. The cell goes in unescaped, so a test writes escapes just as
// the table file would hold them.
std::string Line(const std::string& id, const std::string& cell) {
    std::string line = id;
    for (int i = 0; i < 16; ++i) line += "\t" + cell;
    return line + "\n";
}

class LocalizationGen : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the path, so tests of this suite can run in parallel
        // processes without sharing a directory.
        dir_ = fs::temp_directory_path() /
               ("plinkory-locgen-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run that ended before TearDown may have left behind.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the generator on `table`; returns its exit status and keeps its error output.
    int Run(const std::string& table) {
        // The temporary stream closes at the end of this statement, so the whole table is on disk
        // before the generator starts. Binary mode keeps "\r\n" and the invalid bytes as given.
        std::ofstream(dir_ / "table.tsv", std::ios::binary) << table;
        const fs::path generator = fs::path(PLINKORY_BINARY_DIR) / "LocalizationGen";
        // Each path is quoted so that a temporary or build directory with spaces still works; only
        // the error stream is redirected.
        const std::string command = "\"" + generator.string() + "\" \"" + (dir_ / "table.tsv").string() + "\" \"" +
                                    (dir_ / "out").string() + "\" 2> \"" + (dir_ / "err.txt").string() + "\"";
        // The raw value of std::system is platform-dependent, so callers compare it with zero and
        // nothing else.
        int status = std::system(command.c_str());
        std::ifstream err(dir_ / "err.txt");
        std::stringstream text;
        text << err.rdbuf();
        // Replaced on each run, so a loop over several tables sees only the messages of the last
        // one.
        errors = text.str();
        return status;
    }

    // A file that can't be opened reads as an empty string, so missing output shows up as a failed
    // search in the caller.
    std::string Generated(const std::string& name) {
        std::ifstream in(dir_ / "out" / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir_;
    std::string errors;
};

}  // namespace

TEST_F(LocalizationGen, WritesEnumeratorsAndLiteralsForAWellFormedTable) {
    ASSERT_EQ(Run(kHeader + Line("HEADER_CODE", "x") + Line("ID_A", "a\\tb\\\\n\\n\u00E9?")), 0) << errors;
    // Enumerators count from 0 in table order, header rows included.
    EXPECT_EQ(Generated("LocalizationRowIds.inc").find("HEADER_CODE = 0,\nID_A = 1,\n") != std::string::npos, true);
    const std::string table = Generated("LocalizationTable.cpp");
    // Tab, literal backslash + n, line break, UTF-8 as octal bytes, and no trigraph-prone "?".
    EXPECT_NE(table.find("\"a\\tb\\\\n\\n\\303\\251\\?\""), std::string::npos) << table.substr(0, 2000);
}

TEST_F(LocalizationGen, MalformedTablesFailWithTheirLineNumber) {
    const std::string ok = Line("ID_A", "a");
    struct Case { const char* name; std::string table; const char* where; };
    const Case cases[] = {
        {"wrong header", "RowId\tEN\tFR\n" + ok, ":1: error"},
        {"byte-order mark", "\xEF\xBB\xBF" + kHeader + ok, ":1: error"},
        {"missing column", kHeader + ok + "ID_B\ta\tb\n", ":3: error"},
        {"extra column", kHeader + ok + ok.substr(0, ok.size() - 1) + "\tz\n", ":3: error"},
        {"duplicate row id", kHeader + ok + ok, ":3: error: duplicate row id ID_A"},
        {"row id not an identifier", kHeader + Line("ID-A", "a"), ":2: error"},
        {"unknown escape", kHeader + ok + Line("ID_B", "a\\x"), ":3: error"},
        {"lone backslash", kHeader + Line("ID_B", "a\\"), ":2: error"},
        {"empty cell", kHeader + ok + Line("ID_B", ""), ":3: error"},
        {"blank cell", kHeader + Line("ID_B", " \\n "), ":2: error"},
        {"windows line ending", kHeader + ok.substr(0, ok.size() - 1) + "\r\n", ":2: error"},
        {"invalid UTF-8", kHeader + ok + ok + Line("ID_C", "\xC3\x28"), ":4: error"},
        {"blank line", kHeader + ok + "\n" + Line("ID_B", "b"), ":3: error"},
        {"no rows", kHeader, "error"},
    };
    // All cases share one directory; table.tsv and err.txt are overwritten each time, and nothing
    // is asserted about the output directory.
    for (const Case& c : cases) {
        EXPECT_NE(Run(c.table), 0) << c.name;
        EXPECT_NE(errors.find(c.where), std::string::npos) << c.name << ": " << errors;
    }
}

TEST_F(LocalizationGen, MissingTableFails) {
    // Run can't be used here because it always writes table.tsv first.
    const fs::path generator = fs::path(PLINKORY_BINARY_DIR) / "LocalizationGen";
    const std::string command = "\"" + generator.string() + "\" \"" + (dir_ / "none.tsv").string() + "\" \"" +
                                (dir_ / "out").string() + "\" 2> /dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
    // SetUp left the directory empty, so this file could only come from the failed run.
    EXPECT_FALSE(fs::exists(dir_ / "out" / "LocalizationTable.cpp"));
}
