// A bad line of a table reaches the log escaped and cut, so that a damaged file cannot write control characters or
// a flood into the log.
#include <gtest/gtest.h>

#include <string>

#include "LevelDataFixture.h"
#include "Orbline/Scripts/Utilities/MyUtilities.h"
#include "engine/core/Log.h"

namespace leveldata_test {
namespace {

class TableParserLogTest : public LevelDataTest {};

TEST_F(TableParserLogTest, ABadLineIsLoggedEscapedAndCut) {
    MyUtilities::fname = "MapData/damaged";
    const std::string garbage = "\x1b[2J\x07" + std::string(1000, '9') + "\x01";
    FileData data = MyUtilities::ParseFileData("version \x1b\x7f\n1,2,3\n" + garbage + "\n", 3);
    EXPECT_TRUE(data.VersionInvalid);
    EXPECT_EQ(data.InvalidLines, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Invalid Version: version \\x1b\\x7f"), 1);
    const std::string cut = "columns : \\x1b[2J\\x07" + std::string(engine::Log::MAX_ESCAPED_BYTES - 5, '9') +
                            "... (806 more bytes)";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "MapData/damaged : Invalid csv[2] has = 1 instead of 3 " + cut), 1);
}

}  // namespace
}  // namespace leveldata_test
