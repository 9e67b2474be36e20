// What the popup screens share: a screen made per opening closes once and goes when its tween has taken it out (at
// once without a tween); a kept panel slides in woken and out asleep, and stays; a prefab made for a screen sits
// awake at its parent's origin.
#include <gtest/gtest.h>

#include "Scripts/Home/PopupPanels.h"
#include "Scripts/Home/PopupScreen.h"
#include "UiTestSupport.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/core/BuildScope.h"
#include "engine/scene/Resources.h"

namespace {

/// How long a panel takes to pop in or out, with a margin.
constexpr double POP = 0.5;

/// A screen whose show and close are open to the test.
class TestScreen : public PopupScreen<engine::Component> {
public:
    using PopupScreen::CloseOnce;
    using PopupScreen::MakeFromPrefab;
    using PopupScreen::SlideIn;
    using PopupScreen::SlideOut;

    PlaneTweener* tweener = nullptr;
};

/// A popup as the screens' builders make one: the screen on a root over its backdrop, the window's tween.
TestScreen* BuildScreen(engine::Transform* parent) {
    engine::BuildScope scope;
    engine::GameObject* root = PopupPanels::Root("TestScreen", parent);
    engine::GameObject* window = PopupPanels::Window(root, {600.0f, 500.0f}, "");
    auto* screen = root->AddComponent<TestScreen>();
    screen->tweener = PopupPanels::Tweener(root, window);
    return screen;
}

class PopupScreenTest : public ui_test::UiTest {
protected:
    PopupScreenTest() {
        StartServices();
        canvas = ReferenceCanvas("Screen");
    }
    ~PopupScreenTest() override { engine::Resources::ClearPrefabs(); }

    static float WindowScale(const TestScreen* screen) {
        return screen->tweener->tweenObject->transform()->localScale().x;
    }

    engine::Canvas* canvas = nullptr;
};

TEST_F(PopupScreenTest, AScreenMadePerOpeningClosesOnceAndGoesWhenItsTweenHasTakenItOut) {
    TestScreen* screen = BuildScreen(canvas->transform());
    host.Step();
    engine::Ref<engine::GameObject> made(screen->gameObject());
    EXPECT_FALSE(screen->IsClosing());
    EXPECT_TRUE(screen->CloseOnce(screen->tweener));
    EXPECT_TRUE(screen->IsClosing());
    host.Step(6);
    EXPECT_FALSE(screen->CloseOnce(screen->tweener)) << "a second close neither restarts nor shortens the first";
    host.Step();
    EXPECT_TRUE(made) << "still on its way out";
    StepSeconds(POP);
    EXPECT_FALSE(made);

    TestScreen* bare = BuildScreen(canvas->transform());
    host.Step();
    engine::Ref<engine::GameObject> other(bare->gameObject());
    EXPECT_TRUE(bare->CloseOnce(nullptr));
    host.Step();
    EXPECT_FALSE(other) << "without a tween it goes at once";
}

TEST_F(PopupScreenTest, AKeptPanelSlidesInWokenAndOutAsleepAndStays) {
    TestScreen* screen = BuildScreen(canvas->transform());
    screen->gameObject()->SetActive(false);
    host.Step();
    TestScreen::SlideIn(screen->tweener);
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    host.Step();
    EXPECT_LT(WindowScale(screen), 1.0f) << "it pops in";
    StepSeconds(POP);
    EXPECT_FLOAT_EQ(WindowScale(screen), 1.0f);
    TestScreen::SlideOut(screen->tweener);
    StepSeconds(POP);
    engine::Ref<engine::GameObject> panel(screen->gameObject());
    EXPECT_TRUE(panel);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(screen->IsClosing()) << "a kept panel is not on its way out";
    // Without a tween there is nothing to slide.
    TestScreen::SlideIn(nullptr);
    TestScreen::SlideOut(nullptr);
}

TEST_F(PopupScreenTest, APrefabMadeForAScreenSitsAwakeAtItsParentsOrigin) {
    engine::Resources::RegisterPrefab("TestScreen", [](engine::Transform* parent) {
        TestScreen* screen = BuildScreen(parent);
        engine::Transform* t = screen->transform();
        t->SetLocalPosition(engine::Vec3{40.0f, -30.0f, 0.0f});
        t->SetLocalScale({0.5f, 0.5f, 1.0f});
        screen->gameObject()->SetActive(false);
        return screen->gameObject();
    });
    TestScreen* made = TestScreen::MakeFromPrefab<TestScreen>("TestScreen", canvas->transform());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->gameObject()->activeSelf());
    EXPECT_EQ(made->transform()->parent(), canvas->transform());
    EXPECT_EQ(made->transform()->localPosition(), (engine::Vec3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(made->transform()->localScale(), (engine::Vec3{1.0f, 1.0f, 1.0f}));

    EXPECT_EQ(TestScreen::MakeFromPrefab<TestScreen>("NoSuchScreen", canvas->transform()), nullptr);
}

}  // namespace
