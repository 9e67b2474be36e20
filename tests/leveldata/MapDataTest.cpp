// The board reader: row parity, the order of the bubbles, cells that would make a bubble without a look.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "LevelDataFixture.h"
#include "Orbline/Scripts/Gameplay/MapData.h"

namespace leveldata_test {
namespace {

using Entries = std::vector<std::array<int, 3>>;

class MapDataTest : public LevelDataTest {};

// One board line of 21 cells with the given {column, code} pairs.
std::string Line(std::initializer_list<std::pair<int, int>> cells) {
    std::array<int, 21> row{};
    for (auto [column, code] : cells) row[static_cast<size_t>(column)] = code;
    std::string text;
    for (int v : row) text += (text.empty() ? "" : ",") + std::to_string(v);
    return text + "\n";
}

TEST_F(MapDataTest, BubblesRunFromTheCeilingDownAndLeftToRight) {
    UseTestAssets();
    MapData map;
    ASSERT_TRUE(map.LoadData("MapData/config_level_data_order"));
    EXPECT_EQ(map.MapSizeY, 3);
    EXPECT_FALSE(map.isStartWithLeft);
    // Ceiling (last line, shifted), then the full row, then the lowest (first line, shifted).
    EXPECT_EQ(map.BubbleData, (Entries{{0, 0, 6}, {1, 0, 7}, {0, -1, 3}, {5, -1, 4}, {10, -1, 5}, {0, -2, 1}, {9, -2, 2}}));
}

TEST_F(MapDataTest, LoadByLevelNumberReadsTheNumberedBoardFile) {
    UseTestAssets();
    MapData byNumber;
    ASSERT_TRUE(byNumber.LoadData(7));
    MapData byName;
    ASSERT_TRUE(byName.LoadData("MapData/config_level_data_7"));
    EXPECT_EQ(byNumber.BubbleData, byName.BubbleData);
    EXPECT_EQ(MyUtilities::fname, "MapData/config_level_data_7");
}

struct ParityCase {
    const char* what;
    std::string firstLine;
    bool isStartWithLeft;
};

TEST_F(MapDataTest, ParityFlagFromTheFirstLine) {
    const ParityCase cases[] = {
        {"rightmost filled cell in column 18", Line({{18, 1}}), true},
        {"rightmost filled cell in column 19", Line({{19, 1}}), false},
        {"rightmost filled cell in column 16, another in 3", Line({{16, 2}, {3, 1}}), true},
        {"rightmost filled cell in column 1", Line({{1, 1}}), false},
        {"column 20 filled", Line({{20, 1}, {18, 1}}), false},
        {"first line empty", Line({}), false},
    };
    for (const ParityCase& c : cases) {
        SCOPED_TRACE(c.what);
        MapData map;
        ASSERT_TRUE(map.LoadFromText(c.firstLine + Line({{19, 3}}) + Line({{20, 4}}), "parity"));
        EXPECT_EQ(map.isStartWithLeft, c.isStartWithLeft);
    }
}

TEST_F(MapDataTest, ParityDecidesWhichColumnsARowReads) {
    // Flag true: odd rows are shifted. Three lines: y = -2 full, y = -1 shifted, y = 0 full.
    MapData map;
    ASSERT_TRUE(map.LoadFromText(Line({{18, 1}}) + Line({{19, 2}, {18, 9}}) + Line({{20, 3}, {19, 9}}), "rows"));
    ASSERT_TRUE(map.isStartWithLeft);
    EXPECT_EQ(map.BubbleData, (Entries{{0, 0, 3}, {0, -1, 2}, {1, -2, 1}}));
    // Two's-complement parity: -1 is odd, -2 even.
    EXPECT_TRUE(MapData::IsShiftedRow(-1, true));
    EXPECT_FALSE(MapData::IsShiftedRow(-2, true));
    EXPECT_TRUE(MapData::IsShiftedRow(0, false));
    EXPECT_FALSE(MapData::IsShiftedRow(-3, false));
}

TEST_F(MapDataTest, CellsWithoutABubbleLookAreEmptyAndLoggedWithFileAndLine) {
    UseTestAssets();
    MapData map;
    ASSERT_TRUE(map.LoadData("MapData/config_level_data_bad"));
    EXPECT_EQ(map.BubbleData, (Entries{{0, 0, 5}, {2, -1, 4}, {0, -2, 1}}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "MapData/config_level_data_bad:3: column 20 is not an integer"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "MapData/config_level_data_bad:3: column 18 holds 25"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "MapData/config_level_data_bad:4: column 17 holds 200"), 1);
}

TEST_F(MapDataTest, WhichCodesHaveABubbleLook) {
    const std::pair<int, bool> cases[] = {
        {1, true},     {10, true},    {11, true},    {13, true},    {18, true},     {19, true},   {24, true},
        {25, false},   {100, false},  {0, false},    {-1, false},   {-7, false},    {101, true},  {901, true},
        {1001, true},  {1101, false}, {202, true},   {1003, true},  {104, true},    {1304, true}, {2004, false},
        {200, false},  {211, true},   {1012, true},  {1113, false}, {105, true},    {2105, false}, {3001, true},
        {3010, true},  {3000, false}, {3011, false}, {3101, false},
    };
    for (auto [code, look] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(MapData::HasBubbleLook(code), look);
    }
}

TEST_F(MapDataTest, MissingOrEmptyBoardGivesAnEmptyMap) {
    UseTestAssets();
    MapData map;
    map.MapSizeY = 4;
    map.isStartWithLeft = true;
    map.BubbleData.push_back({1, 1, 1});
    EXPECT_FALSE(map.LoadData(99999));
    EXPECT_EQ(map.MapSizeY, 0);
    EXPECT_FALSE(map.isStartWithLeft);
    EXPECT_TRUE(map.BubbleData.empty());
    EXPECT_FALSE(map.LoadFromText("version 3\n\n", "empty"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "the board file empty has no rows"), 1);
}

TEST_F(MapDataTest, EndlessMapIsEmpty) {
    MapData map;
    ASSERT_TRUE(map.LoadFromText(Line({{18, 1}}), "one"));
    map.LoadEndlessMapData();
    EXPECT_EQ(map.MapSizeY, 0);
    EXPECT_FALSE(map.isStartWithLeft);
    EXPECT_TRUE(map.BubbleData.empty());
}

}  // namespace
}  // namespace leveldata_test
