// The player's road through a level's end: a restart for the lives in hand, continue offers whose every button
// answers (the gem shop's place, the missing video, the missing store), the chosen character crying on the lose
// menu, the dragon birds' own rings, and the older continue dialog with its countdown.
#include "gamescene/GameSceneTestSupport.h"

#include "Localization/Localization.h"
#include "Orbline/Scripts/Gameplay/Figures/BubbleThemeItem.h"
#include "Orbline/Scripts/Gameplay/Figures/LevelFiguresView.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Orbline/Scripts/Gameplay/Scene/ContinueMenuView.h"
#include "Orbline/Scripts/Gameplay/Scene/ContinueUI.h"
#include "Orbline/Scripts/Gameplay/Scene/CountdownTimer.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneController.h"
#include "Orbline/Scripts/Gameplay/Scene/LoseMenuView.h"
#include "Scripts/Ads/AdvManager.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "Scripts/ItemManager.h"
#include "Scripts/Shop/BuyLifeUI.h"
#include "Scripts/Shop/ShopUI.h"
#include "Scripts/Theme/BubbleThemeManager.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"

namespace gamescene_test {
namespace {

using Row = Localization::rowIds;

// Shared ground for the tests that drive a loaded level through its menus, quits and restarts. The
// helpers assume a level has been opened first.
class GameSceneRoadTest : public GameSceneTest {
protected:
    ~GameSceneRoadTest() override {
        // The popup hook and the ad manager's state are static and would outlive this test. This
        // destructor runs before the base one, so they are cleared while the host still stands.
        GameSceneController::ShowPopup = nullptr;
        Zorv::AdvManager::Reset();
    }
    // Dereferences the instance without a check, so it may be used only once a level scene is
    // loaded.
    static GameSceneController& Scene() { return *GameSceneController::Instance(); }

    /// Declines the continue and waits for the lose menu.
    void DeclineToTheLoseMenu() {
        // The ASSERT macros return from the enclosing function, which is why this helper is void.
        // 3000 frames is only the ceiling: the wait stops at the first frame on which the lose
        // menu is active.
        ASSERT_TRUE(TapUi("GamePanels/ContinueMenu/Window/CloseButton"));
        ASSERT_TRUE(StepUntil([this] { return Level()->loseMenu->gameObject()->activeSelf(); }, 3000));
        // Being active is not yet being settled, so the menu gets 40 more frames before a caller
        // taps its buttons.
        host->Step(40);
    }
    /// The generic dialogs standing now.
    static std::vector<ZorvDialogUI*> Dialogs() {
        std::vector<ZorvDialogUI*> open;
        for (ZorvDialogUI* d : engine::FindObjectsOfType<ZorvDialogUI>()) {
            // A dialog that is closing can still be active for some frames. Leaving it out lets a
            // test read a size of one as exactly one dialog waiting for an answer.
            if (d->gameObject()->activeInHierarchy() && !d->isClosing()) open.push_back(d);
        }
        return open;
    }
    // Builds the expected toast from the same text table the game uses: the row's own text, a
    // colon and a space, then the coming-soon text. The checks therefore don't depend on the
    // wording.
    static std::string ComingSoon(Row first) { return TextStrings::Get(first) + ": " + TextStrings::Get(Row::ID_COMING_SOON); }
};

// ---- a restart for the lives in hand -------------------------------------------------------------------------

struct RestartCase {
    const char* name;
    // Lives in hand when the level opens, before the restart is asked for.
    int lives;
    // True when the restart should spend a life and reload the level, false when it should leave
    // the level standing and open the life shop.
    bool restarts;
};

// GoogleTest finds this overload by argument type and prints the case's name in its messages
// instead of the struct's raw bytes.
void PrintTo(const RestartCase& c, std::ostream* os) { *os << c.name; }

class RestartForALifeTest : public GameSceneRoadTest, public ::testing::WithParamInterface<RestartCase> {};

// Goes through the pause menu's real button and its question, then splits on the case. With 3
// lives the count must read 2 and a new level must appear; with 0 it must stay 0 and no scene load
// may begin.
TEST_P(RestartForALifeTest, ThePauseMenusRestartSpendsALifeInHandOrSaysThereIsNone) {
    const RestartCase& c = GetParam();
    OpenLevel(kWinLevel, c.lives);
    ASSERT_TRUE(WaitForShot());
    // A weak handle: the new level's controller may well take the old one's address.
    const engine::Ref<GameplayControllerComponent> before = Level();
    Scene().PauseGame();
    host->Step(30);
    ASSERT_TRUE(TapUi("GamePanels/PauseMenu/Window/Restart"));
    host->Step(2);
    ASSERT_NE(Scene().openDialog(), nullptr) << "the restart asks first";
    // The dialog is answered by the button's text, so the answer is looked up from the same row as
    // the label.
    Scene().openDialog()->ButtonClicked(TextStrings::Get(Row::ID_YES));
    host->Step(2);
    if (c.restarts) {
        EXPECT_EQ(ItemManager::Lifes, c.lives - 1);
        // Both halves are needed. The weak handle turns empty when the old controller is
        // destroyed, and Level() is set again once the new one exists; testing Level() alone would
        // already pass on the old level.
        EXPECT_TRUE(StepUntil([&] { return !before && Level() != nullptr; }, 60)) << "the level starts again";
        EXPECT_NE(ToastText(), TextStrings::Get(Row::ID_OUT_OF_LIVES));
    } else {
        EXPECT_EQ(ItemManager::Lifes, 0);
        EXPECT_FALSE(engine::SceneManager::IsLoading());
        host->Step(30);
        EXPECT_NE(engine::FindObjectOfType<BuyLifeUI>(), nullptr) << "the life shop opens over the level";
    }
}

INSTANTIATE_TEST_SUITE_P(Lives, RestartForALifeTest,
                         ::testing::Values(RestartCase{"OneLife", 1, true}, RestartCase{"ThreeLives", 3, true},
                                           RestartCase{"NoLife", 0, false}),
                         [](const ::testing::TestParamInfo<RestartCase>& info) { return std::string(info.param.name); });

TEST_F(GameSceneRoadTest, AFirstLevelThatCostNoLifeQuitsWithoutWarningOfALostLife) {
    // The home screen opens a fresh player's first level without spending a life.
    GameSceneController::attemptCostALife = false;
    OpenLevel(kWinLevel, 4);
    ASSERT_TRUE(WaitForShot());
    Scene().QuitAndGoHome();
    EXPECT_EQ(Scene().openDialog(), nullptr) << "no question about a life that was never spent";
    EXPECT_TRUE(engine::SceneManager::IsLoading());
    EXPECT_EQ(ItemManager::Lifes, 4);
}

// Starts from an attempt that cost nothing, so the question at the end can come only from the
// restart in between. The lives go from 4 to 3 on that restart, and the later quit must warn
// before taking the player home.
TEST_F(GameSceneRoadTest, AnAttemptThatCostALifeAsksBeforeQuittingAndARestartCostsOne) {
    GameSceneController::attemptCostALife = false;
    OpenLevel(kWinLevel, 4);
    ASSERT_TRUE(WaitForShot());
    // A weak handle: the new level's controller may well take the old one's address.
    const engine::Ref<GameplayControllerComponent> before = Level();
    Scene().QuitAndRestartGameUsingLife();
    ASSERT_NE(Scene().openDialog(), nullptr) << "a restart spends a life, so it asks";
    Scene().openDialog()->ButtonClicked(TextStrings::Get(Row::ID_YES));
    // Waits until the old controller is gone and a new one stands, so that the calls below reach
    // the restarted level and not the one being left.
    ASSERT_TRUE(StepUntil([&] { return !before && Level() != nullptr; }, 60));
    ASSERT_TRUE(WaitForShot());
    EXPECT_EQ(ItemManager::Lifes, 3);
    Scene().QuitAndGoHome();
    ASSERT_NE(Scene().openDialog(), nullptr) << "the restarted attempt cost a life: quitting asks first";
    EXPECT_EQ(Scene().openDialog()->mainText->text(), TextStrings::Get(Row::ID_LEVEL_QUIT_DESC));
}

// ---- continue offers that answer ------------------------------------------------------------------------------

TEST_F(GameSceneRoadTest, TooFewGemsForTheContinueOpenTheGemShop) {
    ASSERT_TRUE(LoseToTheContinueMenu());
    // Emptied after the level is lost and before the tap, so the purchase meets a balance of zero
    // whatever the player had at the start.
    ItemManager::Gems = 0;
    ASSERT_TRUE(TapUi("GamePanels/ContinueMenu/Window/Gems"));
    host->Step(40);
    ASSERT_TRUE(ShopUI::HasInstance());
    EXPECT_TRUE(ShopUI::Instance()->IsOpen());
    EXPECT_TRUE(Level()->continueMenu->isOpen()) << "the menu stays, nothing is charged";
    EXPECT_EQ(ItemManager::Gems, 0);
    // The shop must be closed before the second half, or it would still lie over the continue menu
    // when the same button is tapped again.
    ShopUI::Instance()->Close();

    // Without the store's screens the same button says that the shop is not open, so it never ends in silence.
    GameSceneController::ShowPopup = nullptr;
    // Gives the closing shop time to leave the screen before the next tap.
    host->Step(70);
    ASSERT_TRUE(TapUi("GamePanels/ContinueMenu/Window/Gems"));
    host->Step(5);
    EXPECT_EQ(ToastText(), ComingSoon(Row::ID_STORE));
}

TEST_F(GameSceneRoadTest, WithoutAVideoTheVideoButtonSaysSo) {
    ASSERT_TRUE(LoseToTheContinueMenu());
    ContinueMenuView* menu = Level()->continueMenu.get();
    // The button stays on show even with no video to play; only its label changes. That is why a
    // tap on it has to be answered with a message.
    ASSERT_TRUE(menu->videoButton->gameObject()->activeInHierarchy());
    EXPECT_EQ(menu->videoLabel->RowId, "ID_COMING_SOON");
    ASSERT_TRUE(TapUi("GamePanels/ContinueMenu/Window/Video"));
    host->Step(5);
    EXPECT_EQ(ToastText(), ComingSoon(Row::ID_SHOW_AD));
    EXPECT_TRUE(Rules().continueOffer.canClose) << "no video was asked for, so the player may still decline";
    EXPECT_TRUE(menu->isOpen());
}

TEST_F(GameSceneRoadTest, AReadyVideoIsOfferedAsAVideo) {
    // The hook is in place before the level is lost, so it already answers when the menu opens and
    // picks its label.
    Zorv::AdvManager::videoReady = [] { return true; };
    ASSERT_TRUE(LoseToTheContinueMenu());
    EXPECT_EQ(Level()->continueMenu->videoLabel->RowId, "ID_SHOW_AD");
}

TEST_F(GameSceneRoadTest, WithoutAStoreThePackButtonsAskToEnablePurchases) {
    // The whole test rests on there being no store connection. With one, the pack button would
    // start a purchase instead of showing this dialog.
    ASSERT_FALSE(Zorv::BillingManager::IsBillingConnected());  // the desktop has no store
    LevelPlayerPrefs::SetMaxUnlockedLevel(40);  // both packs are offered
    ASSERT_TRUE(LoseToTheContinueMenu());
    ASSERT_TRUE(Level()->continueMenu->packButton->gameObject()->activeInHierarchy());
    ASSERT_TRUE(TapUi("GamePanels/ContinueMenu/Window/Pack"));
    host->Step(30);
    std::vector<ZorvDialogUI*> dialogs = Dialogs();
    ASSERT_EQ(dialogs.size(), 1u) << "the continue pack's button answers";
    EXPECT_EQ(dialogs[0]->titleText->text(), TextStrings::Get(Row::ID_ENABLE_BILLING));
    EXPECT_EQ(dialogs[0]->mainText->text(), TextStrings::Get(Row::ID_ENABLE_IAP));
    dialogs[0]->Close();
    // Lets the first dialog finish closing, so the single dialog counted later belongs to the
    // retry pack.
    host->Step(40);

    DeclineToTheLoseMenu();
    ASSERT_TRUE(Level()->loseMenu->helpButton->gameObject()->activeInHierarchy());
    ASSERT_TRUE(TapUi("GamePanels/LoseMenu/Window/RetryHelp"));
    host->Step(30);
    dialogs = Dialogs();
    ASSERT_EQ(dialogs.size(), 1u) << "and so does the retry pack's";
    EXPECT_EQ(dialogs[0]->titleText->text(), TextStrings::Get(Row::ID_ENABLE_BILLING));
}

// ---- the character's own crying face ---------------------------------------------------------------------------

TEST_F(GameSceneRoadTest, TheLoseMenuShowsTheLevelsOwnCharacterCrying) {
    // The theme is chosen before the level is opened, so the level starts with the bear and the
    // lose menu has to follow that choice.
    BubbleThemeManager::Instance()->Initialize();
    BubbleThemeManager::Instance()->SetTheme(CharacterTheme::Bear);
    ASSERT_TRUE(LoseToTheContinueMenu());
    DeclineToTheLoseMenu();
    const engine::GameObject* sad = engine::GameObject::Find("GamePanels/LoseMenu/Window/Sad");
    ASSERT_NE(sad, nullptr);
    EXPECT_EQ(sad->GetComponent<engine::Image>()->sprite()->name(), "Icons/CharactersCrying/Bear");
}

// ---- the dragon birds' rings ---------------------------------------------------------------------------------------

TEST_F(GameSceneRoadTest, TrappedBirdsRingsTakeTheirLooksOwnVariantWhereThereIsOne) {
    OpenLevel(kWinLevel);
    ASSERT_TRUE(WaitForShot());
    // Collected once and kept: the ring names compared below are all read from the same first
    // item, so a difference can come only from the bird's look.
    std::vector<BubbleThemeItem*> rings = engine::FindObjectsOfType<BubbleThemeItem>();
    ASSERT_FALSE(rings.empty()) << "the level traps birds";
    auto* view = engine::FindObjectOfType<LevelFiguresView>();
    ASSERT_TRUE(view != nullptr && view->bound());
    // Reads the sprite afresh on each call, which makes it show the state after the latest step.
    auto ringName = [&] { return rings.front()->sr->sprite()->name(); };

    view->figures().manager().selectedBabyBird = BabyBirdTheme::BirdyPink;
    host->Step(2);
    const std::string plain = ringName();
    // rfind with position 0 can match only at the start of the string, so this is a prefix test.
    EXPECT_EQ(plain.rfind("Bubbles/Ring/", 0), 0u) << "a look without rings of its own keeps the plain ring";

    view->figures().manager().selectedBabyBird = BabyBirdTheme::DragonBlackBird;
    host->Step(2);
    // Keeps what follows the last slash. A plain ring "Bubbles/Ring/X" gives "X", and the dragon's
    // ring must then be "BabyBirdTheme/DragonBlackBird/X": same ring, other folder.
    const std::string own = plain.substr(plain.find_last_of('/') + 1);
    EXPECT_EQ(ringName(), "BabyBirdTheme/DragonBlackBird/" + own);
    host->Step(2);
    // By now the item already wears the swapped sprite. A swap that worked out its name from the
    // current sprite without care could fail or flip back on this later frame.
    EXPECT_EQ(ringName(), "BabyBirdTheme/DragonBlackBird/" + own) << "the swap holds from frame to frame";
}

// ---- the older continue dialog -------------------------------------------------------------------------------

struct StepCase {
    const char* name;
    int level;
    int step;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

// Calls a static function with plain numbers, so it needs neither a host nor a level and runs
// without the scene fixture.
class OlderContinueStepTest : public ::testing::TestWithParam<StepCase> {};

// A hundred counts only once it is passed: 100 gives 0 and 101 gives 1. Level 250 is past 100 and
// 200, which gives 2, and 9000 is past all five hundreds, so it stops at 5.
TEST_P(OlderContinueStepTest, StartsOneStepHigherPastEachHundredUpTo500) {
    EXPECT_EQ(ContinueUI::StartingStep(GetParam().level), GetParam().step);
}

INSTANTIATE_TEST_SUITE_P(Levels, OlderContinueStepTest,
                         ::testing::Values(StepCase{"Level100", 100, 0}, StepCase{"Level101", 101, 1},
                                           StepCase{"Level250", 250, 2}, StepCase{"Level401", 401, 4},
                                           StepCase{"Level9000", 9000, 5}),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// Dividing each result by its factor shows the amount behind the step: 10 for step 0, 160 / 4 = 40
// for step 14, and 6 / 0.5 = 12 for step 1.
TEST(OlderContinuePriceTest, IsTheFactorTimesTheStepWithoutACap) {
    EXPECT_EQ(ContinueUI::Price(0, 1.0f), 10);
    EXPECT_EQ(ContinueUI::Price(14, 4.0f), 160) << "no 100-gem cap on the older dialog";
    EXPECT_EQ(ContinueUI::Price(1, 0.5f), 6);
}

// The number and the image split one value: 9.75 seconds shows 9 with three quarters of the image.
// An exact 3.0 must fill the image rather than empty it, and a time just below zero gives an empty
// one instead of a negative fill.
TEST(CountdownTimerTest, ShowsTheWholeSecondsLeftAndTheRestOfTheCurrentOne) {
    EXPECT_EQ(CountdownTimer::WholeSeconds(9.75f), 9);
    EXPECT_FLOAT_EQ(CountdownTimer::Fill(9.75f), 0.75f);
    EXPECT_FLOAT_EQ(CountdownTimer::Fill(3.0f), 1.0f) << "a second just begun shows a full image";
    EXPECT_EQ(CountdownTimer::WholeSeconds(0.0f), 0);
    EXPECT_FLOAT_EQ(CountdownTimer::Fill(-0.1f), 0.0f);
}

// Builds the older dialog by hand over a lost level, so its behaviour can be tested next to the
// newer continue menu that is already open there.
class OlderContinueDialogTest : public GameSceneRoadTest {
protected:
    /// The older dialog over the lost level, with its countdown and price label, shown.
    ContinueUI* Dialog() {
        // The object is switched on only at the end, after the timer and the cost label are
        // attached, so that the dialog finds both when it is shown.
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("ContinueUI", nullptr, false);
        auto* dialog = go->AddComponent<ContinueUI>();
        engine::GameObject* timerGo = engine::GameObject::Create<engine::RectTransform>("Timer", go->transform());
        auto* timer = timerGo->AddComponent<CountdownTimer>();
        timer->timerText = timerGo->AddComponent<engine::Text>();
        dialog->countdownTimer = timer;
        dialog->costText = engine::GameObject::Create<engine::RectTransform>("Cost", go->transform())
                               ->AddComponent<engine::Text>();
        // Called before the dialog is shown, to start it as for a fresh level; the price and the
        // continue count checked by the tests follow from here.
        dialog->LevelStarted();
        go->SetActive(true);
        host->Step();
        return dialog;
    }
};

// Follows one paid continue through everything it touches: 50 gems less the price of 10 leave 40,
// the shot counter rises by 9, and both the toast and the newer menu's closing confirm it. Being
// able to shoot again shows that the level really resumed.
TEST_F(OlderContinueDialogTest, AGemContinueGivesNineShotsAndPlayGoesOn) {
    ASSERT_TRUE(LoseToTheContinueMenu());
    ItemManager::Gems = 50;
    ContinueUI* dialog = Dialog();
    EXPECT_EQ(dialog->continuePrice, 10);
    EXPECT_EQ(dialog->costText->text(), "10");
    EXPECT_TRUE(dialog->countdownTimer->isRunning());
    const int shotsBefore = Rules().ShotCounter();
    dialog->ContinuePressed();
    host->Step(5);
    EXPECT_EQ(ItemManager::Gems, 40);
    EXPECT_EQ(Rules().ShotCounter(), shotsBefore + 9);
    EXPECT_EQ(ToastText(), TextStrings::GetFmt(Row::ID_ADDED_BALLS, 9));
    EXPECT_FALSE(Level()->continueMenu->isOpen()) << "the continue menu goes too";
    EXPECT_EQ(dialog->continueCounter, 1);
    EXPECT_TRUE(WaitForShot()) << "play goes on";
}

TEST_F(OlderContinueDialogTest, TheCountdownRunningOutEndsTheLevel) {
    ASSERT_TRUE(LoseToTheContinueMenu());
    ContinueUI* dialog = Dialog();
    // The limit is the countdown's length plus five seconds of slack, turned into frames at 60 a
    // second; a countdown of 10 seconds would allow 900 frames.
    ASSERT_TRUE(StepUntil([this] { return Level()->loseMenu->gameObject()->activeSelf(); },
                          static_cast<int>((ContinueUI::CONTINUE_TIME + 5.0f) * 60)));
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_FALSE(dialog->countdownTimer->gameObject()->activeSelf()) << "the timer hides itself at zero";
}

// The countdown has to stop here because its running out ends the level, which would then happen
// while the player is in the shop. The dialog stays up so the continue can still be bought
// afterwards.
TEST_F(OlderContinueDialogTest, TooFewGemsStopTheCountdownAndOpenTheGemShop) {
    ASSERT_TRUE(LoseToTheContinueMenu());
    ItemManager::Gems = 0;
    ContinueUI* dialog = Dialog();
    dialog->ContinuePressed();
    host->Step(40);
    EXPECT_FALSE(dialog->countdownTimer->isRunning());
    EXPECT_TRUE(ShopUI::Instance()->IsOpen());
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
}

}  // namespace
}  // namespace gamescene_test
