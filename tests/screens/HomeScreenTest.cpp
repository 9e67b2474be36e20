// The home screen: where Play leads (level 1 for a fresh install still at level 1, the map otherwise) behind the
// loading overlay, the sign-in area and its listeners, the menu panel and the way back home; and the launch ending
// on this screen with its music.
#include <gtest/gtest.h>

#include "HomeSceneFixture.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scenes/LoadingScreen.h"
#include "Scenes/SceneList.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneController.h"
#include "Scripts/Home/HomeCanvas.h"
#include "Scripts/Home/MenuButtonsUI.h"
#include "Scripts/Home/MenuLevelButton.h"
#include "Scripts/Settings/SettingToggle.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "Scripts/Music/BgMusicManager.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvEngineClock.h"
#include "ZorvLib/Lib/Helper/ZorvLoading.h"
#include "ZorvLib/Lib/Helper/ZorvOverlayPrefabs.h"
#include "ZorvLib/Starter/Loader.h"
#include "ZorvLib/Starter/LoaderBatches.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace screens_test {
namespace {

/// 2024-03-10 12:00:00 UTC.
constexpr int64_t START_MS = 1'710'072'000'000;

// Tests of the home screen on a frozen clock, so that the age of the first session is exact. They
// enter Home directly and not through the boot scene, which is why the constructor puts up the
// loading overlay itself.
class HomeScreenTest : public HomeSceneTest {
protected:
    HomeScreenTest() {
        Zorv::ZorvEngineClock::Install();
        engine::Clock::FreezeAtMs(START_MS);
        ZorvOverlayPrefabs::Register();
        engine::Resources::Instantiate(ZorvOverlayPrefabs::LOADING);
    }
    // The clock, the map links and the current level are static and outlive the test. The links
    // matter most, since they can hold lambdas that refer to a finished test's local variables.
    ~HomeScreenTest() override {
        engine::Clock::Unfreeze();
        HomeCanvas::mapLinks = {};
        GlobalData::level = 1;
    }

    /// A first session that began `secondsAgo` seconds ago, and the highest level unlocked so far.
    static void Player(double secondsAgo, int maxLevel) {
        // The clock is set twice: the fresh user is recorded at START_MS, then time moves on. For
        // 240 seconds the clock ends at START_MS + 240000, which makes the session four minutes
        // old.
        engine::Clock::FreezeAtMs(START_MS);
        Zorv::LocalAnalytics::Instance()->ResetFreshUser();
        engine::Clock::FreezeAtMs(START_MS + static_cast<int64_t>(secondsAgo * 1000.0));
        LevelPlayerPrefs::SetMaxUnlockedLevel(maxLevel);
    }
    static HomeCanvas* Home() { return engine::FindObjectOfType<HomeCanvas>(true); }
};

TEST_F(HomeScreenTest, PlayGoesToLevelOneOnlyForAFreshInstallStillAtLevelOne) {
    // The first row meets both conditions for level 1. The next two fail on age alone and the last
    // on level alone. The rows at 240 and 360 seconds bracket the age limit, so moving it beyond
    // either would fail here.
    struct Case {
        const char* what;
        double secondsSinceFirstSession;
        int maxLevel;
        int scene;
    };
    const Case cases[] = {
        {"a new install 4 minutes in", 240.0, 1, 5},
        {"the same player 6 minutes in", 360.0, 1, 4},
        {"a returning player at level 1", 3.0 * 86400.0, 1, 4},
        {"a new install already past level 1", 60.0, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player(c.secondsSinceFirstSession, c.maxLevel);
        LoadHome();
        int resets = 0;
        int lastVisit = 0;
        // These lambdas refer to variables of this pass of the loop, so the links are emptied at
        // its end, before those variables go.
        HomeCanvas::mapLinks.resetAllValue = [&resets] { ++resets; };
        HomeCanvas::mapLinks.setLastVisit = [&lastVisit](int level) { lastVisit = level; };
        // Level 7 is a marker that neither route would write: it must become 1 on the way into
        // level 1 and stay 7 on the way to the map.
        GlobalData::level = 7;

        HomeCanvas* home = Home();
        ASSERT_NE(home, nullptr);
        Tap(Object("HomeCanvas/PlayArea/PlayButton"));
        // Nothing else can be pressed while the next scene loads, and the dark overlay covers it.
        EXPECT_FALSE(home->playMenu->interactable());
        EXPECT_FALSE(home->loginMenu->interactable());
        ZorvLoading* loading = ZorvLoading::Instance();
        ASSERT_NE(loading, nullptr);
        EXPECT_TRUE(loading->IsShowing());
        EXPECT_FLOAT_EQ(loading->bground->color().a, ZorvLoading::DARK_ALPHA);
        // Read before the scene changes: the map's values are reset once at the press, on both
        // routes.
        EXPECT_EQ(resets, 1);

        ASSERT_TRUE(host.StepUntil([&] { return engine::SceneManager::ActiveSceneIndex() == c.scene; }, 10));
        host.Step();
        EXPECT_EQ(GlobalData::level, c.scene == 5 ? 1 : 7);
        EXPECT_EQ(lastVisit, c.scene == 5 ? 1 : 0);
        // Straight into level 1 costs no life, and the level knows it (its quit warns of no lost life).
        EXPECT_EQ(GameSceneController::attemptCostALife, c.scene != 5);
        // The flag is static and the first case leaves it false. Restoring it keeps the next case
        // from reading that value as its own result.
        GameSceneController::attemptCostALife = true;
        // The game scene hides the overlay by itself; the map hides it when its screen is ready.
        EXPECT_EQ(loading->IsShowing(), c.scene == 4);
        // Scene 4 is empty in this fixture and has no screen to hide the overlay, so the test does
        // it; otherwise the next case would begin with the overlay already up.
        loading->Hide();
        HomeCanvas::mapLinks = {};
    }
}

TEST_F(HomeScreenTest, PlayWithoutTheMapLinkedStillLeavesForTheMap) {
    Player(3.0 * 86400.0, 12);
    LoadHome();
    // The map links are left empty, so Play has to reach the map with no hook to call. Level 12
    // rules out the route into level 1.
    Home()->Play();
    EXPECT_TRUE(host.StepUntil([] { return engine::SceneManager::ActiveSceneIndex() == 4; }, 10));
}

TEST_F(HomeScreenTest, ComingBackHomeLeavesOneLoginListenerPerLiveScreen) {
    // Three visits and one more load make a leak plain. Home adds three login listeners, and one
    // lasts across scenes, so listeners that were never removed would add up to 13 instead of 4.
    for (int visit = 0; visit < 3; ++visit) {
        LoadHome();
        engine::SceneManager::LoadSceneNow(4);
        host.Step();
    }
    LoadHome();
    // The screen's own listener, its leaderboard button's, the sign-in panel's, and the friends leaderboard's,
    // which stays across scenes with the popup router.
    EXPECT_EQ(FacebookManager::OnLogin.Count(), 4);
    EXPECT_EQ(FacebookManager::OnLogout.Count(), 3);
    HomeCanvas* home = Home();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->loginMenu->gameObject()->activeSelf());
    // The event is raised without a sign-in having taken place, and the sign-in area must stay up.
    FacebookManager::OnLogin.Invoke();
    EXPECT_TRUE(home->loginMenu->gameObject()->activeSelf());

    // A login event after the screen has gone finds only the friends leaderboard.
    engine::SceneManager::LoadSceneNow(4);
    host.Step();
    EXPECT_EQ(FacebookManager::OnLogin.Count(), 1);
    // No expectation follows: the call itself is the check, since a listener left by the destroyed
    // screen would run here on an object that is gone.
    FacebookManager::OnLogin.Invoke();
}

TEST_F(HomeScreenTest, TheHomeSceneStartsTheMenuTrackAndKeepsItAcrossVisits) {
    LoadHome();
    BgMusicManager* music = BgMusicManager::Instance();
    ASSERT_NE(music, nullptr);
    // Being persistent is what lets the same manager, and the track it plays, outlive the scene
    // load further down.
    EXPECT_TRUE(music->gameObject()->persistent());
    StepFor(1.0);
    ZorvAudioSource* player = music->current();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->clip(), music->menuMusic);
    auto* engineSource = player->gameObject()->GetComponent<engine::AudioSource>();
    ASSERT_NE(engineSource, nullptr);
    EXPECT_TRUE(engineSource->isPlaying());
    EXPECT_TRUE(engineSource->loop());

    LoadHome();
    EXPECT_EQ(BgMusicManager::Instance(), music);
    EXPECT_EQ(engine::FindObjectsOfType<BgMusicManager>(true).size(), 1u);
    // The audio source is compared as well as the manager, because restarting the track through a
    // cross-fade could leave the manager the same but move the music to another source.
    EXPECT_EQ(music->current(), player);
    EXPECT_TRUE(engineSource->isPlaying());
}

TEST_F(HomeScreenTest, TheMenuPanelStartsHiddenAndSlidesInAndOut) {
    // The holder is created inactive and switched on only after the tween and the menu are wired,
    // so the menu's start-up code finds its panel already set.
    engine::GameObject* holder = engine::GameObject::Create<engine::RectTransform>("Menu", nullptr, false);
    auto* menuPanel = engine::GameObject::Create<engine::RectTransform>("Panel", holder->transform());
    auto* tween = menuPanel->AddComponent<TweenMe>();
    tween->showEffect = TweenMe::ShowEffect::Scale0to1;
    auto* menu = holder->AddComponent<MenuButtonsUI>();
    menu->menu = tween;
    holder->SetActive(true);
    EXPECT_FALSE(menuPanel->activeSelf());

    menu->Show();
    StepFor(0.6);
    EXPECT_TRUE(menuPanel->activeSelf());
    menu->Close();
    // Closing is animated: the panel is still active right after the call and is switched off only
    // once the tween has ended.
    EXPECT_TRUE(menuPanel->activeSelf());
    StepFor(0.6);
    EXPECT_FALSE(menuPanel->activeSelf());
}

TEST_F(HomeScreenTest, TheMenuLevelButtonTakesThePlayerHome) {
    engine::SceneManager::LoadSceneNow(4);
    engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Home", canvas->transform());
    go->AddComponent<engine::Button>();
    auto* button = go->AddComponent<MenuLevelButton>();
    // A frame runs first so that the new button's start-up is done before it is clicked.
    host.Step();
    button->FireClick();
    EXPECT_TRUE(host.StepUntil([] { return engine::SceneManager::ActiveSceneIndex() == 3; }, 10));
    EXPECT_NE(Home(), nullptr);
}

TEST_F(HomeScreenTest, TheBackKeyNeverStacksASecondExitDialog) {
    LoadHome();
    // Dialogs on their way out are not counted, so the number means questions still waiting for an
    // answer. The settings panel is not a ZorvDialogUI and never adds to it.
    auto openDialogs = [] {
        int open = 0;
        for (ZorvDialogUI* dialog : engine::FindObjectsOfType<ZorvDialogUI>()) {
            open += dialog->gameObject()->activeInHierarchy() && !dialog->isClosing() ? 1 : 0;
        }
        return open;
    };
    auto back = [this] {
        // The 50 frames let a closing or opening finish, so that each press meets a settled
        // screen.
        input.Back();
        host.Step(50);
    };
    // Settings, then its exit question: the key answers the question on top before anything beneath.
    Object("HomeCanvas/PlayArea/SettingsButton")->GetComponent<Zorv::ZorvButtonInteractable>()->FireClick();
    host.Step(40);
    engine::FindObjectOfType<SettingToggle>()->Exit();
    host.Step(40);
    ASSERT_EQ(openDialogs(), 1);
    back();
    EXPECT_EQ(openDialogs(), 0) << "the first press closes the exit question";
    back();
    // The count was 0 before this press too, so it cannot show by itself that the settings closed.
    // The third press does: with the panel still open it would have been spent on closing it, and
    // no question would appear.
    EXPECT_EQ(openDialogs(), 0) << "the second closes the settings panel";
    back();
    EXPECT_EQ(openDialogs(), 1) << "the third asks once more, from the bare home screen";
    back();
    EXPECT_EQ(openDialogs(), 0) << "and the fourth answers it with No";
    // The key has closed two exit questions by now, one over the settings and one over the bare
    // screen, yet this message is expected only once.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "No button clicked. Closing popup."), 1);
}

// ---- the launch ends here -----------------------------------------------------------------------------------

class HomeLaunchTest : public ScreensTest {
protected:
    HomeLaunchTest() {
        LoaderBatches::Reset();
        engine::SceneRegistry::Clear();
        SceneList::RegisterAll();
    }
    ~HomeLaunchTest() override {
        LoaderBatches::Reset();
        engine::SceneRegistry::Clear();
    }
};

TEST_F(HomeLaunchTest, TheLaunchRevealsTheHomeScreenWithItsMusicAndNoOverlay) {
    engine::SceneManager::LoadSceneNow(SceneList::BOOT);
    // The launch counts as over when the Loader no longer exists. The search includes inactive
    // objects, so one that is merely hidden keeps the wait going, up to the limit of 900.
    ASSERT_TRUE(host.StepUntil([] { return engine::FindObjectOfType<Loader>(true) == nullptr; }, 900));
    EXPECT_EQ(engine::SceneManager::ActiveSceneIndex(), SceneList::HOME);
    // Unlike Home() above, this search skips inactive objects, so a home screen that was built but
    // never revealed fails here.
    HomeCanvas* home = engine::FindObjectOfType<HomeCanvas>();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->gameObject()->activeInHierarchy());
    EXPECT_TRUE(TextStrings::HasInstance());
    ASSERT_TRUE(ZorvLoading::HasInstance());
    EXPECT_FALSE(ZorvLoading::Instance()->IsShowing());
    // The tint over the splash let touches through; the next Show blocks them again.
    EXPECT_TRUE(ZorvLoading::Instance()->bground->raycastTarget());
    // The splash may have been destroyed or just switched off; either counts as gone.
    LoadingScreen* splash = engine::FindObjectOfType<LoadingScreen>(true);
    EXPECT_TRUE(splash == nullptr || !splash->gameObject()->activeSelf());
    ASSERT_TRUE(BgMusicManager::HasInstance());
    StepFor(1.0);  // past the switch of the first cross-fade
    EXPECT_EQ(BgMusicManager::Instance()->prevClip, BgMusicManager::Instance()->menuMusic);
    // These messages must be absent: they would mean that a launch step ran without the screen,
    // overlay or text service it calls on, which the state checked above might not reveal.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "HomeCanvas not linked yet"), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "ZorvLoading.Show not linked yet"), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "TextStrings.Instance not linked yet"), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "home screen"), 0);
}

}  // namespace
}  // namespace screens_test
