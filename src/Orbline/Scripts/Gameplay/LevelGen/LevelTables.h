#pragma once
// The packaged tables around the board files: the level configuration (rows for levels 1 .. 10000, the witch
// levels' second attacks 10100 .. 20000), the score table and the map's treasure boxes, as text in the formats the
// game reads.
//
// Levels 4001 .. 10000 replay designed levels: each names in its one-star column a design of its own sort (a
// witch level replays a witch design, a dragon level a dragon design, any other level another), drawn from
// levels 1001 .. 4000 by a stride through each sort's designs, so that neighbouring levels replay designs far
// apart. A witch level above 4000 plays the second attack of the design its first attack replays.
#include <array>
#include <string>
#include <vector>

struct LevelRow {
    int level = 0;
    int birds = 0;
    int balls = 0;
    std::array<int, 3> stars{};
};

class LevelTables {
public:
    static constexpr int VERSION = 1;
    static constexpr int FIRST_REPLAYED_LEVEL = 4001;
    static constexpr int LAST_PLAIN_LEVEL = 10000;
    static constexpr int LAST_MAP_LEVEL = 20000;
    /// Levels 4001 .. 10000 replay designs from here on.
    static constexpr int FIRST_REPLAYED_DESIGN = 1001;
    /// A treasure box stands every this many levels, late in each region: a box hides its level's number and
    /// announcement, so it keeps clear of the unlock, new-bubble, dragon and gate levels.
    static constexpr int BOX_GAP = 20;
    static constexpr int BOX_OFFSET = 17;

    /// The design a level of 4001 .. 10000 replays; the level itself up to 4000.
    static int ReplayedDesign(int level);
    /// The row a second attack above 4000 (row 14100 .. 20000) names: the second attack of the replayed design.
    static int ReplayedSecondAttack(int row);

    /// The configuration table from the designed rows (levels 1 .. 4000 and 10100 .. 14000).
    static std::string LevelConfig(const std::vector<LevelRow>& designed);
    static std::vector<std::array<int, 4>> ScoreRules();
    static std::string ScoreRulesText();
    static std::string AchievementBoxes();
};
