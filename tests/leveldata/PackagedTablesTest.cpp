// The tables shipped with the game load at start-up, read cleanly and agree with each other.
#include <gtest/gtest.h>

#include "LevelDataFixture.h"
#include "Orbline/Scripts/Gameplay/MapData.h"
#include "Orbline/Scripts/Utilities/LevelsConfigDownloader.h"
#include "Orbline/Scripts/Utilities/ZorvMapAchievementReader.h"

namespace leveldata_test {
namespace {

class PackagedTablesTest : public LevelDataTest {};

TEST_F(PackagedTablesTest, LevelTablesLoadAndEveryConfiguredLevelHasAReadableBoard) {
    GlobalData::LoadLevelData(false);
    ASSERT_TRUE(GlobalData::DataLoaded);
    ASSERT_FALSE(GlobalData::LevelConfigDataMap.empty());
    EXPECT_EQ(GlobalData::PointReward.Rows(), GlobalData::POINT_REWARD_ROWS);
    EXPECT_EQ(GlobalData::PointReward.Columns(), GlobalData::POINT_REWARD_COLUMNS);
    EXPECT_GT(LevelsConfigDownloader::Instance()->levelConfigVersion, 0);
    for (const auto& [level, row] : GlobalData::LevelConfigDataMap) {
        SCOPED_TRACE(level);
        // Rows past the designed levels replay a designed board; the level-content tests check those.
        if (!(level <= GlobalData::LAST_DESIGNED_LEVEL || (level > 10000 && level <= 14000))) continue;
        MapData map;
        ASSERT_TRUE(map.LoadData(level));
        int birds = 0;
        for (const auto& [x, y, code] : map.BubbleData) birds += code % 100 == 1 && code / 100 >= 1 && code / 100 <= 9;
        EXPECT_EQ(birds, row.SquirrelBirds);
        EXPECT_GT(row.Balls, 0);
        EXPECT_LT(row.StarOneScore, row.StarTwoScore);
        EXPECT_LT(row.StarTwoScore, row.StarThreeScore);
    }
    MapData bonus;
    EXPECT_TRUE(bonus.LoadData(GlobalData::BONUS_BOARD_LEVEL));
    // Nothing in the packaged tables is malformed.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Invalid csv"), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "is read as empty"), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Config not found"), 0);
}

TEST_F(PackagedTablesTest, TreasureBoxTableReads) {
    std::vector<ZorvMapAchievement> boxes = ZorvMapAchievementReader::ReadAchievementsFromFile();
    ASSERT_FALSE(boxes.empty());
    for (const ZorvMapAchievement& box : boxes) {
        EXPECT_GT(box.Level, 0);
        EXPECT_FALSE(box.OpeningAnim.empty());
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(TreasureBoxTable, LinesAndSeparators) {
    LogLines log;
    const char* text =
        "5,Locked,Unlocked,Opening,5,10,15\n"          // the first line is the header, whatever it holds
        "\r\n7,Locked,Unlocked,Opening,5,10,15\r\n"
        "7 Locked Unlocked Opening 5 10 15\n"
        "7, Locked, Unlocked, Opening, 5, 10, 15\r"
        "8,Locked,Unlocked,Opening,5,10\n"              // six values: skipped
        "9,Locked,Unlocked,Opening,5,ten,15\n"          // not a whole number: skipped
        "10,A,B,C,1,2,3\n";                             // the boxes after a bad line still count
    std::vector<ZorvMapAchievement> boxes = ZorvMapAchievementReader::ReadAchievements(text);
    ASSERT_EQ(boxes.size(), 4u);
    const ZorvMapAchievement seven{7, "Locked", "Unlocked", "Opening", {5, 10, 15}};
    EXPECT_EQ(boxes[0], seven);
    EXPECT_EQ(boxes[1], seven);
    EXPECT_EQ(boxes[2], seven);
    EXPECT_EQ(boxes[3].Level, 10);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Game has 7 map achievements "), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

}  // namespace
}  // namespace leveldata_test
