// The blockable canvas stack: the top canvas draws above the rest and alone takes touches; hiding it hands both
// back; canvases destroyed on the stack leave it. And the canvas companion's camera and scaling choice.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "ZorvLib/Lib/UI/Canvas/SetCanvasSetting.h"
#include "ZorvLib/Lib/UI/Canvas/ZorvBlockableCanvas.h"
#include "ZorvLib/Lib/UI/Canvas/ZorvBlockableCanvasManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"

namespace {

using Zorv::ZorvBlockableCanvas;
using Zorv::ZorvBlockableCanvasManager;

// Drives popups through their blockable component's Show and Hide, then reads the outcome from two
// sides: the engine canvas (layer, sorting order, raycaster) and the shared manager (Size and
// Top). The manager is a singleton, yet the tests expect exact sizes and one exact sorting order,
// so each test depends on starting with a fresh manager. The last two tests turn to
// SetCanvasSetting, first its static choice of match from plain numbers, then the component on a
// live canvas that outlasts a scene load.
class BlockableCanvasTest : public ui_test::UiTest {
protected:
    // The click listener keeps a bare pointer to this struct, so it must stay at one address and
    // outlive the last tap. That is why Popup returns it in a unique_ptr.
    struct Screen {
        engine::Canvas* canvas;
        ZorvBlockableCanvas* blockable;
        engine::Button* button;
        int clicks = 0;
    };

    /// A popup canvas with one button at `x` (reference units from the centre), on the ordinary UI layer.
    std::unique_ptr<Screen> Popup(const std::string& name, int order, float x) {
        auto screen = std::make_unique<Screen>();
        screen->canvas = ReferenceCanvas(name, order);
        screen->blockable = screen->canvas->gameObject()->AddComponent<ZorvBlockableCanvas>();
        // The button is 300 units wide. With x at -250 and 250 two buttons cover -400 to -100 and
        // 100 to 400, so they never overlap, and a tap that fails to reach the lower one was
        // stopped by its canvas, not by the other button.
        auto* rect = UiBuilder::Rect(name + "Button", screen->canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                     {x, 0.0f}, {300.0f, 300.0f});
        screen->button = UiBuilder::AddButton(rect->gameObject(), "UI/Buttons/Blue");
        Screen* raw = screen.get();
        screen->button->onClick.Add(raw, [raw] { ++raw->clicks; });
        return screen;
    }

    static bool TakesTouches(const Screen& s) { return s.canvas->raycasterEnabled(); }
};

TEST_F(BlockableCanvasTest, ANewTopDrawsAboveAndAloneTakesTouchesUntilItIsHidden) {
    // A starts with the higher order, 3 against 1, so B can only end up above it through the
    // stack.
    auto a = Popup("A", 3, -250.0f);
    auto b = Popup("B", 1, 250.0f);
    host.Step();

    a->blockable->Show();
    b->blockable->Show();
    EXPECT_EQ(a->canvas->sortingLayerName(), ZorvBlockableCanvasManager::LAYER_NAME);
    EXPECT_EQ(b->canvas->sortingLayerName(), ZorvBlockableCanvasManager::LAYER_NAME);
    EXPECT_GT(b->canvas->sortingOrder(), a->canvas->sortingOrder());
    EXPECT_TRUE(TakesTouches(*b));
    EXPECT_FALSE(TakesTouches(*a));
    const std::vector<engine::Canvas*> drawOrder = engine::Canvas::SortedCanvases();
    EXPECT_EQ(drawOrder.back(), b->canvas);

    Tap(a->button);
    Tap(b->button);
    EXPECT_EQ(a->clicks, 0) << "the canvas beneath takes no touches";
    EXPECT_EQ(b->clicks, 1);

    b->blockable->Hide();
    // Hiding restores the layer and order B had before Show, here the order 1 given to Popup, not
    // a default of 0.
    EXPECT_EQ(b->canvas->sortingLayerName(), engine::Canvas::DEFAULT_LAYER);
    EXPECT_EQ(b->canvas->sortingOrder(), 1);
    EXPECT_TRUE(TakesTouches(*a));
    EXPECT_FALSE(TakesTouches(*b));
    Tap(a->button);
    EXPECT_EQ(a->clicks, 1);

    a->blockable->Hide();
    EXPECT_EQ(a->canvas->sortingOrder(), 3);
    EXPECT_EQ(ZorvBlockableCanvasManager::Instance()->Size(), 0);
}

TEST_F(BlockableCanvasTest, ShowingACanvasFromBelowMovesItOnTopWithAHigherOrder) {
    auto a = Popup("A", 0, 0.0f);
    auto b = Popup("B", 0, 0.0f);
    a->blockable->Show();
    b->blockable->Show();
    const int bOrder = b->canvas->sortingOrder();
    // A is still on the stack here. A second Show moves its entry instead of adding another, which
    // is why Size stays 2.
    a->blockable->Show();
    EXPECT_GT(a->canvas->sortingOrder(), bOrder);
    EXPECT_EQ(ZorvBlockableCanvasManager::Instance()->Top(), a->blockable);
    EXPECT_EQ(ZorvBlockableCanvasManager::Instance()->Size(), 2);
    EXPECT_TRUE(TakesTouches(*a));
    EXPECT_FALSE(TakesTouches(*b));
    // The second Show found A with an order given by the stack. Had it saved that as the order to
    // restore, this Hide would not bring back 0.
    a->blockable->Hide();
    EXPECT_EQ(a->canvas->sortingOrder(), 0) << "the order from before it first went on the stack";
    EXPECT_TRUE(TakesTouches(*b));
}

TEST_F(BlockableCanvasTest, OrdersAreNeverHandedOutTwice) {
    auto a = Popup("A", 0, 0.0f);
    // Each Show uses up one order, 1 to 100 in this loop, and emptying the stack does not start
    // the count again, so B gets 101.
    for (int i = 0; i < 100; ++i) {
        a->blockable->Show();
        a->blockable->Hide();
    }
    auto b = Popup("B", 0, 0.0f);
    b->blockable->Show();
    EXPECT_EQ(b->canvas->sortingOrder(), 101);
}

TEST_F(BlockableCanvasTest, ACanvasDestroyedOnTheStackLeavesItAndTheOneBeneathTakesTouches) {
    auto a = Popup("A", 0, -250.0f);
    auto b = Popup("B", 0, 250.0f);
    host.Step();
    a->blockable->Show();
    b->blockable->Show();
    // The destruction is complete only after the next step. From then on b still holds pointers to
    // the destroyed objects and must not be used.
    engine::Object::Destroy(b->canvas->gameObject());
    host.Step();
    ZorvBlockableCanvasManager* manager = ZorvBlockableCanvasManager::Instance();
    EXPECT_EQ(manager->Size(), 1);
    EXPECT_EQ(manager->Top(), a->blockable);
    EXPECT_TRUE(TakesTouches(*a));

    // One more popup goes on and off to show that the stack still works after losing an entry from
    // its top.
    auto c = Popup("C", 0, 0.0f);
    c->blockable->Show();
    c->blockable->Hide();
    a->blockable->Hide();
    EXPECT_EQ(manager->Size(), 0);
    EXPECT_TRUE(log.Errors().empty());
}

TEST(CanvasMatching, TallScreensFollowTheWidthAndSquatOnesTheHeight) {
    struct Case {
        int width;
        int height;
        float match;
    };
    // Height divided by width decides: above 1.7778 gives 0, below 1.3333 gives 1, and between
    // them the match passed in (0.5) comes back. 1000 x 1778 is 1.778 and 3000 x 3999 is 1.333,
    // each just past its limit. A width of 0 has no ratio and also keeps the 0.5.
    const Case cases[] = {
        {1080, 2340, 0.0f},  // 2.17
        {1200, 1500, 1.0f},  // 1.25
        {1080, 1920, 0.5f},  // 16:9 is just below 1.7778: unchanged
        {1536, 2048, 0.5f},  // 3:4 is just above 1.3333: unchanged
        {1000, 1778, 0.0f},
        {3000, 3999, 1.0f},
        {0, 1920, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(SetCanvasSetting::MatchFor(c.width, c.height, 0.5f), c.match) << c.width << "x" << c.height;
    }
}

TEST_F(BlockableCanvasTest, TheCompanionGivesTheCanvasTheMainCameraAndChoosesItsMatch) {
    engine::GameObject* cameraGo = engine::GameObject::Create("Main Camera");
    cameraGo->SetTag("MainCamera");
    auto* camera = cameraGo->AddComponent<engine::Camera>();
    engine::Canvas* canvas = ReferenceCanvas("Map");
    canvas->gameObject()->GetComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
    canvas->gameObject()->AddComponent<SetCanvasSetting>();
    // Without this the canvas would go away with its scene, and the second half of the test would
    // have nothing to look at.
    engine::Object::DontDestroyOnLoad(canvas->gameObject());
    EXPECT_EQ(canvas->worldCamera(), camera);
    // The 540 x 960 test screen is exactly 16:9: the scene's own match stays.
    EXPECT_FLOAT_EQ(canvas->gameObject()->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight(), 0.5f);

    // The next scene brings its own camera; the kept canvas takes it after the load.
    engine::SceneRegistry::Register(5, "Game", [] {
        engine::GameObject* next = engine::GameObject::Create("Main Camera");
        next->SetTag("MainCamera");
        next->AddComponent<engine::Camera>();
    });
    engine::SceneManager::LoadScene(5);
    host.Step(2);
    // Checked first because the comparison below would also hold if both cameras were null.
    ASSERT_NE(canvas->worldCamera(), nullptr);
    EXPECT_EQ(canvas->worldCamera(), engine::Camera::main());
}

}  // namespace
