// What the generator settles over the whole map once every design is built: the designs levels above 4000 replay,
// the shots smoothed against both neighbours, and a witch level's stars from both of its attacks.
#include <gtest/gtest.h>

#include <cmath>

#include "Orbline/Scripts/Gameplay/LevelGen/LevelBuilder.h"
#include "Orbline/Scripts/Gameplay/LevelGen/LevelCurve.h"
#include "Orbline/Scripts/Gameplay/LevelGen/LevelTables.h"

namespace levelcontent_test {
namespace {

/// Designed rows whose difficulty rises slowly with a climb to every 20th level, as the curve plans them.
std::vector<LevelRow> DesignedRows() {
    std::vector<LevelRow> rows;
    for (int level = 1; level <= LevelCurve::LAST_DESIGNED_LEVEL; ++level) {
        const double d = std::log(1.0 + level / 40.0) / std::log(101.0) + 0.006 * ((level - 1) % 20) +
                         (level % 20 == 0 ? 0.06 : 0.0);
        rows.push_back({level, 1, 20, {10, 20, 30}, d});
    }
    return rows;
}

double Mean(const std::vector<double>& v) {
    double sum = 0.0;
    for (double x : v) sum += x;
    return sum / static_cast<double>(v.size());
}

TEST(ReplayedDesigns, HoldTheCurvesTopAsSmoothlyAsTheLastDesignedThousand) {
    const std::vector<LevelRow> rows = DesignedRows();
    const std::vector<int> replays = LevelTables::ChooseReplays(rows);
    ASSERT_EQ(replays.size(), static_cast<size_t>(LevelTables::LAST_PLAIN_LEVEL + 1));
    auto difficulty = [&](int level) { return rows[static_cast<size_t>(replays[static_cast<size_t>(level)] - 1)].difficulty; };
    std::vector<double> top;
    std::vector<double> topJumps;
    std::vector<double> replayed;
    std::vector<double> replayedJumps;
    for (int level = 3001; level <= 4000; ++level) {
        top.push_back(difficulty(level));
        topJumps.push_back(std::abs(difficulty(level) - difficulty(level - 1)));
    }
    for (int level = 4001; level <= LevelTables::LAST_PLAIN_LEVEL; ++level) {
        SCOPED_TRACE(level);
        const int design = replays[static_cast<size_t>(level)];
        ASSERT_GE(design, LevelTables::FIRST_REPLAYED_DESIGN);
        ASSERT_LE(design, LevelCurve::LAST_DESIGNED_LEVEL);
        EXPECT_EQ(level % 100 == 0, design % 100 == 0);
        EXPECT_EQ(level % 20 == 0, design % 20 == 0);
        EXPECT_GE(std::abs(design - replays[static_cast<size_t>(level - 1)]), LevelTables::MIN_APART);
        replayed.push_back(difficulty(level));
        replayedJumps.push_back(std::abs(difficulty(level) - difficulty(level - 1)));
    }
    EXPECT_NEAR(Mean(replayed), Mean(top), 0.02);
    EXPECT_LT(Mean(replayedJumps), 1.3 * Mean(topJumps));
    // The same rows choose the same replays.
    EXPECT_EQ(LevelTables::ChooseReplays(rows), replays);
}

/// A calibrated level whose ten games were all won with `budget` shots, `shots` fired and `score` points.
BuiltLevel Calibrated(int level, int budget, int balls, int score = 500) {
    BuiltLevel l;
    l.plan.level = level;
    l.plan.design = level;
    l.plan.dragon = level % 20 == 0;
    l.plan.witch = level % 100 == 0;
    l.games.resize(LevelBuilder::GAMES);
    for (LevelGame& g : l.games) {
        g.won = true;
        g.budget = budget;
        g.shotsFired = budget;
        g.score = score;
    }
    l.medianBudget = budget;
    LevelBuilder::SetBalls(l, balls);
    return l;
}

struct SmoothCase {
    const char* name;
    int level;
    int balls;      ///< the middle level's shots as drawn (its neighbours: 15 for 10 used)
    bool changes;
    /// Shots the middle level's free boost brings.
    int freeShots = 0;
};

class SmoothShots : public ::testing::TestWithParam<SmoothCase> {};

TEST_P(SmoothShots, OnlyAPlainLevelStandingOutFromBothNeighboursIsBroughtToThem) {
    const SmoothCase& c = GetParam();
    BuiltLevel before = Calibrated(c.level - 1, 10, 15);
    BuiltLevel level = Calibrated(c.level, 10, c.balls);
    level.freeShots = c.freeShots;
    BuiltLevel after = Calibrated(c.level + 1, 10, 15);
    std::vector<BuiltLevel*> three{&before, &level, &after};
    const std::vector<int> changed = LevelBuilder::SmoothShots(three, {21, 41, 61});
    EXPECT_EQ(!changed.empty(), c.changes);
    EXPECT_EQ(level.balls, c.changes ? 15 - c.freeShots : c.balls);
    EXPECT_EQ(before.balls, 15);
    EXPECT_EQ(after.balls, 15);
    EXPECT_EQ(level.wins, LevelBuilder::GAMES);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SmoothShots,
    ::testing::Values(SmoothCase{"FarTooTight", 55, 11, true}, SmoothCase{"FarTooGenerous", 55, 25, true},
                      SmoothCase{"CloseEnough", 55, 13, false}, SmoothCase{"DragonLevel", 60, 11, false},
                      SmoothCase{"GateLevel", 41, 11, false},
                      // Ten shots and the plus-balls boost's five are as many as the neighbours'.
                      SmoothCase{"FreeBoostShotsCount", 55, 10, false, 5},
                      SmoothCase{"FreeBoostShotsMakeItTooGenerous", 55, 15, true, 5}),
    [](const ::testing::TestParamInfo<SmoothCase>& info) { return std::string(info.param.name); });

TEST(WitchStars, JudgeTheScoreOfBothAttacksTogether) {
    // Both attacks won in every game: 600 points in the first, 400 and the victory's in the second.
    BuiltLevel first = Calibrated(300, 10, 15, 600);
    BuiltLevel second = Calibrated(300, 8, 12, 400);
    second.plan.secondAttack = true;
    const std::array<int, 3> alone = first.stars;
    ASSERT_TRUE(LevelBuilder::FinishWitchLevel(first, second));
    const int combined = 600 + LevelBuilder::FinalScore(second.games[0], second.balls);
    EXPECT_EQ(first.stars[2], static_cast<int>(std::lround(combined / 10.0)) * 10);
    EXPECT_GT(first.stars[2], alone[2]);
    EXPECT_LT(first.stars[0], first.stars[1]);
    // Without a pair of won games the stars stay.
    for (LevelGame& g : second.games) g.won = false;
    BuiltLevel again = Calibrated(300, 10, 15, 600);
    EXPECT_FALSE(LevelBuilder::FinishWitchLevel(again, second));
    EXPECT_EQ(again.stars, alone);
}

}  // namespace
}  // namespace levelcontent_test
