// The scene controller's pause, restart and quit: the pause ends only once the menu's close animation has
// finished; the confirmations stop play as well as time; a restart spends a life and without one opens the life
// shop; infinite life skips the question.
#include "gamescene/GameSceneTestSupport.h"

#include "Localization/Localization.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneController.h"
#include "Scripts/BonusLevelManager.h"
#include "Scripts/ItemManager.h"
#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/InputDriver.h"

namespace gamescene_test {
namespace {

// Each test opens a level and calls the scene controller as its buttons would, then compares what
// the rules, the time scale and the open dialog report. Pausing takes effect at once, but resuming
// waits for an animation, so the tests poll with StepUntil before they check that play is back.
// Dialogs are answered by the localised label of the button. Scene() dereferences the controller's
// instance, so a level has to be open first.
class GameScenePauseTest : public GameSceneTest {
protected:
    GameSceneController& Scene() const { return *GameSceneController::Instance(); }

    /// Opens the win level, shoots once and returns the shot's bubble while it flies.
    int ShotInFlight() {
        OpenLevel(kWinLevel);
        EXPECT_TRUE(WaitForShot());
        ForceLoaded(WinScript()[0].colour);
        ShootAt(WinScript()[0].target);
        // A few frames take the bubble clear of the launcher while it is still short of its
        // target.
        host->Step(3);
        EXPECT_EQ(Rules().FlyingBubbles().size(), 1u);
        // ASSERT macros cannot be used in a function that returns a value, so a missing shot is
        // reported as -1 and the caller stops on it.
        return Rules().FlyingBubbles().empty() ? -1 : Rules().FlyingBubbles().front();
    }

    BoardVec2 PositionOf(int bubble) const { return Rules().board().bubble(bubble).position; }
};

TEST_F(GameScenePauseTest, PauseEndsOnlyAfterTheMenuHasClosed) {
    OpenLevel(kWinLevel);
    ASSERT_TRUE(WaitForShot());
    GameSceneController& scene = Scene();
    scene.PauseGame();
    host->Step();
    EXPECT_TRUE(Rules().gamePaused);
    EXPECT_TRUE(scene.IsPauseMenuOpen());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(scene.PauseButton->interactable());
    // A shot released while paused goes nowhere.
    const int loaded = Rules().loadedBubble();
    // Two checks follow because a shot would show in both places: the loaded bubble would change
    // and a bubble would be flying.
    ShootAt({0.0f, 1.0f});
    EXPECT_EQ(Rules().loadedBubble(), loaded);
    EXPECT_TRUE(Rules().FlyingBubbles().empty());

    host->Step(30);
    // PauseGame is a toggle: the first call opened the menu, this one starts to close it.
    scene.PauseGame();
    host->Step(3);
    // The close animation plays: still paused, the menu still up, the button still off.
    EXPECT_TRUE(Rules().gamePaused);
    EXPECT_TRUE(scene.IsPauseMenuOpen());
    EXPECT_FALSE(scene.PauseButton->interactable());
    // No frame is stepped between this wait and the checks below, so menu, button and time scale
    // must all be back in the frame that ends the pause.
    ASSERT_TRUE(StepUntil([this] { return !Rules().gamePaused; }, 120));
    EXPECT_FALSE(scene.IsPauseMenuOpen());
    EXPECT_TRUE(scene.PauseButton->interactable());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GameScenePauseTest, TheBackKeyPausesAndResumes) {
    OpenLevel(kWinLevel);
    ASSERT_TRUE(WaitForShot());
    engine::testing::InputDriver input(*host);
    input.Back();
    EXPECT_TRUE(Scene().IsPauseMenuOpen());
    EXPECT_TRUE(Rules().gamePaused);
    // The menu gets time to finish opening before the second key press asks it to close.
    host->Step(60);
    input.Back();
    ASSERT_TRUE(StepUntil([this] { return !Rules().gamePaused; }, 120));
    EXPECT_FALSE(Scene().IsPauseMenuOpen());
}

TEST_F(GameScenePauseTest, TheRestartQuestionHoldsTheShotInFlightAndNoLetsItGoOn) {
    const int shot = ShotInFlight();
    ASSERT_GE(shot, 0);
    Scene().QuitAndRestartGameUsingLife();
    ASSERT_NE(Scene().openDialog(), nullptr);
    host->Step();
    // Read one frame after the question opened, so the baseline is taken with the hold already in
    // force.
    const BoardVec2 held = PositionOf(shot);
    host->Step(20);
    EXPECT_EQ(PositionOf(shot), held) << "no shot flies behind the question";
    EXPECT_TRUE(Rules().gamePaused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

    Scene().openDialog()->ButtonClicked(TextStrings::Get(Localization::rowIds::ID_NO));
    ASSERT_TRUE(StepUntil([this] { return Scene().openDialog() == nullptr; }, 120));
    // The dialog is gone, but the hold is checked a frame later, once the controller has had a
    // step to release it.
    host->Step();
    EXPECT_FALSE(Rules().gamePaused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    const BoardVec2 before = PositionOf(shot);
    host->Step();
    EXPECT_NE(PositionOf(shot), before) << "the shot flies on";
    EXPECT_EQ(ItemManager::Lifes, 5);
}

TEST_F(GameScenePauseTest, TheQuitQuestionFromThePauseMenuLeavesThePauseInForce) {
    OpenLevel(kWinLevel);
    ASSERT_TRUE(WaitForShot());
    Scene().PauseGame();
    host->Step(30);
    Scene().QuitAndGoHome();
    ASSERT_NE(Scene().openDialog(), nullptr);
    Scene().openDialog()->ButtonClicked(TextStrings::Get(Localization::rowIds::ID_NO));
    ASSERT_TRUE(StepUntil([this] { return Scene().openDialog() == nullptr; }, 120));
    host->Step();
    // Menu and question each hold the game. Answering No may release only the question's hold, or
    // play would run on behind the open menu.
    EXPECT_TRUE(Rules().gamePaused) << "the pause menu still stands";
    EXPECT_TRUE(Scene().IsPauseMenuOpen());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(GameScenePauseTest, ARestartSpendsALifeAndReloadsTheLevel) {
    OpenLevel(kWinLevel, 3);
    ASSERT_TRUE(WaitForShot());
    // A weak handle: the new level's component may take the old one's address.
    const engine::Ref<GameplayControllerComponent> before = Level();
    Scene().QuitAndRestartGameUsingLife();
    ASSERT_NE(Scene().openDialog(), nullptr);
    Scene().openDialog()->ButtonClicked(TextStrings::Get(Localization::rowIds::ID_YES));
    // Checked before any frame is stepped: the life goes with the click itself, 3 to 2, not with
    // the reload.
    EXPECT_EQ(ItemManager::Lifes, 2);
    // Both conditions are needed. Level() is non-null from the start because the old level is
    // still there, and a dead old handle alone does not show that a new level has come.
    ASSERT_TRUE(StepUntil([&] { return Level() != nullptr && !before; }, 30));
    EXPECT_EQ(engine::SceneManager::ActiveSceneIndex(), 5);
    EXPECT_TRUE(WaitForShot()) << "the level starts again";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GameScenePauseTest, WithoutALifeTheRestartOpensTheLifeShop) {
    OpenLevel(kWinLevel, 0);
    ASSERT_TRUE(WaitForShot());
    std::vector<std::string> opened;
    // The handler records popup names instead of opening anything, so a size of 1 after three
    // frames also proves that the shop is asked for once.
    GameSceneController::ShowPopup = [&](const std::string& popup) { opened.push_back(popup); };
    Scene().RestartGameUsingLife();
    host->Step(3);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], GameSceneController::LIFE_SHOP);
    // Nothing may start loading, and the count must stay at 0 rather than go negative.
    EXPECT_FALSE(engine::SceneManager::IsLoading());
    EXPECT_EQ(ItemManager::Lifes, 0);
}

TEST_F(GameScenePauseTest, InfiniteLifeRestartsWithoutTheQuestionAndSpendsNothing) {
    OpenLevel(kWinLevel, 2);
    ASSERT_TRUE(WaitForShot());
    // Set after opening the level, far enough ahead to last the whole test.
    ItemManager::Instance()->infiniteLifeTill = ZorvUnbiasedTime::Now().AddHours(2);
    Scene().QuitAndRestartGameUsingLife();
    // No frame is stepped here: the restart begins loading within the call, and the lives stay at
    // 2.
    EXPECT_EQ(Scene().openDialog(), nullptr);
    EXPECT_TRUE(engine::SceneManager::IsLoading());
    EXPECT_EQ(ItemManager::Lifes, 2);
}

TEST_F(GameScenePauseTest, ABonusLevelAsksWithItsOwnWarningSpendsNoLifeAndQuitsAtOnce) {
    // The flag has to be set before the level opens; the isBonusLevel check below confirms that
    // the rules took it up.
    BonusLevelManager::IsBonusLevelActive = true;
    OpenLevel(kWinLevel, 3);
    ASSERT_TRUE(WaitForShot());
    ASSERT_TRUE(Rules().isBonusLevel());
    Scene().QuitAndRestartGameUsingLife();
    ZorvDialogUI* dialog = Scene().openDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->mainText);
    EXPECT_EQ(dialog->mainText->text(), TextStrings::Get(Localization::rowIds::ID_BONUS_LEVEL_QUIT_DESC));
    // The line above ties the text to its string row; this one pins the English wording.
    EXPECT_EQ(dialog->mainText->text(), "You will lose all the rewards you collected.");
    dialog->ButtonClicked(TextStrings::Get(Localization::rowIds::ID_YES));
    EXPECT_EQ(ItemManager::Lifes, 3) << "a bonus level's restart spends no life";
    EXPECT_TRUE(engine::SceneManager::IsLoading());
    // These frames let the reload replace the old level, so that the wait below is for the new
    // one.
    host->Step(3);

    ASSERT_TRUE(WaitForShot());
    // The reloaded level is still a bonus level, so the same call that raises a question in a
    // normal level leaves directly.
    Scene().QuitAndGoHome();
    EXPECT_EQ(Scene().openDialog(), nullptr) << "leaving a bonus level asks nothing";
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::ActiveSceneIndex() == 4; }, 10));
}

}  // namespace
}  // namespace gamescene_test
