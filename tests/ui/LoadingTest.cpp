// The loading overlay across scene loads, and the objects kept for one of the main scenes.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "ZorvLib/Lib/Helper/ZorvLoading.h"
#include "ZorvLib/Lib/Helper/ZorvSceneActivator.h"
#include "engine/core/BuildScope.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"

namespace {

using ui_test::UiTest;

// Puts the overlay in place before each test. In these tests scene 3 is the menu, 4 the map and 5
// the game.
class LoadingTest : public UiTest {
protected:
    LoadingTest() {
        engine::Resources::Instantiate(ZorvOverlayPrefabs::LOADING);
        loading = ZorvLoading::Instance();
    }

    void Load(int index) {
        // ASSERT_TRUE leaves only this helper on failure; the calling test runs on. The two frames
        // afterwards let the load take effect before the caller checks anything.
        ASSERT_TRUE(engine::SceneManager::LoadScene(index));
        host.Step(2);
    }

    ZorvLoading* loading = nullptr;
};

TEST_F(LoadingTest, TheOverlaySurvivesTheMapLoadAndHidesItselfWhenTheGameLoads) {
    EXPECT_FALSE(loading->IsShowing());
    loading->Show(true);
    EXPECT_TRUE(loading->IsShowing());
    EXPECT_FLOAT_EQ(loading->bground->color().a, ZorvLoading::DARK_ALPHA);

    Load(4);
    ASSERT_TRUE(ZorvLoading::HasInstance());
    // The same object must come through the load, not a new one, because the test goes on using
    // its `loading` pointer.
    EXPECT_EQ(ZorvLoading::Instance(), loading);
    EXPECT_TRUE(loading->IsShowing()) << "the map hides it itself when it is ready";
    loading->Hide();
    EXPECT_FALSE(loading->IsShowing());

    loading->Show(true);
    Load(5);
    EXPECT_FALSE(loading->IsShowing());
}

TEST_F(LoadingTest, ShowingTwiceLeavesOneWatcherBehind) {
    // Counted first because other code may be subscribed as well; only the difference matters. Two
    // Shows must add one watcher, and the game load must take it away again.
    const int before = engine::SceneManager::sceneLoaded.Count();
    loading->Show(false);
    loading->Show(true);
    EXPECT_EQ(engine::SceneManager::sceneLoaded.Count(), before + 1);
    Load(5);
    EXPECT_FALSE(loading->IsShowing());
    EXPECT_EQ(engine::SceneManager::sceneLoaded.Count(), before);
    Load(4);
    EXPECT_FALSE(loading->IsShowing());
}

TEST_F(LoadingTest, TheLaunchOverlayIsLight) {
    loading->Show(false);
    // The argument picks the backdrop's alpha: true gives DARK_ALPHA, false LIGHT_ALPHA. The red
    // channel stays 0 here.
    EXPECT_FLOAT_EQ(loading->bground->color().a, ZorvLoading::LIGHT_ALPHA);
    EXPECT_FLOAT_EQ(loading->bground->color().r, 0.0f);
}

TEST_F(LoadingTest, TheSpinnerTurnsWhileGameTimeIsStopped) {
    loading->Show(true);
    engine::Time::SetTimeScale(0.0f);
    const float before = loading->rotatingAnimator->transform()->localRotation();
    host.Step(10);
    // Only a change is required; the spinner's speed and direction are left open.
    EXPECT_NE(loading->rotatingAnimator->transform()->localRotation(), before);
}

TEST_F(UiTest, SceneBoundObjectsShowOnlyInTheirScene) {
    // The loop further down also loads scenes 0 to 2, so they are registered here as empty ones.
    for (int index = 0; index <= 2; ++index) {
        engine::SceneRegistry::Register(index, "Boot" + std::to_string(index), [] {});
    }
    engine::GameObject* sign = nullptr;
    {
        // Holds back the component hooks until the block ends, so the activator wakes with its
        // level and content already set.
        engine::BuildScope scope;
        engine::GameObject* holder = engine::GameObject::Create("MapOnly");
        sign = engine::GameObject::Create("Sign", holder->transform());
        auto* activator = holder->AddComponent<ZorvSceneActivator>();
        activator->myLevel = ZorvSceneActivator::LevelEnum::MAP;
        // The null entry checks that a gap in the list is skipped without trouble.
        activator->content = {sign, nullptr};
    }
    EXPECT_FALSE(sign->activeSelf());
    struct Case {
        int scene;
        bool shown;
    };
    // The map comes twice, so the sign must reappear after being hidden and not just survive its
    // first showing.
    const Case cases[] = {{4, true}, {3, false}, {4, true}, {5, false}, {0, false}, {1, false}, {2, false}};
    for (const Case& c : cases) {
        engine::SceneManager::LoadScene(c.scene);
        host.Step(2);
        ASSERT_NE(sign, nullptr);
        EXPECT_EQ(sign->activeSelf(), c.shown) << "scene " << c.scene;
    }
    EXPECT_EQ(ZorvSceneActivator::GetLevelNum(ZorvSceneActivator::LevelEnum::MENU), 3);
    EXPECT_EQ(ZorvSceneActivator::GetLevelNum(ZorvSceneActivator::LevelEnum::GAME), 5);
    // A value outside the enum gives -1 instead of a scene number.
    EXPECT_EQ(ZorvSceneActivator::GetLevelNum(static_cast<ZorvSceneActivator::LevelEnum>(7)), -1);
}

TEST_F(UiTest, ASceneActivatorWithoutContentSaysSo) {
    // Without a build scope the component wakes inside AddComponent, still with no content, so the
    // error is logged before the next line.
    engine::GameObject::Create("Empty")->AddComponent<ZorvSceneActivator>();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Empty : Please initialized content "), 1);
}

}  // namespace
