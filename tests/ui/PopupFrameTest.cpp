// The popup screens' frame: a screen built to wake at its opening stays asleep and pops its window in at every
// opening, one built awake shows only when asked; the screen's own component stands before the tween; the close
// button closes the tween, or calls the screen while it exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Scripts/RewardScreenParts.h"
#include "UiTestSupport.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/core/BuildScope.h"

namespace {

/// How long a panel takes to pop in or out, with a margin.
constexpr double POP = 0.5;

/// A screen that counts the taps of its close button.
class CountingScreen : public engine::Component {
public:
    int closeTaps = 0;
    void CloseTapped() { ++closeTaps; }
};

class PopupFrameTest : public ui_test::UiTest {
protected:
    PopupFrameTest() {
        StartServices();
        canvas = ReferenceCanvas("Screen");
    }

    /// The definition of a 600 x 500 panel on the test canvas.
    PopupDef Def(PopupWake wake = PopupWake::WhileBuilt) const {
        return {.parent = canvas->transform(), .name = "Panel", .size = {600.0f, 500.0f}, .titleRow = "", .wake = wake};
    }

    static float WindowScale(const PopupFrame& frame) { return frame.window->transform()->localScale().x; }
    static engine::GameObject* CloseOf(const PopupFrame& frame) {
        return frame.window->transform()->Find("CloseButton")->gameObject();
    }

    engine::Canvas* canvas = nullptr;
};

TEST_F(PopupFrameTest, AScreenBuiltToWakeAtItsOpeningStaysAsleepAndPopsItsWindowInAtEveryOpening) {
    PopupFrame frame;
    {
        // As a prefab build runs: hooks wait until it is over.
        engine::BuildScope scope;
        frame = RewardScreenParts::Popup(Def(PopupWake::AtOpening));
        frame.CloseButton();
    }
    host.Step();
    ASSERT_FALSE(frame.root->activeSelf());
    EXPECT_NE(frame.window->transform()->Find("Ribbon/Title"), nullptr);

    for (int opening = 1; opening <= 2; ++opening) {
        frame.root->SetActive(true);
        host.Step();
        EXPECT_LT(WindowScale(frame), 1.0f) << "opening " << opening << ": the window pops in";
        StepSeconds(POP);
        EXPECT_FLOAT_EQ(WindowScale(frame), 1.0f) << "opening " << opening;
        Tap(CloseOf(frame));
        StepSeconds(POP);
        EXPECT_FALSE(frame.root->activeSelf()) << "opening " << opening << ": the close button put it to sleep";
    }
}

TEST_F(PopupFrameTest, AScreenBuiltAwakeShowsOnlyWhenAsked) {
    PopupFrame frame;
    {
        engine::BuildScope scope;
        frame = RewardScreenParts::Popup(Def());
    }
    host.Step();
    ASSERT_TRUE(frame.root->activeSelf());
    EXPECT_FLOAT_EQ(WindowScale(frame), 1.0f) << "nothing pops in by itself";
    EXPECT_EQ(frame.Sleep(), frame.root);
    EXPECT_FALSE(frame.root->activeSelf());
    frame.root->SetActive(true);
    host.Step();
    EXPECT_FLOAT_EQ(WindowScale(frame), 1.0f) << "nor when it wakes again";
}

TEST_F(PopupFrameTest, TheScreensComponentStandsBeforeTheTweenAndItsCloseButtonCallsItOnlyWhileItExists) {
    ScreenFrame<CountingScreen> frame;
    {
        engine::BuildScope scope;
        frame = RewardScreenParts::Screen<CountingScreen>(Def());
        frame.CloseButton(RewardScreenParts::Call(frame.ui, &CountingScreen::CloseTapped));
    }
    const std::vector<engine::Component*> parts = frame.root->GetComponents<engine::Component>();
    const auto ui = std::find(parts.begin(), parts.end(), frame.ui);
    const auto tween = std::find(parts.begin(), parts.end(), frame.tweener);
    ASSERT_NE(ui, parts.end());
    ASSERT_NE(tween, parts.end());
    EXPECT_LT(ui, tween);

    host.Step();
    Tap(CloseOf(frame));
    StepSeconds(POP);
    EXPECT_EQ(frame.ui->closeTaps, 1);
    EXPECT_TRUE(frame.root->activeSelf()) << "the screen decides how it closes";

    engine::Object::Destroy(frame.ui);
    host.Step();
    Tap(CloseOf(frame));
    StepSeconds(POP);
    EXPECT_TRUE(frame.root->activeSelf()) << "a tap after the screen went does nothing";
}

}  // namespace
