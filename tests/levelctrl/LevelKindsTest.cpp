// Level kinds and the start: rows and boards that are missing, the start phases on levels that cannot fill their
// queue, stars from one row, dragon and witch levels (with and without birds), the restart inside a witch level's
// second attack, bonus levels, the last map level.
#include <algorithm>
#include <cmath>

#include "LevelTestSupport.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"

namespace levelctrl_test {
namespace {

class LevelKindsTest : public LevelTest {
protected:
    /// Levels here keep their events: the tests look back over them.
    std::unique_ptr<GameplayController> Keep(int level, GameplayHooks hooks = {}) {
        GameplayControllerDef def;
        def.keepEvents = true;
        return Start(level, def, std::move(hooks));
    }
    static const GameplayEvent* Find(const GameplayController& c, GameplayEventKind kind) {
        auto it = std::find_if(c.Events().begin(), c.Events().end(), [kind](const GameplayEvent& e) { return e.kind == kind; });
        return it == c.Events().end() ? nullptr : &*it;
    }
    static bool Saw(const GameplayController& c, GameplayEventKind kind) { return Find(c, kind) != nullptr; }
    /// Steps until an event of `kind` has been raised; false after `maxFrames`.
    static bool RunUntilEvent(GameplayController& c, GameplayEventKind kind, int maxFrames = 20000) {
        return RunUntil(c, [&] { return Saw(c, kind); }, maxFrames);
    }
    static bool RunToTheEnd(GameplayController& c) {
        return RunUntil(c, [&] { return c.IsLevelOver() && c.IsStill(); }, 60000);
    }
};

TEST_F(LevelKindsTest, ALevelWithoutItsRowDoesNotStartAndGivesTheLifeBack) {
    // Level 8 has a board file but no row; level 4001's row reuses level 3999, which has none.
    for (const int level : {8, 4001, 12}) {
        SCOPED_TRACE(level);
        ItemManager::Instance()->SpendLife(1);
        const int lives = ItemManager::Lifes;
        auto c = Start(level);
        EXPECT_FALSE(started);
        EXPECT_EQ(c->phase(), LevelPhase::NotStarted);
        EXPECT_TRUE(Saw(*c, GameplayEventKind::LevelCannotStart));
        EXPECT_EQ(ItemManager::Lifes, lives + 1);
        EXPECT_TRUE(c->IsLevelOver());
        Frames(*c, 10);  // nothing runs
        EXPECT_FALSE(c->gameStarted());
    }
}

TEST_F(LevelKindsTest, ALevelWithOneShotStillFinishesItsStartPhase) {
    // Level 6 introduces the bomb booster and has a single shot: the waiting slot never fills again, yet the free
    // boost turns the loaded bubble into a bomb and the boosters chosen before the level are awarded.
    auto c = Start(6);
    ASSERT_TRUE(started);
    bool preLevelBoosts = false;
    ASSERT_TRUE(RunUntil(*c, [&] {
        preLevelBoosts = preLevelBoosts || Saw(*c, GameplayEventKind::PreLevelBoosts);
        return c->freeBoosterAwarded;
    }));
    EXPECT_TRUE(preLevelBoosts);
    EXPECT_EQ(c->waitingBubble(), -1);
    ASSERT_GE(c->loadedBubble(), 0);
    EXPECT_EQ(c->board().bubble(c->loadedBubble()).ID, BubbleIds::BOMB);
    EXPECT_EQ(c->_shootArrow.DotSpriteIndex(), -1);
}

TEST_F(LevelKindsTest, ALevelWithNoColourToDealStillFinishesItsStartPhase) {
    // Level 7: stone and iron only. Nothing can be dealt, so the level is lost, but its start phase ends.
    auto c = Start(7);
    ASSERT_TRUE(started);
    EXPECT_TRUE(RunUntilEvent(*c, GameplayEventKind::PreLevelBoosts));
    EXPECT_TRUE(RunUntil(*c, [&] { return c->phase() == LevelPhase::Defeat; }));
    EXPECT_EQ(c->RequiredSquirrel(), 0);  // the board counted its birds
}

TEST_F(LevelKindsTest, AShotLostBelowTheBottomStillEndsTheLevel) {
    // Level 4's only shot, sent downwards, leaves below the bottom wall: it bursts, and the level is lost.
    auto c = Keep(4);
    ASSERT_TRUE(RunUntilCanShoot(*c));
    ASSERT_TRUE(c->Shoot({0.4f, -3.6f}, 2));
    ASSERT_TRUE(RunUntil(*c, [&] { return c->phase() == LevelPhase::Defeat; }, 600));
    EXPECT_EQ(c->board().stats.shotsLost, 1);
    EXPECT_TRUE(c->FlyingBubbles().empty());
}

TEST_F(LevelKindsTest, StarsComeFromTheLevelsRowWhereverShotsComeFrom) {
    // Level 4002 plays level 2's board with its own 7 shots; its stars are level 2's.
    auto c = Start(4002);
    ASSERT_TRUE(started);
    EXPECT_EQ(c->RemainBubbleShoot, 7);
    EXPECT_EQ(c->StarTargets, (std::array<int, 3>{100, 300, 500}));
    EXPECT_EQ(c->scoreBoard.StarTargetScores, c->StarTargets);
    ShootAt(*c, {-1.275f, 3.15f}, 1);
    ASSERT_TRUE(RunToTheEnd(*c));
    EXPECT_EQ(c->phase(), LevelPhase::WinMenu);
    EXPECT_EQ(LevelPlayerPrefs::GetStar(4002), c->GetStar());
    EXPECT_EQ(LevelPlayerPrefs::GetScore(4002), c->CurrentScore);
}

TEST_F(LevelKindsTest, ADragonLevelWithoutBirdsEndsWithoutWaitingForTheDragon) {
    // Level 20 carries a dragon and frees no bird. The bar never divides by zero; the victory waits 1 s after the
    // birds (none) and does not wait for a death animation that never starts.
    int deaths = 0;
    GameplayHooks hooks;
    hooks.dragonDeath = [&] { ++deaths; };
    auto c = Keep(20, hooks);
    ASSERT_TRUE(started);
    EXPECT_TRUE(c->isDragonLevel());
    EXPECT_EQ(c->RequiredSquirrel(), 0);
    EXPECT_EQ(c->DragonBarFill(), 0.0f);
    ShootAt(*c, {-1.7f, 3.15f}, 1);
    ASSERT_TRUE(RunUntilEvent(*c, GameplayEventKind::LevelEnded));
    const GameplayEvent& ended = *Find(*c, GameplayEventKind::LevelEnded);
    EXPECT_EQ(ended.frame - Find(*c, GameplayEventKind::VictoryAnnounced)->frame, 60);
    EXPECT_EQ(ended.x, 1);  // the dragon was defeated
    ASSERT_TRUE(RunToTheEnd(*c));
    EXPECT_EQ(c->phase(), LevelPhase::WinMenu);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(c->IsBossDeathAnimationStart());
}

TEST_F(LevelKindsTest, AWitchLevelWithoutBirdsGoesOnWhenItsDragonDies) {
    // Level 200 and its second attack free no bird: the emptied board counts as the final bird, the dragon dies,
    // and 2 s after its death begins the second attack starts.
    int deaths = 0;
    GameplayHooks hooks;
    hooks.dragonDeath = [&] { ++deaths; };
    auto c = Start(200, {}, hooks);
    ASSERT_TRUE(started);
    ShootAt(*c, {-1.7f, 3.15f}, 1);
    ASSERT_TRUE(RunUntil(*c, [&] { return deaths == 1; }));
    EXPECT_FALSE(c->IsGameTouchable());
    Frames(*c, 300);
    EXPECT_FALSE(MapHandOver::IsSecondWitchAttack && c->FirstAttackEnded());  // the dragon has not fallen yet
    c->SetBossDeathAnimationStart();
    ASSERT_TRUE(RunUntilEvent(*c, GameplayEventKind::SecondAttackStarted, 121));
    EXPECT_TRUE(MapHandOver::IsSecondWitchAttack);
    EXPECT_EQ(c->RemainBubbleShoot, 3);
    const int score = c->CurrentScore;
    ShootAt(*c, {-1.7f, 3.15f}, 2);
    ASSERT_TRUE(RunToTheEnd(*c));
    EXPECT_EQ(c->phase(), LevelPhase::WinMenu);
    EXPECT_GT(c->CurrentScore, score);
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 201);
}

TEST_F(LevelKindsTest, TheSecondAttackHoldsItsBoardAboveAndDropsItIn) {
    auto c = Keep(100);
    ASSERT_TRUE(RunUntilCanShoot(*c));
    ASSERT_TRUE(c->Shoot({-1.7f, 3.15f}, 1));
    ASSERT_TRUE(RunUntilEvent(*c, GameplayEventKind::SecondAttackStarted));
    EXPECT_EQ(c->CurrentSquirrel, 0);
    EXPECT_EQ(c->ComboCount(), 0);
    EXPECT_EQ(c->RemainBubbleShoot, 4);
    EXPECT_EQ(c->LevelUpMinBalls, 5);
    EXPECT_EQ(c->StarTargets, (std::array<int, 3>{200, 900, 1500}));
    c->StepFrame();
    EXPECT_EQ(c->board().position.y, 20.0f);  // held out of sight while it loads
    ASSERT_TRUE(RunUntilEvent(*c, GameplayEventKind::BoardMove));
    EXPECT_EQ(c->phase(), LevelPhase::Phase1);
    const GameplayEvent& move = *Find(*c, GameplayEventKind::BoardMove);
    EXPECT_NEAR(move.point.y, BoardGeometry::TopLimit + 5.0f, 1e-4);
    EXPECT_NEAR(move.point2.y, BoardGeometry::TopLimit, 1e-4);
    EXPECT_EQ(move.amount, 2.0f);
    c->Tap();  // no skip in the second attack
    c->StepFrame();
    EXPECT_EQ(c->phase(), LevelPhase::Phase1);
    ASSERT_TRUE(RunUntilCanShoot(*c));
    EXPECT_NEAR(c->board().position.y, BoardGeometry::TopLimit, 1e-4);
}

TEST_F(LevelKindsTest, AWitchLevelWithoutASecondAttackEndsWithItsFirst) {
    // Level 300 has no row 10300 and no board for it.
    auto c = Keep(300);
    ShootAt(*c, {-1.7f, 3.15f}, 1);
    ASSERT_TRUE(RunToTheEnd(*c));
    EXPECT_EQ(c->phase(), LevelPhase::WinMenu);
    EXPECT_FALSE(Saw(*c, GameplayEventKind::SecondAttackStarted));
    EXPECT_EQ(c->ShotsLeftAtVictory(), 4);
    EXPECT_EQ(LevelPlayerPrefs::GetScore(300), c->CurrentScore);
}

TEST_F(LevelKindsTest, ARestartInsideTheSecondAttackPlaysItsRowWithTheNormalStart) {
    MapHandOver::IsSecondWitchAttack = true;
    auto c = Start(100);
    ASSERT_TRUE(started);
    EXPECT_EQ(c->RemainBubbleShoot, 4);  // row 10100
    EXPECT_EQ(c->StarTargets, (std::array<int, 3>{200, 900, 1500}));  // judged by row 100
    // The normal start: a tap skips the pan.
    ASSERT_TRUE(RunUntil(*c, [&] { return c->phase() == LevelPhase::Phase1; }));
    c->Tap();
    c->StepFrame();
    EXPECT_EQ(c->phase(), LevelPhase::Phase2);
    ASSERT_TRUE(RunUntilCanShoot(*c));
    // Board 10100: 3 3 (bird 3) 4 4. Its win ends the level.
    ShootAt(*c, {-1.7f, 3.15f}, 3);
    ASSERT_TRUE(RunToTheEnd(*c));
    EXPECT_EQ(c->phase(), LevelPhase::WinMenu);
    EXPECT_FALSE(c->FirstAttackEnded());
}

TEST_F(LevelKindsTest, TheLastMapLevelUnlocksOnePastTheEnd) {
    MapHandOver::IsSecondWitchAttack = true;  // 20000 is a witch level: play its second attack only
    auto c = Start(20000);
    ASSERT_TRUE(started);
    EXPECT_EQ(c->RemainBubbleShoot, 3);
    ShootAt(*c, {-1.7f, 3.15f}, 1);
    ASSERT_TRUE(RunToTheEnd(*c));
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 20001);
    EXPECT_TRUE(MapHandOver::needShowLevelsComplete);
    EXPECT_EQ(MapHandOver::NewUnlockedLevel, 20000);
}

TEST_F(LevelKindsTest, ExtraShotsForAStuckPlayerAreCapped) {
    for (int plays = 0; plays < 4; ++plays) LevelUpMonitor::LevelStarted(9);
    auto fifth = Start(9);  // its fifth start: 5 extra of 30
    EXPECT_EQ(fifth->RemainBubbleShoot, 35);
    EXPECT_EQ(LevelUpMonitor::GetBonusBalls(3), 0);
    EXPECT_EQ(LevelUpMonitor::GetBonusBalls(40), 50);
    EXPECT_EQ(LevelUpMonitor::GetBonusBalls(49), 50);
    EXPECT_EQ(LevelUpMonitor::GetBonusBalls(50), 55);
    EXPECT_EQ(LevelUpMonitor::GetBonusBalls(60), 60);
    for (int plays = 0; plays < 100; ++plays) LevelUpMonitor::LevelStarted(1);
    auto stuck = Start(1);  // 5 shots: at most 3 more
    EXPECT_EQ(stuck->RemainBubbleShoot, 8);
}

TEST_F(LevelKindsTest, ABonusLevelRunsNinetySecondsAndATimeBubbleAddsTwo) {
    BonusLevelManager::IsBonusLevelActive = true;
    auto c = Keep(9);
    ASSERT_TRUE(started);
    EXPECT_TRUE(c->isBonusLevel());
    EXPECT_FLOAT_EQ(c->FLYING_SPEED, 0.24f);
    EXPECT_FLOAT_EQ(c->LOADING_BUBBLE_TIME, 0.19f);
    ASSERT_TRUE(RunUntil(*c, [&] { return c->gameStarted(); }));
    const int playStart = c->frame();
    // Board 100002: 1 1 (1 with a time reward) 2 2 2.
    ShootAt(*c, {-1.7f, 3.15f}, 1);
    EXPECT_EQ(c->uiCoin + c->uiBooster, 0);
    EXPECT_NEAR(c->BonusTimeLeft(), GameplayController::BONUS_LEVEL_TIME + 2.0f - (c->frame() - playStart) / 60.0f,
                1e-3);
    ASSERT_TRUE(RunUntilEvent(*c, GameplayEventKind::VictoryAnnounced, 10000));
    EXPECT_NEAR((Find(*c, GameplayEventKind::VictoryAnnounced)->frame - playStart) / 60.0f, 92.0f, 0.05f);
    ASSERT_TRUE(RunToTheEnd(*c));
    EXPECT_TRUE(Saw(*c, GameplayEventKind::NextLevel));
    EXPECT_FALSE(engine::ObscuredPrefs::HasKey("ScoreLevel-0"));
    EXPECT_GT(c->ShotCounter(), 1000000);
}

}  // namespace
}  // namespace levelctrl_test
