// A new player's first minutes, through the real scenes and the pointer only: the launch and the home screen, Play
// straight into level 1, a win, the map walking the marker to level 2 and opening its play dialog, Play, a win of
// level 2, back on the map with two levels starred; then the game started again over the same data folder shows
// that progress.
#include "e2e/PlaythroughTest.h"

#include "Marrowby/GameGoals/GoalManager.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"
#include "Orbline/Scripts/Gameplay/Scene/WinMenuView.h"
#include "Orbline/Scripts/SceneScript/Map/BranchPairSetup.h"
#include "Orbline/Scripts/SceneScript/Map/LevelButtonParent.h"
#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"
#include "Orbline/Scripts/SceneScript/Map/SelectLevel.h"
#include "Scenes/SceneList.h"
#include "Scripts/Map/UnlockUI.h"
#include "Scripts/ItemManager.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace e2e_test {
namespace {

namespace fs = std::filesystem;

// A day after the first run.
constexpr int64_t NEXT_DAY_MS = 86'400'000;

engine::Vec3 Holder(int level) { return BranchPairSetup::Instance->GetLevel(level)->transform()->position(); }

float MarkerTo(int level) {
    const engine::Vec3 m = LevelSelectController::Instance()->SquirrelIcon->transform()->position();
    const engine::Vec3 h = Holder(level);
    return engine::Vec2::Distance({m.x, m.y}, {h.x, h.y});
}

float CameraY() { return engine::Camera::main()->transform()->position().y; }

std::string Background(SelectLevel* button) {
    return button != nullptr && button->bgroundSprite && button->bgroundSprite->sprite() != nullptr
               ? button->bgroundSprite->sprite()->name()
               : std::string();
}

/// The named child of the play dialog (its Play and close buttons).
const engine::RectTransform* DialogPart(const std::string& name) {
    LevelSelectController* map = LevelSelectController::Instance();
    for (engine::RectTransform* rect : map->PlayMenuUI->gameObject()->GetComponentsInChildren<engine::RectTransform>()) {
        if (rect->gameObject()->name() == name) return rect;
    }
    return nullptr;
}

class FreshInstallPlaythroughTest : public PlaythroughTest {
protected:
    /// The map after a won level: the marker starts on `won`, walks to `won + 1`; answers once it stands there.
    void WatchTheWalk(int won, const std::string& tag) {
        ASSERT_TRUE(WaitFor([] { return ActiveScene() == SceneList::MAP && Map() != nullptr; }, 10.0f));
        host->Step(2);
        EXPECT_LT(MarkerTo(won), 0.05f) << "the marker starts on the level just won";
        // What the new level brings is announced first; the walk follows its OK.
        const auto announced = [] { return UnlockUI::HasInstance() && UnlockUI::Instance()->IsOpen(); };
        ASSERT_TRUE(WaitFor([&] { return MarkerTo(won) > 0.2f || announced(); }, 5.0f))
            << "the marker never left level " << won;
        if (announced()) {
            StepFor(1.0f);
            Screenshot(tag + "-announcement");
            ASSERT_TRUE(TapNamed("OkButton"));
            ASSERT_TRUE(WaitFor([&] { return MarkerTo(won) > 0.2f; }, 5.0f)) << "no walk after the announcement";
        }
        Screenshot(tag + "-walking");
        ASSERT_TRUE(WaitFor([] { return LevelSelectController::FinishedMoveSquirrelIcon; }, 10.0f));
        host->Step(2);
        EXPECT_LT(MarkerTo(won + 1), 0.05f) << "the marker stands on level " << won + 1;
        EXPECT_EQ(LevelSelectController::LastVisit, won + 1);
    }

    /// The home screen's Play.
    void PlayFromHome() {
        Screenshot("home");
        ASSERT_TRUE(TapNamed("PlayButton"));
    }
};

TEST_F(FreshInstallPlaythroughTest, LevelsOneAndTwoAreWonThroughTheScenesAndTheProgressOutlastsTheRun) {
    StartRun(START_UTC_MS);
    BootToHome();
    ASSERT_FALSE(HasFatalFailure());

    // A brand-new player's Play goes straight into level 1.
    PlayFromHome();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(WaitFor([] { return ActiveScene() == SceneList::GAME; }, 5.0f)) << "Play did not open a level";
    EXPECT_EQ(GlobalData::GetCurrentLevel(), 1);
    ASSERT_TRUE(WaitFor([] { return Rules() != nullptr && Rules()->phase() >= LevelPhase::Phase2; }, 10.0f));
    Screenshot("level1-start");
    WinRunningLevel(1, "level1");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GE(LevelPlayerPrefs::GetStar(1), 1);
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 2);
    EXPECT_EQ(GoalManager::Instance()->alreadyAchieved,
              std::vector<GoalManager::OneTimeGoals>{GoalManager::OneTimeGoals::COMPLETE_LEVEL_0001})
        << "the win reaches the one-time goals";

    // The win menu's next: the map walks the marker to level 2 and then opens its play dialog.
    TapRect(engine::RectTransform::Of(GameplayControllerComponent::Instance()->winMenu->nextButton->gameObject()));
    WatchTheWalk(1, "map-to-level2");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(StarsShown(1), LevelPlayerPrefs::GetStar(1));
    ASSERT_TRUE(WaitFor([] { return Map()->IsPlayDialogOpen(); }, 3.0f)) << "the play dialog of level 2 never opened";
    StepFor(0.6f);
    EXPECT_EQ(Map()->LevelText->text(), "002");
    Screenshot("play-dialog-002");

    const int lives = ItemManager::Lifes;
    TapRect(DialogPart("PlayButton"));
    ASSERT_TRUE(WaitFor([] { return ActiveScene() == SceneList::GAME; }, 5.0f)) << "Play on the dialog opened nothing";
    EXPECT_EQ(GlobalData::GetCurrentLevel(), 2);
    EXPECT_EQ(ItemManager::Lifes, lives - 1) << "Play spends a life";
    ASSERT_TRUE(WaitFor([] { return Rules() != nullptr && Rules()->phase() >= LevelPhase::Phase2; }, 10.0f));
    Screenshot("level2-start");
    WinRunningLevel(2, "level2");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GE(LevelPlayerPrefs::GetStar(2), 1);
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 3);

    // The win menu's home button: back on the map, the marker walks on to level 3.
    TapRect(engine::RectTransform::Of(GameplayControllerComponent::Instance()->winMenu->homeButton->gameObject()));
    WatchTheWalk(2, "map-to-level3");
    ASSERT_FALSE(HasFatalFailure());
    StepFor(0.5f);
    EXPECT_FALSE(Map()->IsPlayDialogOpen()) << "home queues no dialog";
    const int stars1 = LevelPlayerPrefs::GetStar(1);
    const int stars2 = LevelPlayerPrefs::GetStar(2);
    EXPECT_EQ(StarsShown(1), stars1);
    EXPECT_EQ(StarsShown(2), stars2);
    Screenshot("map-two-starred");
    EXPECT_EQ(Errors(), std::vector<std::string>{});

    // The same player starts the game again the next day.
    const fs::path saved = QuitKeepingData("data-after-level2");
    StartRun(START_UTC_MS + NEXT_DAY_MS);
    ASSERT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 1) << "a new run starts from its data folder only";
    StartRun(START_UTC_MS + NEXT_DAY_MS, saved);
    BootToHome();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 3);
    EXPECT_EQ(LevelPlayerPrefs::GetStar(1), stars1);
    EXPECT_EQ(LevelPlayerPrefs::GetStar(2), stars2);
    PlayFromHome();
    ASSERT_TRUE(WaitFor([] { return ActiveScene() == SceneList::MAP && Map() != nullptr; }, 5.0f))
        << "a player past level 1 goes to the map";
    ASSERT_TRUE(WaitFor([] { return Map()->FinishedPositioning && StarsShown(1) >= 0; }, 5.0f));
    StepFor(0.5f);
    EXPECT_EQ(StarsShown(1), stars1);
    EXPECT_EQ(StarsShown(2), stars2);
    EXPECT_EQ(Background(MapButton(3)).find("/Current") != std::string::npos, true) << Background(MapButton(3));
    EXPECT_EQ(Background(MapButton(4)).find("/Locked") != std::string::npos, true) << Background(MapButton(4));
    EXPECT_LT(MarkerTo(3), 0.05f) << "the marker stands on the highest level";
    Screenshot("second-run-map");

    // By mouse: a click on level 2 opens its dialog with its stars; the wheel and a drag move the map.
    input->Tap(ScreenOf(Holder(2)));
    ASSERT_TRUE(WaitFor([] { return Map()->IsPlayDialogOpen(); }, 2.0f)) << "a click on level 2 opened nothing";
    StepFor(0.6f);
    EXPECT_EQ(Map()->LevelText->text(), "002");
    int litStars = 0;
    for (const auto& star : Map()->HighestStars) litStars += star->activeSelf() ? 1 : 0;
    EXPECT_EQ(litStars, stars2);
    Screenshot("second-run-dialog-002");
    TapRect(DialogPart("CloseButton"));
    ASSERT_TRUE(WaitFor([] { return !Map()->IsPlayDialogOpen(); }, 2.0f));

    const float before = CameraY();
    input->Wheel({270.0f, 480.0f}, 3);
    host->Step(2);
    EXPECT_NEAR(CameraY(), before + 2.4f, 0.05f) << "three steps of the wheel up show the levels ahead";
    Screenshot("second-run-wheel-up");
    const float wheeled = CameraY();
    input->Drag({270.0f, 300.0f}, {270.0f, 600.0f}, 10);
    host->Step(2);
    EXPECT_LT(CameraY(), wheeled - 1.0f) << "dragging up shows the levels below";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace e2e_test
