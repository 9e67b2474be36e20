// The continue offers: prices by level step and price factor (capped at 100 gems), the step after each kind of
// continue, gems, a VIP's free continue, a rewarded video with and without its reward, a store purchase,
// declining; the lose menu's retry pack.
#include <algorithm>
#include <functional>

#include "LevelTestSupport.h"
#include "Scripts/Purchasing/ZorvBillingExtensions.h"
#include "support/SandboxShop.h"

namespace levelctrl_test {
namespace {

// Checks the step, price and factor functions with plain tables, then the whole offer inside a
// level that the fixture loses on purpose. Lost opens the menu, a test presses one of its buttons,
// and the outcome is read from the gems, RemainBubbleShoot, continueCounter, the phase and the
// emitted events. Gems, prefs and the video callbacks are shared statics, so they are set before
// the press that reads them. Delays are counted in frames, 300 of them for five seconds.
TEST(ContinuePrices, StartingStepByLevel) {
    struct Case {
        int level;
        int step;
    };
    // A band's last level keeps the lower step: 100 still starts at 0 and 101 at 1. From 901 on
    // the step stays at 5, however high the level.
    for (const Case& k : {Case{1, 0}, Case{100, 0}, Case{101, 1}, Case{300, 1}, Case{350, 2}, Case{501, 3},
                          Case{701, 4}, Case{901, 5}, Case{20000, 5}}) {
        EXPECT_EQ(ContinueOffer::StartingStep(k.level), k.step) << k.level;
    }
}

TEST(ContinuePrices, PriceByStepAndFactorCappedAtOneHundred) {
    struct Case {
        int step;
        float factor;
        int price;
    };
    // The base price comes from the step, is multiplied by the factor and then capped: step 6 is
    // 24 x 4 = 96, while step 7 is 28 x 4 = 112 and becomes 100. Steps outside the table are
    // clamped, so 99 costs the same as 14 and -3 the same as 0.
    for (const Case& k : {Case{0, 1.0f, 10}, Case{1, 1.0f, 12}, Case{5, 1.0f, 20}, Case{14, 1.0f, 40},
                          Case{0, 0.5f, 5}, Case{5, 4.0f, 80}, Case{6, 4.0f, 96}, Case{7, 4.0f, 100},
                          Case{14, 4.0f, 100}, Case{3, 1.5f, 24}, Case{99, 1.0f, 40}, Case{-3, 1.0f, 10}}) {
        EXPECT_EQ(ContinueOffer::Price(k.step, k.factor), k.price) << k.step << " x " << k.factor;
    }
}

TEST(ContinuePrices, AdjustFactorFromRemoteGemsAndPurchases) {
    struct Case {
        float remote;
        int gems;
        double purchases;
        float factor;
    };
    // The remote value alone is held between 0.5 and 2, so 3.0 gives 2.0 and 0.1 gives 0.5. Gems
    // and purchases raise the factor in jumps, not gradually: 999 gems change nothing and 1000
    // give 1.5. With all three high the result is 4, less than 2 x 3.
    for (const Case& k : {Case{1.0f, 0, 0, 1.0f}, Case{3.0f, 0, 0, 2.0f}, Case{0.1f, 0, 0, 0.5f},
                          Case{1.0f, 999, 0, 1.0f}, Case{1.0f, 1000, 0, 1.5f}, Case{1.0f, 2000, 0, 2.0f},
                          Case{1.0f, 3000, 0, 3.0f}, Case{1.0f, 0, 100, 1.5f}, Case{1.0f, 0, 200, 2.0f},
                          Case{1.0f, 0, 500, 3.0f}, Case{2.0f, 3000, 500, 4.0f}, Case{0.5f, 0, 0, 0.5f}}) {
        EXPECT_FLOAT_EQ(AppConfig::ConfigAdjustFactor(k.remote, k.gems, k.purchases), k.factor)
            << k.remote << " " << k.gems << " " << k.purchases;
    }
}

class ContinueOfferTest : public LevelTest {
protected:
    /// Level 4 (one shot) lost with a shot that bursts nothing, its continue menu open.
    std::unique_ptr<GameplayController> Lost(int gems, GameplayHooks hooks = {}) {
        // The gems are set before the level is lost because the menu works out gemsSuffice when it
        // opens.
        ItemManager::Instance()->SetGems(gems);
        auto c = Start(4, {}, std::move(hooks));
        // EXPECT rather than ASSERT: gtest's fatal assertions need a function returning void, and
        // this helper returns the controller.
        EXPECT_TRUE(started);
        ShootAt(*c, {0.5f, 3.15f}, 3);
        EXPECT_EQ(c->phase(), LevelPhase::Defeat);
        EXPECT_TRUE(RunUntil(*c, [&] { return c->continueOffer.isOpen; }));
        return c;
    }
    /// Loses again after a continue: every shot of the continue bursts nothing.
    void LoseAgain(GameplayController& c) {
        // A continue brings 9 shots, so the loop normally ends on the Defeat phase; the limit of
        // 40 keeps a level that does not end from hanging the test. The aim cycles through x =
        // 0.6, 0.65 and 0.7.
        for (int i = 0; i < 40 && c.phase() != LevelPhase::Defeat; ++i) ShootAt(c, {0.6f + 0.05f * (i % 3), 3.15f}, 4);
        // A failing ASSERT here leaves this helper but not the calling test, which runs on with
        // the failure recorded.
        ASSERT_EQ(c.phase(), LevelPhase::Defeat);
        ASSERT_TRUE(RunUntil(c, [&] { return c.continueOffer.isOpen; }));
    }
};

TEST_F(ContinueOfferTest, GemContinuesClimbThePriceStepWithinTheAttempt) {
    // Level 4 starts at step 0, so the first continue costs 10 and the next one, after a second
    // defeat, costs 12.
    auto c = Lost(100);
    ContinueOffer& offer = c->continueOffer;
    EXPECT_EQ(offer.continuePrice, 10);
    EXPECT_TRUE(offer.gemsSuffice);
    ASSERT_TRUE(offer.ContinuePressed());
    EXPECT_EQ(ItemManager::Gems, 90);
    EXPECT_EQ(offer.continueCounter, 1);
    EXPECT_FALSE(offer.isOpen);
    EXPECT_EQ(c->phase(), LevelPhase::Play);
    EXPECT_EQ(c->RemainBubbleShoot, 9);
    LoseAgain(*c);
    EXPECT_EQ(offer.continuePrice, 12);
    // After 14 continues the step stays at the last one (40 gems before the factor).
    ItemManager::Instance()->SetGems(900);
    // Show is called again without another defeat, which is enough to reprice the offer. The
    // counter enters the loop at 1 and reaches 14 after thirteen presses; the last three presses
    // leave it there. The sixteen continues cost 480 gems, so the 900 suffice throughout.
    std::vector<int> prices;
    for (int i = 0; i < 16; ++i) {
        offer.Show();
        prices.push_back(offer.continuePrice);
        ASSERT_TRUE(offer.ContinuePressed());
    }
    EXPECT_EQ(prices, (std::vector<int>{12, 14, 16, 18, 20, 24, 28, 32, 36, 40, 40, 40, 40, 40, 40, 40}));
    EXPECT_EQ(offer.continueCounter, 14);
}

/// A VIP pass with `left` free continues today, as the level's hooks see it.
struct FreeContinues {
    int left = 0;
    bool passRuns = true;
    // The hooks capture this, so the struct must outlive the controller that holds them; the tests
    // declare it first for that reason. Availability is asked afresh on each call, which lets a
    // test end the pass while the menu is open.
    GameplayHooks Hooks() {
        GameplayHooks hooks;
        hooks.freeContinueAvailable = [this] { return passRuns && left > 0; };
        hooks.useFreeContinue = [this] { --left; };
        return hooks;
    }
};

// Looks through whatever events are still listed, so a test clears the list before the press it
// wants to judge; otherwise an earlier event of the same kind would satisfy it.
bool Emitted(GameplayController& c, GameplayEventKind kind) {
    return std::any_of(c.Events().begin(), c.Events().end(), [kind](const GameplayEvent& e) { return e.kind == kind; });
}

TEST_F(ContinueOfferTest, AFreeContinueCostsNoGemsClimbsTheStepAndTheNextOneIsPaid) {
    FreeContinues vip{1};
    auto c = Lost(0, vip.Hooks());
    ContinueOffer& offer = c->continueOffer;
    EXPECT_TRUE(offer.freeContinue);
    EXPECT_TRUE(offer.gemsSuffice) << "no gems needed";
    EXPECT_EQ(offer.continuePrice, 10) << "the price it replaces";
    ASSERT_TRUE(offer.ContinuePressed());
    EXPECT_EQ(vip.left, 0);
    EXPECT_EQ(ItemManager::Gems, 0);
    EXPECT_EQ(c->RemainBubbleShoot, 9);
    // The step climbs although nothing was paid, which is why the next offer asks 12 and not 10.
    EXPECT_EQ(offer.continueCounter, 1);
    EXPECT_EQ(c->phase(), LevelPhase::Play);

    LoseAgain(*c);
    EXPECT_FALSE(offer.freeContinue) << "today's are used";
    EXPECT_EQ(offer.continuePrice, 12);
    EXPECT_FALSE(offer.gemsSuffice);
    c->Events().clear();
    EXPECT_FALSE(offer.ContinuePressed());
    EXPECT_TRUE(Emitted(*c, GameplayEventKind::GemShopOpened));
    EXPECT_EQ(vip.left, 0);
}

TEST_F(ContinueOfferTest, AFreeContinueGoneWhileTheMenuStoodShowsThePriceBeforeAnyGemIsSpent) {
    FreeContinues vip{2};
    auto c = Lost(50, vip.Hooks());
    ContinueOffer& offer = c->continueOffer;
    ASSERT_TRUE(offer.freeContinue);
    vip.passRuns = false;  // the pass ended while the menu stood
    c->Events().clear();
    // The press asks the hook again instead of relying on the flag set when the menu opened. It
    // returns false and turns the offer into a paid one; a second press, made with the price in
    // view, takes the 10 gems.
    EXPECT_FALSE(offer.ContinuePressed());
    EXPECT_EQ(ItemManager::Gems, 50);
    EXPECT_EQ(vip.left, 2);
    EXPECT_FALSE(offer.freeContinue);
    EXPECT_TRUE(offer.isOpen);
    EXPECT_TRUE(Emitted(*c, GameplayEventKind::ContinueMenuShown)) << "the menu shows the price again";
    ASSERT_TRUE(offer.ContinuePressed());
    EXPECT_EQ(ItemManager::Gems, 40);
}

TEST_F(ContinueOfferTest, GemsExactlyThePriceSufficeAndTooFewOpenTheShop) {
    auto exact = Lost(10);
    EXPECT_TRUE(exact->continueOffer.gemsSuffice);
    EXPECT_TRUE(exact->continueOffer.ContinuePressed());
    EXPECT_EQ(ItemManager::Gems, 0);

    // The first level has changed the shared statics, so they are reset and reloaded before a
    // second level starts in the same test.
    testsupport::ResetGameStatics();
    GlobalData::LoadLevelData(false);
    UnlockManager::Instance()->Initialize();
    auto poor = Lost(9);
    EXPECT_FALSE(poor->continueOffer.gemsSuffice);
    poor->Events().clear();
    EXPECT_FALSE(poor->continueOffer.ContinuePressed());
    EXPECT_TRUE(std::any_of(poor->Events().begin(), poor->Events().end(),
                            [](const GameplayEvent& e) { return e.kind == GameplayEventKind::GemShopOpened; }));
    EXPECT_TRUE(poor->continueOffer.isOpen);
    EXPECT_EQ(ItemManager::Gems, 9);
    EXPECT_EQ(poor->RemainBubbleShoot, 0);
}

TEST_F(ContinueOfferTest, AVideoContinueMovesTheStepAndAVideoWithoutRewardGivesTheChoiceBack) {
    auto c = Lost(0);
    ContinueOffer& offer = c->continueOffer;
    // The fake player keeps the callback instead of calling it, so the test can act while the
    // video counts as running and choose its outcome later.
    std::function<void(bool)> pending;
    Zorv::AdvManager::videoReady = [] { return true; };
    Zorv::AdvManager::videoPlayer = [&](const Zorv::AdPlacement& placement, std::function<void(bool)> closed) {
        EXPECT_EQ(placement.Placement, "Continue");
        pending = std::move(closed);
    };
    offer.RewardedVideoPressed();
    ASSERT_TRUE(pending);
    offer.ClosePressed();  // ignored while the video runs
    EXPECT_TRUE(offer.isOpen);
    // Closed without its reward: nothing is given, and the player may decline again.
    std::exchange(pending, nullptr)(false);
    EXPECT_TRUE(offer.canClose);
    EXPECT_EQ(c->RemainBubbleShoot, 0);
    // Watched to its end: 9 shots, the step moves, no toast.
    c->Events().clear();
    offer.RewardedVideoPressed();
    // exchange empties pending before the callback runs. The second press must therefore have
    // stored a new callback, as calling an empty std::function throws.
    std::exchange(pending, nullptr)(true);
    EXPECT_EQ(c->RemainBubbleShoot, 9);
    EXPECT_EQ(offer.continueCounter, 1);
    EXPECT_FALSE(offer.isOpen);
    EXPECT_FALSE(std::any_of(c->Events().begin(), c->Events().end(),
                             [](const GameplayEvent& e) { return e.kind == GameplayEventKind::Toast; }));
}

TEST_F(ContinueOfferTest, DecliningEndsTheLevelWithoutSavingAndAfterAVideoFailure) {
    auto c = Lost(0);
    c->continueOffer.RewardedVideoPressed();  // no video ready: fails at once
    EXPECT_TRUE(c->continueOffer.canClose);
    c->continueOffer.ClosePressed();
    // Declining does not end the level at once; the test steps until it is both over and still
    // before reading the phase and the saved score.
    ASSERT_TRUE(RunUntil(*c, [&] { return c->IsLevelOver() && c->IsStill(); }));
    EXPECT_EQ(c->phase(), LevelPhase::LoseMenu);
    EXPECT_EQ(LevelPlayerPrefs::GetScore(4), 0);
    EXPECT_FALSE(c->pendingLifeAdd);
}

TEST_F(ContinueOfferTest, APurchasedContinueComesFiveSecondsAfterItsAwardWithoutMovingTheStep) {
    auto c = Lost(0);
    ContinueOffer& offer = c->continueOffer;
    // Without a store the button asks to enable billing and does nothing else.
    c->Events().clear();
    offer.IAPPressed();
    EXPECT_FALSE(offer.purchased);
    EXPECT_TRUE(std::any_of(c->Events().begin(), c->Events().end(),
                            [](const GameplayEvent& e) { return e.kind == GameplayEventKind::EnableBillingAsked; }));

    testsupport::SandboxShop shop(host);
    offer.IAPPressed();
    EXPECT_EQ(shop.store().Trace().back(), "purchase " + ZorvBillingExtensions::Sku(offer.packId));
    EXPECT_EQ(shop.billing().purchaseSource, offer.packId + "_Purchased");
    EXPECT_TRUE(offer.purchased);
    // The offer reacts to its own packId alone; escapeSwallowed, set once its own award arrives,
    // shows that this one was passed over.
    Zorv::BillingManager::ProductAwarded.Invoke("ContinuePackX");  // another product: ignored
    EXPECT_FALSE(offer.escapeSwallowed);
    shop.Step(2);
    // The pack's gems: on their way to the counter.
    EXPECT_EQ(ItemManager::Gems + ItemManager::Instance()->PendingGems(), 10);
    EXPECT_TRUE(offer.escapeSwallowed);
    offer.ClosePressed();  // no declining while the purchase is granted
    // Five seconds are 300 frames: after 299 the menu is still open, and the single step that
    // follows closes it and hands out the shots.
    Frames(*c, 299);
    EXPECT_TRUE(offer.isOpen);
    c->StepFrame();
    EXPECT_FALSE(offer.isOpen);
    EXPECT_FALSE(offer.escapeSwallowed);
    EXPECT_EQ(c->RemainBubbleShoot, 9);
    // Unlike gem, free and video continues, a purchased one leaves the counter at 0, so a later
    // gem continue is not dearer for it.
    EXPECT_EQ(offer.continueCounter, 0);
    EXPECT_EQ(c->phase(), LevelPhase::Play);
}

TEST_F(ContinueOfferTest, ThePackButtonShowsAboveLevelFive) {
    auto early = Lost(0);
    EXPECT_FALSE(early->continueOffer.showIapButton);  // level 4 unlocked at most
    LevelPlayerPrefs::SetUnlock(6);
    // The button's visibility is decided in Show, so raising the unlocked level takes effect once
    // the menu is shown again.
    early->continueOffer.Show();
    EXPECT_TRUE(early->continueOffer.showIapButton);
}

TEST_F(ContinueOfferTest, TheDefeatSequenceOpensTheMenuAndPlaysItsSounds) {
    GameplayControllerDef def;
    // The frames are compared after the run, so events from earlier frames must still be in the
    // list by then.
    def.keepEvents = true;
    auto c = Start(4, def);
    ShootAt(*c, {0.5f, 3.15f}, 3);
    ASSERT_TRUE(RunUntil(*c, [&] { return c->continueOffer.isOpen; }));
    // The failed sound comes 30 frames after the menu, so the run goes on a little past that.
    Frames(*c, 40);
    int defeat = -1;
    int lose = -1;
    int menu = -1;
    int failed = -1;
    for (const GameplayEvent& e : c->Events()) {
        if (e.kind == GameplayEventKind::DefeatAnnounced) defeat = e.frame;
        if (e.kind == GameplayEventKind::Anim && e.value == static_cast<int>(GameplayAnim::Lose)) lose = e.frame;
        if (e.kind == GameplayEventKind::ContinueMenuShown) menu = e.frame;
        if (e.kind == GameplayEventKind::Sound && e.value == static_cast<int>(GameplaySound::Failed)) failed = e.frame;
    }
    EXPECT_EQ(lose - defeat, 18);
    EXPECT_EQ(menu - lose, 30);
    EXPECT_EQ(failed - menu, 30);
}

TEST_F(ContinueOfferTest, DecliningWithDoubleScoreRunsTheMultiplierBeforeTheLoseMenu) {
    std::function<void()> openLoseMenu;
    GameplayHooks hooks;
    // The hook holds back the step to the lose menu until the test calls it, standing in for the
    // text that would finish by itself.
    hooks.gameOverText = [&](std::function<void()> done) { openLoseMenu = std::move(done); };
    ItemManager::Instance()->SetGems(0);
    auto c = Start(4, {}, hooks);
    c->ActivateDoubleScoreBoost();
    // The second activation must not stack: the multiplier stays 2, and the 90 points end as 180,
    // not 360.
    c->ActivateDoubleScoreBoost();  // once per level
    EXPECT_EQ(c->scoreMultiplier, 2);
    // A shot of 2 under the 2s pops four (40 + combo 50), the bird stays and the single shot is gone.
    ShootAt(*c, {-0.425f, 3.15f}, 2);
    ASSERT_TRUE(RunUntil(*c, [&] { return c->continueOffer.isOpen; }));
    EXPECT_EQ(c->CurrentScore, 90);
    c->continueOffer.ClosePressed();
    Frames(*c, 120);
    ASSERT_TRUE(openLoseMenu);
    openLoseMenu();
    EXPECT_EQ(c->CurrentScore, 180);
    EXPECT_EQ(c->phase(), LevelPhase::LoseMenu);
}

TEST_F(ContinueOfferTest, TheRetryPackRestartsTheLevelFiveSecondsAfterItsAward) {
    auto c = Lost(0);
    GameLoseOffer& lose = c->loseOffer;
    int restarts = 0;
    // Counting calls in place of a real restart keeps the level alive, so the test can go on
    // reading the offer.
    lose.restartUsingLife = [&] { ++restarts; };
    lose.Open();
    EXPECT_FALSE(lose.showCase);  // the highest unlocked level is not above 30
    testsupport::SandboxShop shop(host);
    // Only the first purchase is scripted to be cancelled. It makes the menu usable again, and the
    // second attempt then goes through.
    shop.store().Script(ZorvBillingExtensions::Sku(GameLoseOffer::PACK_ID), {platform::SandboxOutcome::Kind::Cancel});
    lose.RestartWithHelp();
    shop.Step(2);
    EXPECT_TRUE(lose.interactable);
    lose.RestartWithHelp();
    shop.Step(2);
    // From the award until the restart the menu and the back key are locked, so the player cannot
    // leave during the five seconds.
    EXPECT_FALSE(lose.interactable);
    EXPECT_FALSE(lose.backKeyEnabled);
    EXPECT_EQ(engine::ObscuredPrefs::GetString(GameLoseOffer::PP_KEY_RETRY_PURCHASE), "True");
    EXPECT_EQ(ItemManager::Gems + ItemManager::Instance()->PendingGems(), 5);
    Frames(*c, 299);
    EXPECT_EQ(restarts, 0);
    c->StepFrame();
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(lose.backKeyEnabled);
}

}  // namespace
}  // namespace levelctrl_test
