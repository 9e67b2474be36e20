// The text-table reader: version lines, separators, cells that are no integers, lines of the wrong length.
#include <gtest/gtest.h>

#include "LevelDataFixture.h"
#include "Orbline/Scripts/Utilities/MyUtilities.h"

namespace leveldata_test {
namespace {

class TableParserTest : public LevelDataTest {};

struct VersionCase {
    const char* text;
    int version;
    bool invalid;
    int rows;
};

TEST_F(TableParserTest, VersionLineForms) {
    const VersionCase cases[] = {
        {"3,4\n1,2\n", 0, false, 2},               // no version line: every line is data
        {"VERSION 5\n1,2\n", 5, false, 1},         // capitals and a space
        {"version,5\n1,2\n", 5, false, 1},         // lower case and a comma
        {"Version\t\t-3\n1,2\n", -3, false, 1},    // tabs, a sign
        {"version\n1,2\n", 0, true, 1},            // the word alone: invalid, and still no data row
        {"version 5 6\n1,2\n", 0, true, 1},        // two numbers
        {"version,abc\n1,2\n", 0, true, 1},        // no integer
        {"\n\nversion 7\r\n1,2\r\n", 7, false, 1}, // empty lines before it do not count
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.text);
        log.Clear();
        FileData data = MyUtilities::ParseFileData(c.text, 2);
        EXPECT_EQ(data.Version, c.version);
        EXPECT_EQ(data.VersionInvalid, c.invalid);
        EXPECT_EQ(data.Data.Rows(), c.rows);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "Invalid Version: "), c.invalid ? 1 : 0);
        EXPECT_EQ(data.Data(data.Data.Rows() - 1, 1), 2);
    }
}

TEST_F(TableParserTest, SeparatorRunsCountAsOne) {
    const char* forms[] = {"1,2", "1 2", "1,,2", "1, \t ,2", " ,1\t2, ", "1  ,  2,"};
    for (const char* line : forms) {
        SCOPED_TRACE(line);
        log.Clear();
        FileData data = MyUtilities::ParseFileData(line, 2);
        ASSERT_EQ(data.Data.Rows(), 1);
        EXPECT_EQ(data.Data(0, 0), 1);
        EXPECT_EQ(data.Data(0, 1), 2);
        EXPECT_TRUE(data.IsComplete());
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    }
}

TEST_F(TableParserTest, CellsThatAreNoIntegerReadAsMinusOneWithoutAWarning) {
    FileData data = MyUtilities::ParseFileData("x 3\n+4 -5\n1.5 99999999999\n--1 7a\n", 2);
    ASSERT_EQ(data.Data.Rows(), 4);
    EXPECT_EQ(data.Data(0, 0), -1);
    EXPECT_EQ(data.Data(0, 1), 3);
    EXPECT_EQ(data.Data(1, 0), 4);
    EXPECT_EQ(data.Data(1, 1), -5);
    EXPECT_EQ(data.Data(2, 0), -1);  // no decimals
    EXPECT_EQ(data.Data(2, 1), -1);  // beyond int
    EXPECT_EQ(data.Data(3, 0), -1);
    EXPECT_EQ(data.Data(3, 1), -1);
    EXPECT_EQ(data.InvalidCells, 5);
    EXPECT_EQ(data.InvalidLines, 0);
    EXPECT_FALSE(data.IsComplete());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(TableParserTest, ShortAndLongLinesAreWarnedAndReadAsFarAsTheyGo) {
    MyUtilities::fname = "MapData/sample";
    FileData data = MyUtilities::ParseFileData("1,2,3\n4\n5,6,7,8\n", 3);
    ASSERT_EQ(data.Data.Rows(), 3);
    EXPECT_EQ(data.Data(1, 0), 4);
    EXPECT_EQ(data.Data(1, 1), 0);  // missing cells stay 0
    EXPECT_EQ(data.Data(1, 2), 0);
    EXPECT_EQ(data.Data(2, 2), 7);  // the fourth piece is dropped
    EXPECT_EQ(data.InvalidLines, 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "MapData/sample : Invalid csv[2] has = 1 instead of 3 columns : 4"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "MapData/sample : Invalid csv[3] has = 4 instead of 3 columns : 5,6,7,8"),
              1);
}

TEST_F(TableParserTest, LineEndsAndEmptyLines) {
    // CR, LF and CR LF each end a line; empty lines and lines of separators only are skipped but still counted.
    FileData data = MyUtilities::ParseFileData("version 2\r\n\r\n1 1\r2 2\n , \n\n3 3", 2);
    ASSERT_EQ(data.Data.Rows(), 3);
    EXPECT_EQ(data.Version, 2);
    EXPECT_EQ(data.Data(2, 0), 3);
    EXPECT_EQ(data.LineOf(0), 3);
    EXPECT_EQ(data.LineOf(1), 4);
    EXPECT_EQ(data.LineOf(2), 7);
    EXPECT_TRUE(data.IsComplete());
}

TEST_F(TableParserTest, ByteOrderMarkDoesNotHideTheVersionLine) {
    FileData data = MyUtilities::ParseFileData("\xEF\xBB\xBFversion,9\n1,2\n", 2);
    EXPECT_EQ(data.Version, 9);
    EXPECT_EQ(data.Data.Rows(), 1);
    EXPECT_TRUE(data.IsComplete());
}

TEST_F(TableParserTest, EmptyTextGivesAnEmptyTable) {
    FileData data = MyUtilities::ParseFileData("", 7);
    EXPECT_EQ(data.Version, 0);
    EXPECT_TRUE(data.Data.Empty());
    EXPECT_TRUE(data.IsComplete());
}

TEST_F(TableParserTest, ParseFileNamesTheResourceAndAMissingOneGivesNoRows) {
    UseTestAssets();
    FileData data = MyUtilities::ParseFile("MapData/config_level_data_short", 21);
    EXPECT_EQ(MyUtilities::fname, "MapData/config_level_data_short");
    EXPECT_GT(data.Data.Rows(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "MapData/config_level_data_short : Invalid csv[1]"), 1);

    FileData missing = MyUtilities::ParseFile("MapData/no_such_table", 7);
    EXPECT_TRUE(missing.Data.Empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "MapData/no_such_table"), 1);
}

}  // namespace
}  // namespace leveldata_test
