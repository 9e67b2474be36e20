#pragma once
// The packaged tables around the board files: the level configuration (rows for levels 1 .. 10000, the witch
// levels' second attacks 10100 .. 20000), the score table and the map's treasure boxes, as text in the formats the
// game reads.
//
// Levels 4001 .. 10000 replay designed levels: each names in its one-star column a design of its own sort (a
// witch level replays a witch design, a dragon level a dragon design, any other level another) among levels
// 1001 .. 4000, chosen so that the curve holds at its top: each thousand above 4000 follows the difficulties of
// levels 3001 .. 4000 (their climbs to the dragons and the breathers after them), each level taking the design
// closest to its mark, at least 20 designs apart from its neighbour's, not one played within the last 200 levels,
// and the less used first. A witch level above 4000 plays the second attack of the design its first attack
// replays. (Above 10000 the game folds the levels back onto rows 2000 .. 9999.)
#include <array>
#include <string>
#include <vector>

struct LevelRow {
    int level = 0;
    int birds = 0;
    int balls = 0;
    std::array<int, 3> stars{};
    /// The design's planned difficulty (it chooses the replays).
    double difficulty = 0.0;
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

    /// Neighbouring levels replay designs at least this far apart.
    static constexpr int MIN_APART = 20;
    /// A design is not replayed again within this many levels.
    static constexpr int RECENT = 200;
    /// The designed levels whose difficulties each replayed thousand follows.
    static constexpr int TOP_SPAN = 1000;
    /// What one more replay of a design costs against a closer difficulty.
    static constexpr double USE_COST = 0.004;

    /// The design each level of 1 .. 10000 replays (index = level; the level itself up to 4000), from the
    /// designed rows' difficulties.
    static std::vector<int> ChooseReplays(const std::vector<LevelRow>& designed);
    /// The configuration table from the designed rows (levels 1 .. 4000 and 10100 .. 14000).
    static std::string LevelConfig(const std::vector<LevelRow>& designed);
    static std::vector<std::array<int, 4>> ScoreRules();
    static std::string ScoreRulesText();
    static std::string AchievementBoxes();
};
