// A won level reaches the platform game service: the best level goes to the leaderboard and the place achievement of
// the level is unlocked while the player is signed in; signed out, the best level is only kept.
#include <gmock/gmock.h>

#include <memory>

#include "GameSceneTestSupport.h"
#include "Marrowby/LoginManager.h"
#include "Marrowby/Starter/ScoreManager.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "engine/storage/ObscuredPrefs.h"
#include "platform/gameservice/SandboxGameService.h"

namespace gamescene_test {
namespace {

// Every test here runs against a sandbox service of its own, installed before the level opens and
// taken away afterwards, so a trace holds nothing from another test.
class GameSceneAccountsTest : public GameSceneTest {
protected:
    GameSceneAccountsTest() {
        games = std::make_shared<platform::SandboxGameService>(platform::SandboxGameService::ForPlayers());
        platform::GameService::SetCurrent(games);
    }
    ~GameSceneAccountsTest() override { platform::GameService::SetCurrent(nullptr); }

    void WinTheLevel() {
        OpenLevel(kWinLevel);
        for (const ScriptedShot& shot : WinScript()) {
            // A failed ASSERT leaves this helper but not the test that called it, so the
            // expectations after it still run.
            ASSERT_TRUE(WaitForShot());
            ForceLoaded(shot.colour);
            ShootAt(shot.target);
            ASSERT_TRUE(StepUntil([this] { return Rules().IsStill() || Rules().IsLevelOver(); }));
        }
        ASSERT_TRUE(StepUntil([this] { return Rules().IsLevelOver(); }, 20000));
        // Ten more frames run once the level is over, so work the scene does just after the end is
        // also in the trace before a test reads it.
        host->Step(10);
    }

    std::shared_ptr<platform::SandboxGameService> games;
};

TEST_F(GameSceneAccountsTest, AWinWhileSignedInPostsTheLevelAndUnlocksItsPlaceAchievement) {
    LoginManager::Instance()->Connect();
    // Connecting is given up to 60 frames to finish; a win before that would count as signed out.
    ASSERT_TRUE(StepUntil([] { return LoginManager::IsConnected(); }, 60));
    WinTheLevel();
    EXPECT_THAT(games->trace, ::testing::Contains("submit LevelScore 25"));
    EXPECT_THAT(games->trace, ::testing::Contains("report USA 100")) << "level 25 reaches the first place, 18";
    EXPECT_EQ(games->achievements["USA"], 100.0);
    EXPECT_EQ(engine::ObscuredPrefs::GetLong(ScoreManager::HIGH_SCORE_PP, 0), 25);
}

TEST_F(GameSceneAccountsTest, AWinWhileSignedOutOnlyKeepsTheBestLevel) {
    WinTheLevel();
    // The sandbox service is installed here as well, so a missing entry comes from the player not
    // being signed in and not from the lack of a service.
    EXPECT_THAT(games->trace, ::testing::Not(::testing::Contains("submit LevelScore 25")));
    EXPECT_THAT(games->trace, ::testing::Not(::testing::Contains("report USA 100")));
    EXPECT_EQ(engine::ObscuredPrefs::GetLong(ScoreManager::HIGH_SCORE_PP, 0), 25);
}

}  // namespace
}  // namespace gamescene_test
