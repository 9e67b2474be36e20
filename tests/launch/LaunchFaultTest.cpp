// The launch never ends on a dead screen: a missing home scene, a home scene without a home screen and a manager
// that throws all end with the overlay gone, the Loader gone and the error in the log.
#include "Scripts/BonusLevelManager.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include <stdexcept>
#include <string>

#include "LaunchTestSupport.h"
#include "Scenes/SceneList.h"

namespace launch_test {
namespace {

// The search includes inactive objects, as a hidden overlay would otherwise look like a missing
// one. An overlay that no longer exists counts as a failure, not as hidden.
bool OverlayHidden() {
    LoadingScreen* overlay = engine::FindObjectOfType<LoadingScreen>(true);
    return overlay != nullptr && !overlay->gameObject()->activeSelf();
}

TEST_F(LaunchTest, AMissingHomeSceneIsTriedThreeTimesThenTheOverlayGoes) {
    // The fixture has already registered a scene 3, so the registry is emptied and refilled
    // without it.
    engine::SceneRegistry::Clear();
    engine::SceneRegistry::Register(0, "Boot", [this] { BuildBootScene(); });
    engine::SceneRegistry::Register(1, "Scene1", [] {});
    engine::SceneRegistry::Register(2, "Scene2", [] {});
    Boot();
    ASSERT_TRUE(RunLaunch());
    // Each failed attempt writes one error line, so the number of lines is the number of attempts.
    // The closing error comes once, after the last of them.
    EXPECT_EQ(CountContaining(engine::LogLevel::Error, "Loader: scene 3 could not be loaded"),
              Loader::HOME_LOAD_ATTEMPTS);
    EXPECT_EQ(CountContaining(engine::LogLevel::Error, "the home scene could not be loaded"), 1);
    EXPECT_TRUE(OverlayHidden());
    // The failed loads leave scene 2 active.
    EXPECT_EQ(engine::SceneManager::ActiveSceneIndex(), 2);
}

TEST_F(LaunchTest, AHomeSceneWithoutAHomeScreenIsShownAfterAWait) {
    engine::SceneRegistry::Register(3, "Home", [] { engine::GameObject::Create("Background"); });
    Boot();
    ASSERT_TRUE(RunLaunch());
    const TraceLine missing = First("Loader: the home scene holds no home screen; waiting 1 s for one");
    const TraceLine giveUp = First("Loader: still no home screen; showing the home scene as it is");
    EXPECT_EQ(missing.level, engine::LogLevel::Error);
    // The wait is 1 s, which is 60 frames at 60 frames per second. Both lines must exist for this
    // to mean anything, and First() fails the test if one is missing.
    EXPECT_GE(giveUp.frame - missing.frame, 60u);
    EXPECT_TRUE(OverlayHidden());
    EXPECT_EQ(engine::SceneManager::ActiveSceneIndex(), 3);
    ASSERT_NE(engine::GameObject::Find("Background"), nullptr);
}

TEST_F(LaunchTest, AHomeScreenThatTurnsUpDuringTheWaitIsRevealedAsUsual) {
    engine::SceneRegistry::Register(3, "Home", [] {});
    int asks = 0;
    // Replaces the fixture's finder. It returns null on the first call and makes the screen on the
    // second, so asks also shows how often the launch looked.
    LoaderBatches::Links().findHomeScreen = [&asks]() -> engine::GameObject* {
        // The second look finds what a late builder made.
        if (++asks < 2) return nullptr;
        return engine::GameObject::Create("HomeCanvas");
    };
    Boot();
    ASSERT_TRUE(RunLaunch());
    // One look on arriving in the scene and one after the wait. A third would create a second
    // HomeCanvas.
    EXPECT_EQ(asks, 2);
    EXPECT_EQ(CountContaining(engine::LogLevel::Error, "still no home screen"), 0);
    EXPECT_EQ(First("Loader: showing the home screen").level, engine::LogLevel::Debug);
    engine::GameObject* home = engine::GameObject::Find("HomeCanvas");
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->activeSelf());
}

TEST_F(LaunchTest, AManagerThatThrowsIsLoggedAndTheBatchGoesOn) {
    // Must be set before Boot(), so the launch meets the throwing link when it reaches batch f.
    LoaderBatches::Links().unlockManagerInitialize = [] { throw std::runtime_error("table broken"); };
    Boot();
    ASSERT_TRUE(RunLaunch());
    // The logged error names the failed call and ends with the exception's own text.
    EXPECT_EQ(CountContaining(engine::LogLevel::Error, "Loader: UnlockManager.Initialize failed: table broken"), 1);
    // BoostManager follows UnlockManager in the same batch, so an equal frame shows that the rest
    // of the batch ran without a delay.
    EXPECT_EQ(First("Loader: BoostManager.Initialize").frame, First("Loader: UnlockManager.Initialize").frame);
    EXPECT_GE(IndexOf("Loader: showing the home screen"), 0);
}

TEST_F(LaunchTest, TheGameBootSceneRunsTheLaunchToItsEnd) {
    LoaderBatches::Reset();
    engine::SceneRegistry::Clear();
    SceneList::RegisterAll();
    Boot();
    engine::GameObject* overlay = engine::GameObject::Find("LoadingScreen");
    ASSERT_NE(overlay, nullptr);
    // The overlay has to outlive every scene change of the launch, so it must not belong to the
    // boot scene.
    EXPECT_TRUE(overlay->persistent());
    ASSERT_TRUE(RunLaunch());
    EXPECT_EQ(engine::SceneManager::ActiveSceneIndex(), SceneList::HOME);
    EXPECT_TRUE(OverlayHidden());
    // The managers the launch links came into being.
    EXPECT_TRUE(Zorv::ZorvReachability::HasInstance());
    EXPECT_TRUE(BonusLevelManager::HasInstance());
    // A link that nobody has filled in would leave this text in the log.
    EXPECT_EQ(CountContaining(engine::LogLevel::Info, "not linked yet"), 0);
}

}  // namespace
}  // namespace launch_test
