// The victory sequence (the queue packed back into shots, the left-over shots popped as points, the life given
// back once, the piggy bank, the rate prompts), the start phases' timing and skip, game time standing still, and
// the level play report.
#include <algorithm>

#include "LevelTestSupport.h"
#include "Orbline/Scripts/Gameplay/Controller/LevelPlayMonitor.h"
#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalytics.h"

namespace levelctrl_test {
namespace {

class VictoryTest : public LevelTest {
protected:
    std::unique_ptr<GameplayController> Keep(int level, GameplayHooks hooks = {}) {
        GameplayControllerDef def;
        def.keepEvents = true;
        return Start(level, def, std::move(hooks));
    }
    static std::vector<GameplayEvent> Of(const GameplayController& c, GameplayEventKind kind) {
        std::vector<GameplayEvent> found;
        std::copy_if(c.Events().begin(), c.Events().end(), std::back_inserter(found),
                     [kind](const GameplayEvent& e) { return e.kind == kind; });
        return found;
    }
    static bool RunToTheEnd(GameplayController& c) {
        return RunUntil(c, [&] { return c.IsLevelOver() && c.IsStill(); }, 60000);
    }
};

TEST_F(VictoryTest, TheQueueIsPackedAndEveryShotLeftPopsForPoints) {
    // Level 9 (30 shots) with the third slot in use: a shot of 1 beside the last 1 and the bird wins at once.
    auto c = Keep(9);
    ASSERT_TRUE(RunUntilCanShoot(*c));
    c->ActivateBonusWaitingBubbleBoost();
    ASSERT_TRUE(RunUntil(*c, [&] { return c->bonusWaitingBubble() >= 0 && c->CanShoot(); }));
    ASSERT_TRUE(c->Shoot(Cell(*c, 9, -1), 1));
    ASSERT_TRUE(RunToTheEnd(*c));
    // 26 shots in the count and three in the slots.
    EXPECT_EQ(c->ShotsLeftAtVictory(), 29);
    EXPECT_EQ(Of(*c, GameplayEventKind::QueueBubbleHidden).size(), 3u);
    const auto launched = Of(*c, GameplayEventKind::WinBubbleLaunched);
    ASSERT_EQ(launched.size(), 29u);
    // 3 frames apart while 13 or more are left after the launch, 6 from then on.
    EXPECT_EQ(launched[1].frame - launched[0].frame, 3);
    EXPECT_EQ(launched[16].frame - launched[15].frame, 3);
    EXPECT_EQ(launched[17].frame - launched[16].frame, 6);
    for (const auto& e : launched) EXPECT_TRUE(e.value >= 1 && e.value <= 5);
    // The remaining-shot reward: 30 entries, 3 frames apart (29 shots were left when it began), after 1 s.
    const int rewardStart = launched[0].frame;
    int entries = 0;
    for (const auto& e : Of(*c, GameplayEventKind::ScoreChanged))
        if (e.frame > rewardStart && e.x >= 100 && e.x <= 240) ++entries;
    EXPECT_EQ(entries, 30);
    EXPECT_EQ(c->RemainBubbleShoot, 0);
    // Score: 3 pops, combo 50, 8 bubbles falling with everything; 29 x 10; column 3 from 29 down: row 13 (230)
    // for the 17 counts 29 .. 13, then rows 12 .. 0 (100 .. 220).
    EXPECT_EQ(c->CurrentScore, 30 + 50 + 80 + 290 + 17 * 230 + (100 + 220) * 13 / 2);
    EXPECT_EQ(Of(*c, GameplayEventKind::StarFlyIn).size(), 3u);
    EXPECT_EQ(Of(*c, GameplayEventKind::WinMenuOpened).at(0).value, 3);
}

TEST_F(VictoryTest, TheLifeSpentOnAWonLevelComesBackOnce) {
    ItemManager::Instance()->SpendLife(1);
    ASSERT_EQ(ItemManager::Lifes, ItemManager::CapOfLife - 1);
    std::function<void()> flown;
    GameplayHooks hooks;
    hooks.lifeIconFlight = [&](std::function<void()> done) { flown = std::move(done); };
    auto c = Keep(1, hooks);
    ShootAt(*c, {-1.7f, 3.15f}, 1);
    ASSERT_TRUE(RunToTheEnd(*c));
    EXPECT_TRUE(c->pendingLifeAdd);
    ASSERT_TRUE(flown);
    flown();
    EXPECT_EQ(ItemManager::Lifes, ItemManager::CapOfLife);
    ItemManager::Instance()->SpendLife(1);
    c->OnDestroy();  // the scene closes: already given
    EXPECT_EQ(ItemManager::Lifes, ItemManager::CapOfLife - 1);
    EXPECT_EQ(Of(*c, GameplayEventKind::LifeRefunded).size(), 1u);
}

TEST_F(VictoryTest, AnUnflownLifeIconStillGivesTheLifeWhenTheSceneCloses) {
    ItemManager::Instance()->SpendLife(1);
    GameplayHooks hooks;
    hooks.lifeIconFlight = [](std::function<void()>) {};  // the scene closes before the icon arrives
    auto c = Keep(1, hooks);
    ShootAt(*c, {-1.7f, 3.15f}, 1);
    ASSERT_TRUE(RunToTheEnd(*c));
    c->OnDestroy();
    EXPECT_EQ(ItemManager::Lifes, ItemManager::CapOfLife);
}

TEST_F(VictoryTest, ThePiggyBankFillsOnlyOnTheHighestUnlockedLevel) {
    for (const bool highest : {true, false}) {
        SCOPED_TRACE(highest ? "highest unlocked level" : "an earlier level");
        testsupport::ResetGameStatics();
        engine::PlayerPrefs::DeleteAll();
        GlobalData::LoadLevelData(false);
        UnlockManager::Instance()->Initialize();
        if (!highest) LevelPlayerPrefs::SetUnlock(5);
        std::vector<std::string> calls;
        GameplayHooks hooks;
        hooks.piggyBankUnlocked = [] { return true; };
        hooks.piggyBankSetCoinsToBeAdded = [&](int stars) { calls.push_back("set " + std::to_string(stars)); };
        hooks.piggyBankCoinEffect = [&](bool full, std::function<void()> done) {
            calls.push_back(full ? "effect full" : "effect");
            done();
        };
        hooks.piggyBankAddCoins = [&](int stars) { calls.push_back("add " + std::to_string(stars)); };
        auto c = Keep(1, hooks);
        ShootAt(*c, {-1.7f, 3.15f}, 1);
        ASSERT_TRUE(RunToTheEnd(*c));
        EXPECT_EQ(calls, highest ? (std::vector<std::string>{"set 3", "effect", "add 3"}) : std::vector<std::string>{});
        EXPECT_EQ(LevelPlayerPrefs::GetScore(1), 760);
    }
}

TEST_F(VictoryTest, RatePromptsOnlineOnTheirLevels) {
    // Level 20 is a native-rate level: the platform's page is asked for by both prompts on this flavour.
    GameplayHooks hooks;
    hooks.isReachable = [] { return true; };
    auto c = Keep(20, hooks);
    ShootAt(*c, {-1.7f, 3.15f}, 1);
    ASSERT_TRUE(RunToTheEnd(*c));
    const auto prompts = Of(*c, GameplayEventKind::RatePrompt);
    EXPECT_EQ(prompts.size(), 2u);
    for (const auto& e : prompts) EXPECT_EQ(e.value, 0);
}

TEST_F(VictoryTest, ATapSkipsTheCameraPan) {
    // Level 10's board opens the camera 1.95 above: a 1.07 s pan after 0.5 s. A tap 0.1 s into the pan starts
    // the second phase, whose camera move takes the remaining pan time / 2.5, at least 0.5 s.
    auto c = Keep(10);
    ASSERT_TRUE(started);
    ASSERT_TRUE(RunUntil(*c, [&] { return c->phase() == LevelPhase::Phase1; }));
    EXPECT_NEAR(c->CameraHeight(), 1.95f, 1e-4);
    Frames(*c, 36);
    c->Tap();
    c->StepFrame();
    EXPECT_EQ(c->phase(), LevelPhase::Phase2);
    const auto moves = Of(*c, GameplayEventKind::CameraMove);
    EXPECT_NEAR(moves.back().amount2, 0.5f, 1e-6);
    EXPECT_FALSE(c->gameStarted());
    // Without a tap the pan runs its course; either way play starts after the banner.
    ASSERT_TRUE(RunUntilCanShoot(*c));
    const int phase2 = std::find_if(c->Events().begin(), c->Events().end(), [](const GameplayEvent& e) {
                           return e.kind == GameplayEventKind::PhaseChanged && e.value == static_cast<int>(LevelPhase::Phase2);
                       })->frame;
    const int play = std::find_if(c->Events().begin(), c->Events().end(), [](const GameplayEvent& e) {
                         return e.kind == GameplayEventKind::PhaseChanged && e.value == static_cast<int>(LevelPhase::Play);
                     })->frame;
    // 0.7 s, the banner's 1 s, 0.2 s and the panels' 0.5 s.
    EXPECT_EQ(play - phase2, 42 + 60 + 12 + 30);
}

TEST_F(VictoryTest, StoppedTimeHoldsTheWaitsButNotTheFlight) {
    auto c = Keep(1);
    ASSERT_TRUE(RunUntilCanShoot(*c));
    ASSERT_TRUE(c->Shoot({-1.7f, 3.15f}, 1));
    ASSERT_TRUE(RunUntil(*c, [&] { return c->futureCurrentSquirrel == 1; }));
    c->SetTimeStopped(true);
    Frames(*c, 600);
    EXPECT_EQ(c->CurrentSquirrel, 0);
    c->SetTimeStopped(false);
    ASSERT_TRUE(RunUntil(*c, [&] { return c->CurrentSquirrel == 1; }, 181));
}

// ---- the level play report ---------------------------------------------------------------------------------------

class PlayReportTest : public VictoryTest {
protected:
    PlayReportTest() {
        Zorv::ZorvGoogleAnalytics::OnEventHit.Add(this, [this](const Zorv::ZorvGoogleAnalytics::EventHit& hit) {
            if (hit.category == LevelPlayMonitor::CATEGORY) hits.push_back(hit);
        });
    }
    ~PlayReportTest() override { Zorv::ZorvGoogleAnalytics::OnEventHit.Remove(this); }
    std::vector<Zorv::ZorvGoogleAnalytics::EventHit> hits;
};

TEST_F(PlayReportTest, ReportsCountEveryShotAndBooster) {
    struct Case {
        bool won;
        bool levelUp;
        const char* action;
        std::optional<int> value;
    };
    for (const Case& k : {Case{true, false, "Win", 23}, Case{true, true, "LevelUp", std::nullopt},
                          Case{false, true, "Lose", 23}, Case{false, false, "Lose", 23}}) {
        hits.clear();
        LevelPlayMonitor* monitor = LevelPlayMonitor::Instance();
        monitor->LevelStarted(42);
        for (int i = 0; i < 20; ++i) monitor->BallShooted();
        monitor->BoostUsed(3);
        monitor->LevelFinished(k.won, k.levelUp, 999);
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].action, k.action);
        EXPECT_EQ(hits[0].value, k.value);
        EXPECT_EQ(hits[0].label, std::optional<std::string>("0042"));
        EXPECT_EQ(hits[0].screenName, std::optional<std::string>("Game-0042"));
        EXPECT_FALSE(hits[0].docTitle.has_value());
    }
    EXPECT_EQ(LevelPlayMonitor::Label(7), "0007");
    EXPECT_EQ(LevelPlayMonitor::Label(12345), "12345");
}

TEST_F(PlayReportTest, AWonLevelReportsItsShotsAndTheLevelUpOffer) {
    auto c = Keep(1);
    ShootAt(*c, {-1.7f, 3.15f}, 1);
    ASSERT_TRUE(RunToTheEnd(*c));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].action, "Win");
    EXPECT_EQ(hits[0].value, std::optional<int>(1));
    EXPECT_EQ(hits[0].label, std::optional<std::string>("0001"));

    // Won with the level-up offer in use: the report still says so, although the win clears the flag.
    hits.clear();
    MapHandOver::UsingLevelUp = true;
    auto up = Keep(1);
    ShootAt(*up, {-1.7f, 3.15f}, 1);
    ASSERT_TRUE(RunToTheEnd(*up));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].action, "LevelUp");
    EXPECT_FALSE(hits[0].value.has_value());
    EXPECT_FALSE(MapHandOver::UsingLevelUp);
}

TEST(AnalyticsHits, EmptyPartsAreLeftOutAndLongOnesCut) {
    const auto hit = Zorv::ZorvGoogleAnalytics::MakeEventHit("C", "A", std::string(400, 'l'), -1, "", "path", "");
    EXPECT_EQ(hit.label->size(), 300u);
    EXPECT_FALSE(hit.value.has_value());
    EXPECT_FALSE(hit.docTitle.has_value());
    EXPECT_EQ(hit.docPath, std::optional<std::string>("/path"));
    EXPECT_FALSE(hit.screenName.has_value());
    const auto full = Zorv::ZorvGoogleAnalytics::MakeEventHit("C", "A", "", 0, std::string(1200, 't'), "/p", "S");
    EXPECT_EQ(full.value, std::optional<int>(0));
    EXPECT_EQ(full.docTitle->size(), 1000u);
    EXPECT_EQ(full.docPath, std::optional<std::string>("/p"));
}

}  // namespace
}  // namespace levelctrl_test
