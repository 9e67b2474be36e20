// The level-number mapping, the configuration rows and the loading of the level tables.
#include <gtest/gtest.h>

#include <set>

#include "LevelDataFixture.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"

namespace leveldata_test {
namespace {

class GlobalDataTest : public LevelDataTest {
protected:
    void SetUp() override {
        UseTestAssets();
        GlobalData::LoadLevelData(false);
        ASSERT_TRUE(GlobalData::DataLoaded);
    }
};

struct MappingCase {
    int level;
    bool secondAttack;
    int folded;     // GetMaxSupportedLevel
    int reporting;  // GetReportingLevel
    int board;      // GetCurrentLevelMapped(secondAttack)
    int row;        // the Level of GetLevelConfig(level)
};

TEST_F(GlobalDataTest, LevelNumberMapping) {
    const MappingCase cases[] = {
        {1, false, 1, 1, 1, 1},
        {4000, false, 4000, 4000, 4000, 4000},
        {4001, false, 4001, 4001, 1200, 1200},        // reuses designed level 1200
        {4500, false, 4500, 4500, 1200, 1200},
        {10000, false, 10000, 10000, 4000, 4000},
        {10001, false, 2001, 2001, 2001, 2001},       // folds into 2000 .. 9999
        {17999, false, 9999, 9999, 2001, 2001},
        {18000, false, 2000, 2000, 2000, 2000},       // (18000 - 10000) mod 8000 + 2000
        {18001, false, 2001, 2001, 2001, 2001},
        {300, true, 300, 10300, 10300, 300},          // a witch level's second attack
        {10300, true, 2300, 12300, 12300, 0},         // folded 2300 has no row here
    };
    for (const MappingCase& c : cases) {
        SCOPED_TRACE(c.level);
        GlobalData::SetCurrentLevel(c.level);
        EXPECT_EQ(GlobalData::GetMaxSupportedLevel(), c.folded);
        EXPECT_EQ(GlobalData::GetMaxSupportedLevel(c.level), c.folded);
        EXPECT_EQ(GlobalData::GetReportingLevel(c.secondAttack), c.reporting);
        EXPECT_EQ(GlobalData::GetCurrentLevelMapped(c.secondAttack), c.board);
        auto row = GlobalData::GetLevelConfig(c.level);
        EXPECT_EQ(row ? row->Level : 0, c.row);
    }
}

TEST_F(GlobalDataTest, MappingByLevelNumberDoesNotFold) {
    EXPECT_EQ(GlobalData::GetCurrentLevelMapped(57), 57);
    EXPECT_EQ(GlobalData::GetCurrentLevelMapped(4500), 1200);
    EXPECT_EQ(GlobalData::GetCurrentLevelMapped(10300), 600);  // row 10300 read as it stands
}

TEST_F(GlobalDataTest, BonusLevelPlaysTheFixedBoardAndIsNoMapLevel) {
    GlobalData::SetCurrentLevel(57);
    EXPECT_TRUE(GlobalData::IsValidLevel());
    BonusLevelManager::IsBonusLevelActive = true;
    GlobalData::SetCurrentLevel(GlobalData::BONUS_BOARD_LEVEL);
    EXPECT_TRUE(GlobalData::IsBonusLevel());
    EXPECT_EQ(GlobalData::GetCurrentLevel(), 0);
    EXPECT_FALSE(GlobalData::IsValidLevel());
    EXPECT_EQ(GlobalData::level, 100002);
    BonusLevelManager::IsBonusLevelActive = false;
    GlobalData::SetCurrentLevel(20000);
    EXPECT_TRUE(GlobalData::IsValidLevel());
    GlobalData::SetCurrentLevel(20001);
    EXPECT_FALSE(GlobalData::IsValidLevel());
}

TEST_F(GlobalDataTest, RandomBonusLevelIdsCoverTheFourNumbers) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(GlobalData::GetRandomBonusLevelId());
    EXPECT_EQ(seen, (std::set<int>{100001, 100002, 100003, 100004}));
}

TEST_F(GlobalDataTest, MissingRowsGiveNoneAndALogLine) {
    log.Clear();
    EXPECT_FALSE(GlobalData::GetLevelConfig(3));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Config not found for level: 3"), 1);
    // Level 4600 reuses 3999, which has no row: it cannot be judged by anything.
    Rows({{4600, 1, 30, 3999, 0, 0}});
    EXPECT_FALSE(GlobalData::GetLevelConfig(4600));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Config not found for level: 3999 (reused by level 4600)"), 1);
    // A reused level's board without its row.
    EXPECT_EQ(GlobalData::GetCurrentLevelMapped(5000), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Config not found for level: 5000"), 1);
    EXPECT_FALSE(GlobalData::GetLevelConfig(0));
    EXPECT_FALSE(GlobalData::GetLevelConfig(-5));
}

TEST_F(GlobalDataTest, TablesAreReadFromTheConfiguredColumns) {
    auto row = GlobalData::GetLevelConfig(2);
    ASSERT_TRUE(row);
    EXPECT_EQ(*row, (GlobalData::LevelConfigData{2, 2, 25, 50, 90, 120}));
    EXPECT_EQ(row->ToString(),
              "[LevelConfigData: Level=2, SquirrelBirds=2, Balls=25, StarOneScore=50, StarTwoScore=90, StarThreeScore=120]");
    ASSERT_EQ(GlobalData::PointReward.Rows(), 3);
    EXPECT_EQ(GlobalData::PointReward(2, 3), 120);
}

TEST_F(GlobalDataTest, LaterRowsReplaceEarlierOnesAndRefreshesNeverRemoveRows) {
    FileData table = MyUtilities::ParseFileData("0,5,1,10,1,2,3\n1,5,2,20,4,5,6\n2,0,1,1,1,1,1\n3,-1,1,1,1,1,1\n", 7);
    GlobalData::StoreConfigRows(table.Data);
    EXPECT_EQ(GlobalData::GetLevelConfig(5)->Balls, 20);
    EXPECT_EQ(GlobalData::LevelConfigDataMap.count(0), 0u);
    EXPECT_EQ(GlobalData::LevelConfigDataMap.count(-1), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "has no level number"), 2);

    const size_t before = GlobalData::LevelConfigDataMap.size();
    GlobalData::LoadLevelData(false);  // already loaded: nothing happens
    EXPECT_EQ(GlobalData::LevelConfigDataMap.size(), before);
    GlobalData::LoadLevelData(true);
    EXPECT_EQ(GlobalData::LevelConfigDataMap.size(), before);
    EXPECT_EQ(GlobalData::GetLevelConfig(5)->Balls, 20);  // not in the table: kept
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Loading Levels Data"), 3);
}

TEST_F(GlobalDataTest, DragonAndWitchLevels) {
    EXPECT_FALSE(GlobalData::IsDragonLevel(40));  // no unlock tables yet
    UnlockManager::Instance()->Initialize();
    EXPECT_TRUE(GlobalData::IsDragonLevel(40));
    EXPECT_FALSE(GlobalData::IsDragonLevel(41));
    GlobalData::SetCurrentLevel(20000);
    EXPECT_TRUE(GlobalData::IsDragonLevel());
    EXPECT_TRUE(GlobalData::IsDragonWitchLevel());
    EXPECT_TRUE(GlobalData::IsDragonWitchLevel(300));
    EXPECT_FALSE(GlobalData::IsDragonWitchLevel(320));
}

}  // namespace
}  // namespace leveldata_test
