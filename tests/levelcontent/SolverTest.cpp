// The solver: the shot count a game needs, and the shipped levels won within their shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LevelContentSupport.h"
#include "Orbline/Scripts/Gameplay/LevelGen/LevelBuilder.h"
#include "Orbline/Scripts/Gameplay/LevelGen/LevelRandom.h"
#include "Orbline/Scripts/Gameplay/LevelGen/LevelSolver.h"

namespace levelcontent_test {
namespace {

/// A supply road written as text: 'd' a deal, 's' a shot, '+' / '-' a plus-one or minus-one, '5' the plus-balls
/// boost.
std::vector<SupplyStep> Road(const std::string& text) {
    using Kind = SupplyStep::Kind;
    std::vector<SupplyStep> road;
    for (char c : text) {
        if (c == 'd') road.push_back({Kind::Deal, 0});
        else if (c == 's') road.push_back({Kind::Shot, 0});
        else if (c == '+') road.push_back({Kind::Change, 1});
        else if (c == '-') road.push_back({Kind::Change, -1});
        else if (c == '5') road.push_back({Kind::Change, 5});
    }
    return road;
}

TEST(LevelSolverBudget, EveryDealOfTheRoadFindsAShotAndTheShotsLeftCountWhatTheChangesBrought) {
    struct Case {
        const char* name;
        const char* road;
        int budget;
        /// Shots fired, and the shots left when played with `budget` + 3.
        int fired;
        int leftWithThreeMore;
    };
    const Case cases[] = {
        // Two slots: every shot and the bubble waiting behind the last; what is dealt after it does not count.
        {"plain", "ddsdsdsdsdsd", 6, 5, 4},
        // Three slots: two bubbles wait behind the winning shot.
        {"third slot", "dddsdsdsdsdsd", 7, 5, 5},
        {"plus-one early", "ddsdsds+dsdsd", 5, 5, 4},
        {"minus-one early", "ddsdsds-dsdsd", 7, 5, 4},
        // A change after the last shot moves no deal, but it is still a shot left at the end.
        {"plus-one late", "ddsdsdsdsdsd+", 6, 5, 5},
        {"two minus-ones at once", "ddsdsds--dsd", 7, 4, 4},
        // The plus-balls boost brings five at once, early in the level.
        {"plus balls", "dd5dsdsdsdsdsdsdsdsd", 5, 9, 4},
        {"nothing dealt", "", 0, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LevelSolver::MinimumBudget(Road(c.road)), c.budget);
        EXPECT_EQ(LevelSolver::ShotsLeft(Road(c.road), c.fired, c.budget + 3), c.leftWithThreeMore);
    }
}

TEST(LevelSolverBudget, AMinusOneOnAnEmptySupplyTakesNothingSoTheShotsLeftDoNotDropBelowWhatWasBrought) {
    // With two shots both are dealt at once; the minus-one finds none, the plus-one brings one for the last deal.
    const std::vector<SupplyStep> road = Road("dd-+dss");
    EXPECT_EQ(LevelSolver::MinimumBudget(road), 2);
    EXPECT_EQ(LevelSolver::ShotsLeft(road, 2, 2), 1);
    EXPECT_EQ(LevelSolver::ShotsLeft(road, 2, 5), 3);
}

std::vector<SupplyStep> UpToLastShot(std::vector<SupplyStep> road) {
    while (!road.empty() && road.back().kind != SupplyStep::Kind::Shot) road.pop_back();
    return road;
}

struct TightCase {
    const char* name;
    int design;
};

class SolverTightBudgetTest : public ::testing::TestWithParam<TightCase> {};

TEST_P(SolverTightBudgetTest, AGameWithItsMinimumBudgetIsTheUnlimitedGameAndOneShotFewerIsNot) {
    const int design = GetParam().design;
    const std::optional<BoardLayout> board = ShippedBoard(design);
    ASSERT_TRUE(board.has_value());
    const ContentRules rules = GameRules();
    const LevelCurve curve(rules, LevelCurve::SHIPPED_SEED);
    const int birds = ShippedRows().at(design).SquirrelBirds;
    const LevelSolver solver;
    auto play = [&](int shots) {
        return solver.Play(LevelBuilder::SetupFor(curve.Plan(design), rules, *board, birds, shots),
                           LevelBuilder::GameSeed(design, 0));
    };
    const SolveResult unlimited = play(0);
    ASSERT_TRUE(unlimited.won);
    const SolveResult tight = play(unlimited.minimumBudget);
    EXPECT_TRUE(tight.won);
    EXPECT_EQ(tight.shotsFired, unlimited.shotsFired);
    EXPECT_EQ(tight.score, unlimited.score);
    EXPECT_EQ(UpToLastShot(tight.supply), UpToLastShot(unlimited.supply));
    // One shot fewer: a bubble the game dealt before its last shot is missing (or the game is lost).
    const SolveResult short1 = play(unlimited.minimumBudget - 1);
    EXPECT_FALSE(short1.won && UpToLastShot(short1.supply) == UpToLastShot(unlimited.supply));
}

INSTANTIATE_TEST_SUITE_P(Shipped, SolverTightBudgetTest,
                         ::testing::Values(TightCase{"plain", 9}, TightCase{"plus_balls_boost", 46},
                                           TightCase{"three_slots_boost", 250}, TightCase{"plus_and_minus_one", 119}),
                         [](const ::testing::TestParamInfo<TightCase>& info) { return std::string(info.param.name); });

/// Designs 1 .. 30 and thirty fixed others from the rest (levels and second attacks).
std::vector<int> SampleDesigns() {
    std::vector<int> sample;
    for (int design = 1; design <= 30; ++design) sample.push_back(design);
    std::vector<int> rest;
    for (int design : LevelCurve::Designs())
        if (design > 30 && design != LevelCurve::BONUS_BOARD) rest.push_back(design);
    LevelRandom random(20240611);
    random.Shuffle(rest);
    sample.insert(sample.end(), rest.begin(), rest.begin() + 30);
    return sample;
}

class ShippedLevelWinTest : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLevelWinTest, SolverWinsWithinTheLevelsShotsInEightOfTenGames) {
    const int design = GetParam();
    const std::optional<BoardLayout> board = ShippedBoard(design);
    ASSERT_TRUE(board.has_value());
    const auto row = ShippedRows().find(design);
    ASSERT_NE(row, ShippedRows().end());
    const LevelSolver solver;
    // As the generator plays it: with the level's free boost.
    const ContentRules rules = GameRules();
    const LevelCurve curve(rules, LevelCurve::SHIPPED_SEED);
    const LevelSetup setup =
        LevelBuilder::SetupFor(curve.Plan(design), rules, *board, row->second.SquirrelBirds, row->second.Balls);
    int wins = 0;
    for (int g = 0; g < LevelBuilder::GAMES; ++g) wins += solver.Play(setup, LevelBuilder::GameSeed(design, g)).won;
    EXPECT_GE(wins, LevelBuilder::MIN_WINS) << "design " << design << " with " << row->second.Balls << " shots";
}

INSTANTIATE_TEST_SUITE_P(Sample, ShippedLevelWinTest, ::testing::ValuesIn(SampleDesigns()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "design_" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace levelcontent_test
