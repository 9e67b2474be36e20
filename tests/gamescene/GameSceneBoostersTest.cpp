// The in-level booster drawer: what its buttons show, a booster's flight onto the loaded bubble with play held,
// the refusals that spend nothing, the buy panel for a booster none of which is held, the lock notice, and that
// the drawer holds the aim while it is open.
#include "gamescene/GameSceneTestSupport.h"

#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Controller/LevelPlayMonitor.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneController.h"
#include "Scripts/BonusLevelManager.h"
#include "Scripts/BoostButton.h"
#include "Scripts/BoostDialogUI.h"
#include "Scripts/BoostManager.h"
#include "Scripts/ItemManager.h"
#include "Scripts/VerticalBoostButton.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace gamescene_test {
namespace {

constexpr const char* TOGGLE = "GameCanvas/Column/BottomBar/Boosters/BoostToggle";
constexpr const char* DRAWER = "GameCanvas/Column/BottomBar/Boosters/Drawer";

// Tests start with one booster of every kind in the purchased map, and their later counts are
// reckoned from that one or from a SetStock call. The drawer's objects belong to the game scene,
// so the helpers that look them up need an open level.
class GameSceneBoostersTest : public GameSceneTest {
protected:
    GameSceneBoostersTest() {
        BoostManager::Instance()->Initialize();
        for (auto& [kind, count] : *BoostManager::Instance()->boostPurchased) count = 1;
    }

    static BoostDialogUI* Dialog() { return BoostDialogUI::Instance(); }
    static VerticalBoostButton* Toggle() {
        return engine::GameObject::Find(TOGGLE)->GetComponent<VerticalBoostButton>();
    }
    // Gives null when no such button is found, for instance while the drawer is closed, so callers
    // that can't be sure check it first.
    static BoostButton* Button(const std::string& kind) {
        engine::GameObject* go = engine::GameObject::Find(std::string(DRAWER) + "/Boost" + kind);
        return go != nullptr ? go->GetComponent<BoostButton>() : nullptr;
    }
    // Writes the stock map directly, which by itself tells nobody, and then raises BoostChanged so
    // that listeners take up the new count. The kind must be the exact name of a BoostType value,
    // because the parse result is dereferenced unchecked.
    static void SetStock(const std::string& kind, int count) {
        (*BoostManager::Instance()->boostPurchased)[*Zorv::ZorvEnum::Parse<BoostType>(kind)] = count;
        BoostManager::BoostChanged.Invoke();
    }
    // The toggle flips the drawer, so call this only while it is closed: on an open drawer the tap
    // would close it and the visibility check would fail.
    void OpenDrawer() {
        ASSERT_TRUE(TapUi(TOGGLE));
        // The drawer gets 20 frames to open before it is asked whether it is visible.
        host->Step(20);
        ASSERT_TRUE(Toggle()->IsVisible());
    }
};

TEST_F(GameSceneBoostersTest, TheDrawerShowsTheUnlockedBoostersWithTheirCountsAndLocksTheOthers) {
    OpenLevel(kWinLevel);
    ASSERT_TRUE(WaitForShot());
    ASSERT_NE(engine::GameObject::Find(TOGGLE), nullptr);
    EXPECT_EQ(engine::GameObject::Find(DRAWER), nullptr) << "closed until asked";
    OpenDrawer();
    host->Step(2);
    struct Case {
        const char* kind;
        bool locked;  // level 25 is past the bomb's 6 and the rainbow's 7, short of the fireball's 76
    };
    for (const Case& c : {Case{"Bomb", false}, Case{"Magic", false}, Case{"Fireball", true}, Case{"Snake", true}}) {
        SCOPED_TRACE(c.kind);
        BoostButton* button = Button(c.kind);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->ShowsLock(), c.locked);
        // The fixture gave one of every kind, so the empty text on a locked button shows that the
        // lock hides a count that does exist.
        EXPECT_EQ(button->ShownCount(), c.locked ? "" : "1");
        EXPECT_EQ(button->LooksUsable(), !c.locked);
    }
    // The drawer stands clear of the top panel and inside the screen.
    const engine::Rect drawer = engine::RectTransform::Of(engine::GameObject::Find(DRAWER))->WorldRect();
    const engine::Rect panel =
        engine::RectTransform::Of(engine::GameObject::Find("GameCanvas/Column/TopPanel"))->WorldRect();
    EXPECT_GE(drawer.x, 0.0f);
    // World y grows upwards: the drawer's top edge, its y plus its height, must lie below the
    // panel's lower edge.
    EXPECT_LT(drawer.y + drawer.height, panel.y);
    EXPECT_TRUE(Screenshot("game-boosters.png"));

    SetStock("Magic", 0);
    host->Step();
    EXPECT_EQ(Button("Magic")->ShownCount(), "") << "no badge for none";
    EXPECT_FALSE(Button("Magic")->LooksUsable()) << "none held: dimmed";
}

TEST_F(GameSceneBoostersTest, ABoosterFliesOntoTheLoadedBubbleWhilePlayWaitsAndIsSpentOnce) {
    OpenLevel(kWinLevel);
    ASSERT_TRUE(WaitForShot());
    SoundProbe* sounds = SoundProbe::Create();
    // Two bombs, so that one is left after the first press. The later refusal then comes from the
    // bomb already loaded and not from an empty stock, which would open the buy panel.
    SetStock("Bomb", 2);
    const int shotsCounted = LevelPlayMonitor::Instance()->myBallCount;
    OpenDrawer();
    ASSERT_TRUE(TapUi(std::string(DRAWER) + "/BoostBomb"));
    host->Step();
    // The booster is paid for at the press, while its icon is still on the way: 2 becomes 1 here,
    // before the loaded bubble has changed.
    EXPECT_EQ(BoostManager::Instance()->GetBoostCount(BoostType::Bomb), 1);
    // The spend is stored at once: the stock read back from the store has it.
    EXPECT_EQ((Zorv::ZorvJsonPrefs::DeserializeObscuredPrefs<std::map<std::string, int>>(BoostManager::PP_KEY, {})
                   .at("Bomb")),
              1);
    EXPECT_TRUE(Dialog()->IsFlying());
    EXPECT_TRUE(Level()->IsPaused()) << "play waits for the icon";
    ASSERT_TRUE(StepUntil([] { return !Dialog()->IsFlying(); }, 120));
    EXPECT_EQ(Rules().CodeOf(Rules().loadedBubble()), BubbleIds::BOMB);
    EXPECT_FALSE(Level()->IsPaused());
    EXPECT_TRUE(Rules().IsGameTouchActive);
    // A booster moves the ball count by its own weight, so the expected value is built from
    // ShotWeight and not from a fixed number.
    EXPECT_EQ(LevelPlayMonitor::Instance()->myBallCount, shotsCounted + BoostDialogUI::ShotWeight(BoostType::Bomb));
    host->Step(2);
    EXPECT_EQ(sounds->Count("boosterApplied"), 1);

    // A second bomb on a bomb would be wasted: refused, nothing spent.
    EXPECT_FALSE(Toggle()->IsVisible()) << "the drawer got out of the way";
    host->Step(60);  // the button's tap guard
    OpenDrawer();
    ASSERT_TRUE(TapUi(std::string(DRAWER) + "/BoostBomb"));
    host->Step();
    EXPECT_FALSE(Dialog()->IsFlying());
    // The count is still the 1 left by the first press, so the refusal came before any spending.
    EXPECT_EQ(BoostManager::Instance()->GetBoostCount(BoostType::Bomb), 1);
    EXPECT_EQ(ToastText(), "You are already using bomb boost");

    // Shot, the bomb bursts with its own sound.
    ASSERT_TRUE(TapUi(TOGGLE));
    // The tap above closes the drawer, and these frames let it finish. An open drawer holds the
    // aim, so the shot below would otherwise not be fired.
    host->Step(20);
    ASSERT_TRUE(WaitForShot());
    ShootAt({0.0f, 1.0f});
    ASSERT_TRUE(StepUntil([this] { return Rules().IsStill(); }));
    EXPECT_EQ(sounds->Count("sfxBomb"), 1);
    EXPECT_GE(sounds->Count("sfxThrow"), 1);
}

TEST_F(GameSceneBoostersTest, ABundleBoughtInALevelIsPaidInGemsAndOneFliesOntoTheBubbleAtOnce) {
    constexpr const char* PANEL = "GameCanvas/Column/BoostDialogUI/BuyBoostPanel";
    OpenLevel(kWinLevel);
    ASSERT_TRUE(WaitForShot());
    SetStock("Magic", 0);
    ItemManager::Instance()->SetGems(100);
    OpenDrawer();
    ASSERT_TRUE(TapUi(std::string(DRAWER) + "/BoostMagic"));
    host->Step(30);
    ASSERT_TRUE(Dialog()->IsPanelOpen()) << "none held: the buy panel";
    EXPECT_FALSE(Rules().IsGameTouchActive) << "taps on the panel are no aims";
    const auto* cost = engine::GameObject::Find(std::string(PANEL) + "/Window/Bundles/Bundle5/Price/Cost");
    ASSERT_NE(cost, nullptr);
    // Five at 7 gems make 35; five percent less is 33.25, and the button shows 30.
    EXPECT_EQ(cost->GetComponent<engine::Text>()->text(), "30") << "5 rainbows at 7: 33.25 rounded down to 30";
    EXPECT_TRUE(Screenshot("game-booster-dialog.png"));

    ASSERT_TRUE(TapUi(std::string(PANEL) + "/Window/Bundles/Bundle5"));
    host->Step();
    // The price shown is the price taken: 100 gems less 30 leaves 70.
    EXPECT_EQ(ItemManager::Gems, 70);
    // From an empty stock, 0 + 5 - 1 = 4. The one used is spent at once, while the icon is still
    // flying.
    EXPECT_EQ(BoostManager::Instance()->GetBoostCount(BoostType::Magic), 4) << "five bought, one used at once";
    EXPECT_TRUE(Dialog()->IsFlying());
    ASSERT_TRUE(StepUntil([] { return !Dialog()->IsFlying(); }, 120));
    EXPECT_EQ(Rules().CodeOf(Rules().loadedBubble()), BubbleIds::MAGIC);
    host->Step(30);
    EXPECT_FALSE(Dialog()->IsPanelOpen());
    EXPECT_TRUE(Rules().IsGameTouchActive);

    // Too few gems: nothing changes and the panel stays.
    SetStock("Bomb", 0);
    ItemManager::Instance()->SetGems(5);
    // The wait outlasts the button's tap guard, so the toggle takes the next tap.
    host->Step(100);
    OpenDrawer();
    ASSERT_TRUE(TapUi(std::string(DRAWER) + "/BoostBomb"));
    host->Step(30);
    ASSERT_TRUE(TapUi(std::string(PANEL) + "/Window/Bundles/Bundle1"));
    host->Step();
    EXPECT_EQ(ItemManager::Gems, 5);
    EXPECT_EQ(BoostManager::Instance()->GetBoostCount(BoostType::Bomb), 0);
    // The panel stays open after the failed purchase, unlike after the successful one above, where
    // it closed by itself.
    EXPECT_TRUE(Dialog()->IsPanelOpen());
    EXPECT_FALSE(ToastText().empty()) << "the player hears that gems are short";
}

// The boosters are spent and marked before the level opens, as a choice made ahead of play. The
// level then applies them one after the other, a second apart, and takes each off the waiting
// list.
TEST_F(GameSceneBoostersTest, BoostersPickedBeforeTheLevelReachItOneBySecondWithTheirEffects) {
    BoostManager* stock = BoostManager::Instance();
    for (BoostType kind : {BoostType::DoubleScore, BoostType::Arrow}) {
        // Spending comes first and takes the stock from 1 to 0; the toggle then marks the booster
        // for the coming level.
        ASSERT_TRUE(stock->SpendBoost(kind));
        stock->TogglePreLevelBoost(kind, false);
    }
    OpenLevel(kWinLevel);
    ASSERT_TRUE(StepUntil([] { return engine::GameObject::Find("BoostPowerDoubleScore") != nullptr; }, 300));
    EXPECT_TRUE(Rules().HasDoubleScore());
    EXPECT_TRUE(stock->IsPreLevelBoostActivated(BoostType::Arrow)) << "the second comes a second later";
    // Both baselines are read after the first booster has worked and before the second, so the
    // growth checked below belongs to the arrow alone.
    const int guide = Rules()._shootArrow.lengthExtend;
    const int shots = LevelPlayMonitor::Instance()->myBallCount;
    // At 60 frames a second, 90 frames are a second and a half, enough for the one-second gap
    // between the two boosters.
    ASSERT_TRUE(StepUntil([] { return engine::GameObject::Find("BoostPowerArrow") != nullptr; }, 90));
    EXPECT_EQ(engine::GameObject::Find("BoostPowerDoubleScore"), nullptr) << "an effect lives one second";
    EXPECT_GT(Rules()._shootArrow.lengthExtend, guide) << "the longer aim guide";
    EXPECT_EQ(LevelPlayMonitor::Instance()->myBallCount, shots + BoostDialogUI::ShotWeight(BoostType::Arrow));
    host->Step(20);
    EXPECT_TRUE(Screenshot("game-prelevel-boost.png"));
    ASSERT_TRUE(StepUntil([] { return BoostManager::Instance()->preLevelBoosts.empty(); }, 120));
    // The count is the 0 left by the spending before the level, so applying the booster in the
    // level did not take it from the stock again.
    EXPECT_EQ(stock->GetBoostCount(BoostType::Arrow), 0);
    host->Step(60);
    EXPECT_EQ(engine::GameObject::Find("BoostPowerArrow"), nullptr);
}

TEST_F(GameSceneBoostersTest, TheLevelThatUnlocksABoosterShowsItsEffectWithItsFreeOne) {
    OpenLevel(30);  // the longer aim guide unlocks here
    // No button is pressed and nothing is picked beforehand, so the effect can come only from the
    // level's own unlocking.
    EXPECT_TRUE(StepUntil([] { return engine::GameObject::Find("BoostPowerArrow") != nullptr; }, 400));
}

// The press goes straight to the dialog, without drawer or button, so that states in which the
// drawer could not be tapped can be tried as well. A paused level and one that has not begun
// refuse without a panel; an empty stock offers the purchase.
TEST_F(GameSceneBoostersTest, APressThatCannotHelpSpendsNothing) {
    struct Case {
        const char* name;
        int stock;
        bool playing;
        bool pause;
    };
    for (const Case& c : {Case{"none held", 0, true, false}, Case{"paused", 1, true, true},
                          Case{"before play starts", 1, false, false}}) {
        SCOPED_TRACE(c.name);
        OpenLevel(kWinLevel);
        if (c.playing) {
            // The third case skips this wait and presses straight after the level is opened,
            // before a shot is possible.
            ASSERT_TRUE(WaitForShot());
        }
        SetStock("Magic", c.stock);
        // Before play starts there may be no loaded bubble, and its index is then negative; -1
        // stands in so that CodeOf is not asked about it.
        const int loaded = Rules().loadedBubble() >= 0 ? Rules().CodeOf(Rules().loadedBubble()) : -1;
        if (c.pause) GameSceneController::Instance()->PauseGame();
        Dialog()->BoostButtonPressed(BoostType::Magic, nullptr);
        EXPECT_FALSE(Dialog()->IsFlying());
        EXPECT_EQ(BoostManager::Instance()->GetBoostCount(BoostType::Magic), c.stock);
        // Only the case with no stock opens the panel. It is closed here and given 30 frames, so
        // the check at the end of the loop holds for all three cases.
        if (c.stock == 0) {
            EXPECT_EQ(Rules().CodeOf(Rules().loadedBubble()), loaded);
            EXPECT_TRUE(Dialog()->IsPanelOpen()) << "none held: the buy panel";
            Dialog()->ClosePressed();
            host->Step(30);
        }
        EXPECT_FALSE(Dialog()->IsPanelOpen());
    }
}

TEST_F(GameSceneBoostersTest, ALockedButtonSaysOnceThatThePlayerMustPlayOn) {
    OpenLevel(kWinLevel);
    ASSERT_TRUE(WaitForShot());
    OpenDrawer();
    ASSERT_TRUE(TapUi(std::string(DRAWER) + "/BoostFireball"));
    host->Step();
    EXPECT_EQ(ToastText(), "Play more to unlock new boost");
    // The shown message and those still waiting are both dropped, so that an empty text after the
    // second tap means no new message was raised.
    ZorvToast::Instance()->ClearToast();
    ZorvToast::Instance()->pendingToast.clear();
    // Without this wait the second tap could fall within the button's tap guard, and the silence
    // would prove nothing about the once-only rule.
    host->Step(100);
    ASSERT_TRUE(TapUi(std::string(DRAWER) + "/BoostFireball"));
    host->Step();
    EXPECT_EQ(ToastText(), "") << "once per button";
    // The one from the fixture is still there: a booster that is held but locked can't be spent by
    // tapping it.
    EXPECT_EQ(BoostManager::Instance()->GetBoostCount(BoostType::Fireball), 1);
}

TEST_F(GameSceneBoostersTest, TheOpenDrawerHoldsTheAimAndClosingGivesItBack) {
    OpenLevel(kWinLevel);
    ASSERT_TRUE(WaitForShot());
    OpenDrawer();
    ShootAt({0.0f, 1.0f});
    host->Step(3);
    // ShootAt sends the same pointer input as in a normal shot, so the empty list shows that the
    // open drawer kept it from the aim. The same shot flies once the drawer has closed.
    EXPECT_TRUE(Rules().FlyingBubbles().empty()) << "no shot while the drawer is open";
    ASSERT_TRUE(TapUi(TOGGLE));
    host->Step(20);
    EXPECT_FALSE(Toggle()->IsVisible());
    ASSERT_TRUE(WaitForShot());
    ShootAt({0.0f, 1.0f});
    EXPECT_FALSE(Rules().FlyingBubbles().empty());
}

TEST_F(GameSceneBoostersTest, EveryBoosterIsLockedInABonusLevel) {
    // The flag is set before the level opens, so the scene is built as a bonus level.
    BonusLevelManager::IsBonusLevelActive = true;
    OpenLevel(kWinLevel);
    ASSERT_TRUE(WaitForShot());
    OpenDrawer();
    host->Step(2);
    // Bomb and Magic are the telling cases: on this same level they are unlocked in normal play,
    // so their lock here comes from the bonus level.
    for (const char* kind : {"Bomb", "Magic", "Fireball", "Snake"}) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(Button(kind)->ShowsLock());
        EXPECT_FALSE(Button(kind)->LooksUsable());
    }
}

}  // namespace
}  // namespace gamescene_test
