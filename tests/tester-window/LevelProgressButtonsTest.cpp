// The window's jumps through the level progression: "Unlock\nTill", "Unlock +", "Lock\nAll" and the functions
// behind them, as the saved progress and the map's centring see them.
#include <string>

#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"
#include "TesterWindowFixture.h"
#include "engine/storage/ObscuredPrefs.h"
#include "support/ParamNames.h"
#include "tester/TesterTool/TesterLevelProgress.h"

namespace tester_window_test {
namespace {

// Saved progress as a player leaves it: levels 1 .. highest played with `score` each.
void Played(int highest, int score) {
    LevelPlayerPrefs::SetMaxUnlockedLevel(highest);
    for (int level = 1; level <= highest; ++level) LevelPlayerPrefs::SetScore(level, score);
}

// Asks for the stored key, because GetScore returns 0 for a level without a score and can't tell
// the two apart.
bool HasScore(int level) { return engine::ObscuredPrefs::HasKey(LevelPlayerPrefs::GetScoreKey(level)); }

using LevelProgressButtonsTest = TesterWindowTest;

TEST_F(LevelProgressButtonsTest, UnlockTillThirtyLeavesLevelsOneToThirtyWithScoreHundredAndCentresTheMapThere) {
    // Starts above the target, so the press has to do both: rewrite the scores of levels 1 to 30
    // and delete those of 31 to 50.
    Played(50, 5000);
    window->levels = "30";
    ASSERT_TRUE(window->Press("Unlock\nTill"));

    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 30);
    for (int level = 1; level <= 30; ++level) EXPECT_EQ(LevelPlayerPrefs::GetScore(level), 100) << "level " << level;
    for (int level = 31; level <= 50; ++level) EXPECT_FALSE(HasScore(level)) << "level " << level;
    EXPECT_EQ(LevelSelectController::LastVisit, 30);
    // A score of 100 earns no star, so the total falls to zero although thirty levels keep a
    // score.
    EXPECT_EQ(LevelPlayerPrefs::GetTotalStars(), 0) << "the stars of the old scores are gone with them";
}

TEST_F(LevelProgressButtonsTest, UnlockTillWithAnUnreadableNumberLeavesOnlyTheFirstLevel) {
    Played(12, 5000);
    // The text is read whole or not at all: "3x" counts as unreadable and doesn't unlock three
    // levels.
    for (const char* text : {"", "abc", "3x", "-4"}) {
        window->levels = text;
        ASSERT_TRUE(window->Press("Unlock\nTill"));
        EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 1) << "'" << text << "'";
        EXPECT_FALSE(HasScore(2)) << "'" << text << "'";
        EXPECT_EQ(LevelSelectController::LastVisit, 1);
    }
}

struct UnlockPlusCase {
    const char* name;
    // Highest unlocked level before the press; expected is the one after it.
    int highest;
    const char* field;
    int expected;
};

class UnlockPlusTest : public TesterWindowTest, public ::testing::WithParamInterface<UnlockPlusCase> {};

TEST_P(UnlockPlusTest, RaisesTheHighestUnlockedLevelByTheFieldWithinTheMap) {
    const UnlockPlusCase& c = GetParam();
    LevelPlayerPrefs::SetMaxUnlockedLevel(c.highest);
    window->levels = c.field;
    ASSERT_TRUE(window->Press("Unlock +"));

    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), c.expected);
    EXPECT_EQ(LevelSelectController::LastVisit, c.expected);
    // The old highest level is included: from 10 with "5", levels 10 to 15 get 100. When nothing
    // is added the loop still checks level 10, which gets its 100 as well.
    for (int level = c.highest; level <= c.expected; ++level) EXPECT_EQ(LevelPlayerPrefs::GetScore(level), 100);
    EXPECT_FALSE(HasScore(c.highest - 1)) << "levels below the old highest keep what they had";
}

// The map ends at level 20000, so 19999 + 5 stops there. 100 + 2147483647 doesn't fit a 32-bit int
// and must still end at 20000 instead of wrapping to a negative level. Letters and negative
// numbers add nothing.
INSTANTIATE_TEST_SUITE_P(Cases, UnlockPlusTest,
                         ::testing::Values(UnlockPlusCase{"FiveAtTen", 10, "5", 15},
                                           UnlockPlusCase{"FiveAtTheLastButOne", 19999, "5", 20000},
                                           UnlockPlusCase{"HugeNumber", 100, "2147483647", 20000},
                                           UnlockPlusCase{"Letters", 10, "five", 10},
                                           UnlockPlusCase{"Negative", 10, "-5", 10}),
                         testsupport::CaseName());

TEST_F(LevelProgressButtonsTest, LockAllLeavesLevelOneAndNoScores) {
    Played(40, 5000);
    // Without stars to lose, the zero at the end would prove nothing.
    ASSERT_GT(LevelPlayerPrefs::GetTotalStars(), 0);
    ASSERT_TRUE(window->Press("Lock\nAll"));

    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 1);
    // Level 1 stays unlocked but loses its score too, whereas "Unlock\nTill" leaves it with 100.
    for (int level = 1; level <= 40; ++level) EXPECT_FALSE(HasScore(level)) << "level " << level;
    EXPECT_EQ(LevelPlayerPrefs::GetTotalStars(), 0);
}

TEST_F(LevelProgressButtonsTest, UnlockAllLevelsKeepsBetterScoresAndStopsAtTheLastLevel) {
    // A score above 100 has to survive, so unlocking may fill in 100 only where it isn't a step
    // down.
    LevelPlayerPrefs::SetScore(1, 5000);
    TesterLevelProgress::UnlockAllLevels(25000);

    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 20000);
    EXPECT_EQ(LevelPlayerPrefs::GetScore(1), 5000);
    EXPECT_EQ(LevelPlayerPrefs::GetScore(20000), 100);
    // Both ends are checked: no score may be written past the last level or for a level 0.
    EXPECT_FALSE(HasScore(20001));
    EXPECT_FALSE(HasScore(0));
    // One line at the start and one at the end, with the bounded 20000 and not the 25000 asked
    // for.
    EXPECT_EQ(log.Count("Editor: UnlockAll"), 1);
    EXPECT_EQ(log.Count("Editor: 20000 : Done : "), 1);
}

TEST_F(LevelProgressButtonsTest, LockTakesTheLastLevelsAwayButNeverLevelOne) {
    Played(30, 5000);
    TesterLevelProgress::Lock(5);
    // From 30, Lock(5) leaves 24 as the highest level, so 25 is the first one without a score.
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 24);
    EXPECT_TRUE(HasScore(24));
    EXPECT_FALSE(HasScore(25));
    // The total is added up afresh from the levels that remain, because GetTotalStars must have
    // been lowered along with the deleted scores.
    int stars = 0;
    for (int level = 1; level <= 24; ++level) stars += LevelPlayerPrefs::GetStar(level);
    EXPECT_GT(stars, 0);
    EXPECT_EQ(LevelPlayerPrefs::GetTotalStars(), stars) << "the locked levels' stars are no longer counted";

    // More levels than are left: the highest stops at 1 instead of going below it, and level 1
    // loses its score.
    TesterLevelProgress::Lock(100);
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 1);
    EXPECT_FALSE(HasScore(1));
}

}  // namespace
}  // namespace tester_window_test
