// The solver: the shot count a game needs, and the shipped levels won within their shots.
#include <gtest/gtest.h>

#include <algorithm>

#include "LevelContentSupport.h"
#include "Orbline/Scripts/Gameplay/LevelGen/LevelBuilder.h"
#include "Orbline/Scripts/Gameplay/LevelGen/LevelRandom.h"
#include "Orbline/Scripts/Gameplay/LevelGen/LevelSolver.h"

namespace levelcontent_test {
namespace {

TEST(LevelSolverBudget, CountsTheBubbleWaitingBehindTheWinningShotAndTheShotExtras) {
    struct Case {
        const char* name;
        int shots;
        std::vector<std::vector<int>> extras;
        int budget;
    };
    const Case cases[] = {
        {"plain: every shot and the bubble waiting behind the last", 5, {{}, {}, {}, {}, {}}, 6},
        {"one shot", 1, {{}}, 2},
        // A plus-one popped by shot 1 acts before bubble 4 is dealt: one shot less is needed.
        {"plus-one early", 5, {{1}, {}, {}, {}, {}}, 5},
        {"minus-one early", 5, {{-1}, {}, {}, {}, {}}, 7},
        // Extras of the last two shots act after every bubble the game needs was dealt.
        {"plus-one late", 5, {{}, {}, {}, {}, {1}}, 6},
        {"plus-one then minus-one", 6, {{1}, {-1}, {}, {}, {}, {}}, 7},
        {"two minus-ones at once", 4, {{-1, -1}, {}, {}, {}}, 7},
        // A minus-one that finds no shot left takes none, so a plus-one right after it still brings one.
        {"minus-one on an empty supply", 3, {{-1, 1}, {}, {}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LevelSolver::MinimumBudget(c.shots, c.extras), c.budget);
    }
}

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
