// Scoring: the score table's one-shot and step-wise rules (and short tables), combos and their texts and boosts,
// the end-of-level multiplier, stars and the score board's flags.
#include <algorithm>

#include "LevelTestSupport.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Controller/ScoreTable.h"

namespace levelctrl_test {
namespace {

/// rows x 4, row r holding {r, 100 + r, 200 + r, 300 + r}.
IntTable Table(int rows) {
    IntTable t(rows, 4);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 4; ++c) t(r, c) = c * 100 + r;
    return t;
}

TEST(ScoreTableRules, OneShotCapsAtTheLastRowStepwiseAtTheOneBefore) {
    const IntTable t = Table(5);
    EXPECT_EQ(ScoreTable::OneShot(t, 1, 2), 102);
    EXPECT_EQ(ScoreTable::OneShot(t, 1, 4), 104);
    EXPECT_EQ(ScoreTable::OneShot(t, 1, 40), 104);
    EXPECT_EQ(ScoreTable::OneShot(t, 1, -1), 0);
    EXPECT_EQ(ScoreTable::Step(t, 2, 2), 202);
    EXPECT_EQ(ScoreTable::Step(t, 2, 3), 203);
    EXPECT_EQ(ScoreTable::Step(t, 2, 4), 203);
    EXPECT_EQ(ScoreTable::Step(t, 2, -1), 0);
    // A drop of 3 adds rows 3, 2, 1 and 0.
    EXPECT_EQ(ScoreTable::StepwiseTotal(t, 2, 3), 203 + 202 + 201 + 200);
}

TEST(ScoreTableRules, ShortTablesGiveNothingInsteadOfReadingBeforeTheFirstRow) {
    const IntTable none = Table(0);
    const IntTable one = Table(1);
    EXPECT_EQ(ScoreTable::OneShot(none, 1, 3), 0);
    EXPECT_EQ(ScoreTable::Step(none, 2, 3), 0);
    EXPECT_EQ(ScoreTable::OneShot(one, 1, 3), 100);  // its only row
    EXPECT_EQ(ScoreTable::Step(one, 2, 0), 0);
    EXPECT_EQ(ScoreTable::StepwiseTotal(one, 2, 5), 0);
    EXPECT_EQ(ScoreTable::OneShot(Table(3), 7, 1), 0);  // no such column
}

class ScoringTest : public LevelTest {
protected:
    std::unique_ptr<GameplayController> Ready(int level) {
        GameplayControllerDef def;
        def.keepEvents = true;
        auto c = Start(level, def);
        EXPECT_TRUE(RunUntilCanShoot(*c));
        c->Events().clear();
        return c;
    }
    static std::vector<GameplayEvent> Of(const GameplayController& c, GameplayEventKind kind) {
        std::vector<GameplayEvent> found;
        std::copy_if(c.Events().begin(), c.Events().end(), std::back_inserter(found),
                     [kind](const GameplayEvent& e) { return e.kind == kind; });
        return found;
    }
};

TEST_F(ScoringTest, AHangingClusterScoresItsDropStepByStep) {
    // Level 2: the shot pops 1 1 and itself (30, combo 50); the 3 and the bird fall: rows 2, 1, 0 of the drop
    // column (30, 20, 10) 0.1 s apart, and 10 each when they break.
    auto c = Ready(2);
    ASSERT_TRUE(c->Shoot({-1.275f, 3.15f}, 1));
    ASSERT_TRUE(RunUntil(*c, [&] { return c->IsStill(); }));
    std::vector<int> added;
    std::vector<int> frames;
    for (const GameplayEvent& e : Of(*c, GameplayEventKind::ScoreChanged)) {
        added.push_back(e.x);
        frames.push_back(e.frame);
    }
    ASSERT_GE(added.size(), 6u);
    EXPECT_EQ(added[0], 50);  // the combo, when the board resolves
    EXPECT_EQ((std::vector<int>(added.begin() + 1, added.begin() + 4)), (std::vector<int>{30, 20, 10}));
    EXPECT_EQ(frames[2] - frames[1], 6);
    EXPECT_EQ(frames[3] - frames[2], 6);
    EXPECT_EQ(c->CurrentScore, 190);
}

TEST_F(ScoringTest, ScoreTablesTooShortGiveNoTableRewards) {
    for (const int rows : {0, 1}) {
        SCOPED_TRACE(rows);
        testsupport::ResetGameStatics();
        GlobalData::LoadLevelData(false);
        UnlockManager::Instance()->Initialize();
        GlobalData::PointReward = Table(rows);
        auto c = Ready(2);
        ASSERT_TRUE(c->Shoot({-1.275f, 3.15f}, 1));
        ASSERT_TRUE(RunUntil(*c, [&] { return c->IsStill(); }));
        // 3 pops and 2 falls, then the 2s falling with everything: 80, plus the combo's row 0 of a one-row table.
        EXPECT_EQ(c->CurrentScore, rows == 1 ? 80 + 100 : 80);
    }
}

TEST_F(ScoringTest, ComboTextsAndTheTwentyFifthCombo) {
    auto c = Ready(9);
    c->SetComboCount(2, 10);
    EXPECT_TRUE(Of(*c, GameplayEventKind::ComboText).empty());
    c->SetComboCount(1, 11);
    EXPECT_TRUE(Of(*c, GameplayEventKind::ComboText).empty());
    c->SetComboCount(2, 11);
    ASSERT_EQ(Of(*c, GameplayEventKind::ComboText).size(), 1u);
    EXPECT_EQ(Of(*c, GameplayEventKind::ComboText)[0].value, 11);
    // Every 25th combo turns the loaded bubble into magic or a bomb.
    for (const int combo : {24, 25, 50}) {
        c->ConvertToBoostBubble(1);
        c->SetComboCount(combo, 3);
        const int id = c->board().bubble(c->loadedBubble()).ID;
        if (combo == 24) {
            EXPECT_EQ(id, 1);
        } else {
            EXPECT_TRUE(id == BubbleIds::MAGIC || id == BubbleIds::BOMB) << id;
        }
    }
}

TEST_F(ScoringTest, TheMultiplierAddsATenthTenTimesThenSetsTheProduct) {
    auto c = Ready(9);
    c->CurrentScore = 1005;
    c->ActivateDoubleScoreBoost();
    bool done = false;
    c->StartScoreMultiplier([&] { done = true; });
    ASSERT_TRUE(RunUntil(*c, [&] { return done; }));
    std::vector<int> added;
    std::vector<int> frames;
    for (const GameplayEvent& e : Of(*c, GameplayEventKind::ScoreChanged)) {
        added.push_back(e.x);
        frames.push_back(e.frame);
    }
    EXPECT_EQ(added, (std::vector<int>{100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 5}));
    EXPECT_EQ(frames[1] - frames[0], 6);
    EXPECT_EQ(c->CurrentScore, 2010);
    // Without double score it ends at once.
    c->scoreMultiplier = 1;
    bool at = false;
    c->StartScoreMultiplier([&] { at = true; });
    EXPECT_TRUE(at);
}

TEST_F(ScoringTest, StarsAndTheirFlagsComeAtTheirThresholds) {
    auto c = Ready(9);  // 100 / 300 / 500
    struct Case {
        int score;
        int stars;
        std::array<bool, 3> lit;
    };
    // A flag lights with its star: a score exactly on a threshold earns the star and shows it.
    for (const Case& k : {Case{99, 0, {false, false, false}}, Case{100, 1, {true, false, false}},
                          Case{101, 1, {true, false, false}}, Case{300, 2, {true, true, false}},
                          Case{499, 2, {true, true, false}}, Case{500, 3, {true, true, true}},
                          Case{501, 3, {true, true, true}}}) {
        c->CurrentScore = k.score;
        EXPECT_EQ(c->GetStar(), k.stars) << k.score;
        c->scoreBoard.Tick(k.score);
        EXPECT_EQ(c->scoreBoard.starsUnlocked, k.lit) << k.score;
    }
    EXPECT_NEAR(c->scoreBoard.progress, 501.0f / 550.0f, 1e-5);
    EXPECT_NEAR(c->scoreBoard.flagX[0], 100.0f / 575.0f * 185.0f, 1e-3);
    EXPECT_FALSE(c->scoreBoard.Tick(501));  // nothing changed
    GameplayScoreBoard empty;
    empty.Initialize({0, 0, 0});
    EXPECT_EQ(empty.flagX[2], 0.0f);
    empty.Tick(10);
    EXPECT_EQ(empty.progress, 0.0f);
}

TEST_F(ScoringTest, TheHighScoreKeepsTheStoredBest) {
    LevelPlayerPrefs::SetUnlock(9);
    LevelPlayerPrefs::SetScore(9, 700);
    auto c = Ready(9);
    c->CurrentScore = 650;
    EXPECT_EQ(c->GetHighScore(), 700);
    c->CurrentScore = 720;
    EXPECT_EQ(c->GetHighScore(), 720);
}

}  // namespace
}  // namespace levelctrl_test
