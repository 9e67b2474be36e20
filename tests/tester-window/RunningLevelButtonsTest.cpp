// "Finish Level", "+5 balls" and "-5 balls" act on the level in play in the real game scene, and do nothing
// anywhere else.
#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"
#include "Scripts/ItemManager.h"
#include "Scripts/UnlockManager.h"
#include "TesterWindowFixture.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "tester/TesterTool/TesterRunningLevel.h"

namespace tester_window_test {
namespace {

// Loads the real game scene, presses the level buttons and follows their effect in the level's
// GameplayController. PlayLevel prepares the saved progress and lives, loads the scene and steps
// the host until the launcher can shoot; a test that needs a running level calls it first. Rules
// then gives access to the level in play. The other tests use the map scene or a finished level,
// where TesterRunningLevel must refuse.
class RunningLevelButtonsTest : public TesterWindowTest {
protected:
    static constexpr int LEVEL = 30;

    // Opens LEVEL as the map would and steps until its launcher can shoot.
    void PlayLevel() {
        UnlockManager::Instance()->Initialize();
        // A fixed seed makes the level play out the same way on each run.
        engine::Random::Seed(0);
        GlobalData::SetCurrentLevel(LEVEL);
        LevelPlayerPrefs::SetUnlock(LEVEL);
        ItemManager::Instance();
        ItemManager::Lifes = 5;
        engine::SceneManager::LoadSceneNow(SceneList::GAME);
        // Rules is null until the scene's component exists, so that is tested before CanShoot.
        // 3000 is a limit, not a fixed wait. ASSERT_TRUE returns from the enclosing function,
        // which is why PlayLevel has to return void.
        ASSERT_TRUE(host->StepUntil([this] { return Rules() != nullptr && Rules()->CanShoot(); }, 3000));
    }

    static GameplayController* Rules() {
        // Looked up on each call and not stored, because the controller goes with its scene.
        return GameplayControllerComponent::HasInstance() ? GameplayControllerComponent::Instance()->rules() : nullptr;
    }
};

TEST_F(RunningLevelButtonsTest, FinishLevelEndsTheLevelInPlayAsWon) {
    PlayLevel();
    ASSERT_TRUE(window->Press("Finish Level"));
    // The press itself only sets the count; the level ends some frames later, which the wait below
    // allows for.
    EXPECT_EQ(Rules()->CurrentSquirrel, TesterRunningLevel::FINISH_BIRDS);

    ASSERT_TRUE(host->StepUntil([] { return Rules()->IsLevelOver(); }, 20000));
    EXPECT_EQ(Rules()->result(), LevelResult::Win);
    EXPECT_EQ(Rules()->phase(), LevelPhase::WinMenu);
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), LEVEL + 1) << "won as a player wins it: the next level opens";
    EXPECT_GT(LevelPlayerPrefs::GetScore(LEVEL), 0);
}

TEST_F(RunningLevelButtonsTest, TheBallButtonsChangeTheShotsLeftButNeverBelowNone) {
    PlayLevel();
    const int shots = Rules()->RemainBubbleShoot;
    ASSERT_TRUE(window->Press("+5 balls"));
    EXPECT_EQ(Rules()->RemainBubbleShoot, shots + 5);
    ASSERT_TRUE(window->Press("-5 balls"));
    EXPECT_EQ(Rules()->RemainBubbleShoot, shots);

    // Fewer than five left: 3 - 5 would be -2, and the count must stop at 0.
    Rules()->RemainBubbleShoot = 3;
    ASSERT_TRUE(window->Press("-5 balls"));
    EXPECT_EQ(Rules()->RemainBubbleShoot, 0);
    // Lets the running level work with no shots left, in case its own counter would drop below
    // zero.
    host->Step(5);
    EXPECT_GE(Rules()->ShotCounter(), 0);
}

TEST_F(RunningLevelButtonsTest, OutsideALevelTheLevelButtonsDoNothing) {
    engine::SceneManager::LoadSceneNow(SceneList::MAP);
    host->Step(3);
    const int highest = LevelPlayerPrefs::GetMaxUnlockedLevel();
    for (const char* label : {"Finish Level", "+5 balls", "-5 balls"}) {
        // The press succeeds because the button exists; that nothing happened shows in the checks
        // after the loop.
        EXPECT_TRUE(window->Press(label)) << label;
        host->Step();
    }
    EXPECT_EQ(TesterRunningLevel::Current(), nullptr);
    EXPECT_FALSE(TesterRunningLevel::FinishLevel());
    EXPECT_FALSE(TesterRunningLevel::AddBalls(5));
    EXPECT_EQ(engine::SceneManager::ActiveSceneIndex(), SceneList::MAP);
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), highest);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RunningLevelButtonsTest, AfterTheLevelEndedTheButtonsDoNothing) {
    PlayLevel();
    ASSERT_TRUE(window->Press("Finish Level"));
    ASSERT_TRUE(host->StepUntil([] { return Rules()->IsLevelOver(); }, 20000));
    // Read only after the level is over, since the count may change while the win plays out.
    const int shots = Rules()->RemainBubbleShoot;
    EXPECT_FALSE(TesterRunningLevel::AddBalls(5));
    EXPECT_FALSE(TesterRunningLevel::FinishLevel());
    EXPECT_EQ(Rules()->RemainBubbleShoot, shots);
}

}  // namespace
}  // namespace tester_window_test
