// Headless screenshots of a scripted level (docs/screens/game-*.png): an aim, a shot in flight, a burst, the win
// menu; and of a lost level: the continue offers and the lose menu. They also check that each moment shows what
// it should.
#include "gamescene/GameSceneTestSupport.h"

#include "Orbline/Scripts/Gameplay/Scene/AimGuideView.h"
#include "Orbline/Scripts/Gameplay/Scene/ContinueMenuView.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneController.h"
#include "Orbline/Scripts/Gameplay/Scene/GameSceneLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "Orbline/Scripts/Gameplay/Scene/LoseMenuView.h"
#include "Orbline/Scripts/Gameplay/Scene/WinMenuView.h"
#include "engine/testing/InputDriver.h"

namespace gamescene_test {
namespace {

class GameSceneScreensTest : public GameSceneTest {};

TEST_F(GameSceneScreensTest, AimFlightBurstAndWin) {
    OpenLevel(kWinLevel);
    const std::vector<ScriptedShot> script = WinScript();
    ASSERT_TRUE(WaitForShot());
    ForceLoaded(script[0].colour);
    // The finger rests on the board: the guide shows the way the bubble will go.
    engine::testing::InputDriver input(*host);
    const engine::Vec2 aim = ScreenOf(script[0].target);
    input.MouseDown(ScreenOf({0.2f, 0.0f}));
    host->Step();
    for (int i = 1; i <= 10; ++i) {
        input.MouseMove(ScreenOf({0.2f + (script[0].target.x - 0.2f) * i / 10.0f,
                                  0.0f + (script[0].target.y - 0.0f) * i / 10.0f}));
        host->Step();
    }
    EXPECT_GT(Level()->aimGuide->ActiveDots(), 5);
    EXPECT_TRUE(Screenshot("game-aim.png"));
    // Towards the wall: the guide bounces once, mirrored at the wall.
    input.MouseMove(ScreenOf({2.2f, -1.2f}));
    host->Step(2);
    EXPECT_GT(Level()->aimGuide->ActiveExtenderDots(), 0);
    EXPECT_TRUE(Screenshot("game-aim-bounce.png"));
    input.MouseMove(aim);
    host->Step(2);
    input.MouseUp(aim);
    host->Step(9);
    EXPECT_TRUE(Screenshot("game-flight.png"));
    ASSERT_TRUE(StepUntil([this] { return Rules().IsStill(); }));

    for (size_t i = 1; i < script.size(); ++i) {
        ASSERT_TRUE(WaitForShot());
        ForceLoaded(script[i].colour);
        ShootAt(script[i].target);
        if (i == 2) {
            // The burst: the landing's group breaks in a ripple.
            ASSERT_TRUE(StepUntil([this] { return BreaksNow() >= 3; }, 600));
            host->Step(3);
            EXPECT_TRUE(Screenshot("game-burst.png"));
        }
        ASSERT_TRUE(StepUntil([this] { return Rules().IsStill() || Rules().IsLevelOver(); }));
    }
    ASSERT_TRUE(StepUntil([this] { return Rules().IsLevelOver(); }, 20000));
    host->Step(60);
    ASSERT_TRUE(Level()->winMenu->gameObject()->activeSelf());
    EXPECT_EQ(Level()->winMenu->starsShown(), 3);
    EXPECT_TRUE(Screenshot("game-win.png"));
}

TEST_F(GameSceneScreensTest, ContinueOffersAndLoseMenu) {
    ASSERT_TRUE(LoseToTheContinueMenu());
    EXPECT_TRUE(Screenshot("game-continue.png"));
    ASSERT_TRUE(TapUi("GamePanels/ContinueMenu/Window/CloseButton"));
    ASSERT_TRUE(StepUntil([this] { return Rules().IsLevelOver(); }, 2000));
    host->Step(40);
    ASSERT_TRUE(Level()->loseMenu->gameObject()->activeSelf());
    EXPECT_TRUE(Screenshot("game-lose.png"));
}

TEST_F(GameSceneScreensTest, PauseMenuAndTheRestartQuestion) {
    OpenLevel(kWinLevel);
    ASSERT_TRUE(WaitForShot());
    GameSceneController::Instance()->PauseGame();
    host->Step(30);
    EXPECT_TRUE(Screenshot("game-pause.png"));
    GameSceneController::Instance()->QuitAndRestartGameUsingLife();
    host->Step(30);
    ASSERT_NE(GameSceneController::Instance()->openDialog(), nullptr);
    EXPECT_TRUE(Screenshot("game-restart.png"));
}

// The same field on a 4:3 tablet and a 21:9 phone: whole, with the top panel's edge on the ceiling line.
TEST_F(GameSceneScreensTest, TabletAndTallPhone) {
    struct Shape {
        int w, h;
        const char* file;
    };
    for (const Shape& shape : {Shape{720, 960, "game-4x3.png"}, Shape{450, 1050, "game-21x9.png"}}) {
        SCOPED_TRACE(shape.file);
        UseScreen(shape.w, shape.h);
        OpenLevel(kWinLevel);
        ASSERT_TRUE(WaitForShot());
        host->Step(20);
        const engine::Vec2 left = ScreenOf({GameSceneLayout::FIT_LEFT, 0.0f});
        const engine::Vec2 right = ScreenOf({GameSceneLayout::FIT_RIGHT, 0.0f});
        EXPECT_GE(left.x, -0.5f);
        EXPECT_LE(right.x, shape.w + 0.5f);
        const engine::Vec2 ceiling = ScreenOf({0.0f, GameSceneLayout::TOP_PANEL_EDGE});
        auto* panel = engine::RectTransform::Of(engine::GameObject::Find("GameCanvas/Column/TopPanel"));
        ASSERT_NE(panel, nullptr);
        EXPECT_NEAR(panel->WorldRect().y, ceiling.y, 2.0f) << "the panel's lower edge on the ceiling line";
        // The booster drawer opens inside the screen, below the panel and clear of the launcher's queue.
        ASSERT_TRUE(TapUi("GameCanvas/Column/BottomBar/Boosters/BoostToggle"));
        host->Step(20);
        auto* drawer = engine::RectTransform::Of(engine::GameObject::Find("GameCanvas/Column/BottomBar/Boosters/Drawer"));
        ASSERT_NE(drawer, nullptr);
        const engine::Rect d = drawer->WorldRect();
        EXPECT_GE(d.x, -0.5f);
        EXPECT_LT(d.y + d.height, panel->WorldRect().y);
        EXPECT_LT(d.x + d.width, ScreenOf(Rules().WaitingMarker()).x) << "left of the waiting bubble";
        ASSERT_TRUE(TapUi("GameCanvas/Column/BottomBar/Boosters/BoostToggle"));
        host->Step(20);
        EXPECT_TRUE(Screenshot(shape.file));
    }
}

}  // namespace
}  // namespace gamescene_test
