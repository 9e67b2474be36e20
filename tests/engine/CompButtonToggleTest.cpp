// Buttons and toggles: what a click does, the tint and scale transitions, interactability from canvas groups.
#include <gtest/gtest.h>

#include "CompTestSupport.h"
#include "Recorder.h"
#include "engine/core/Time.h"
#include "engine/testing/Host.h"
#include "engine/testing/InputDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"

namespace {

using comp_test::MakeCanvas;
using comp_test::MakeImage;
using engine::Color;

class CompButtonToggle : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = MakeCanvas();
        image = MakeImage("Play", canvas->transform(), {270, 480}, {200, 100});
        button = image->gameObject()->AddComponent<engine::Button>();
        host.Step();
    }

    engine::testing::Host host;
    engine::testing::InputDriver input{host};
    engine::Canvas* canvas = nullptr;
    engine::Image* image = nullptr;
    engine::Button* button = nullptr;
};

TEST_F(CompButtonToggle, AClickRunsTheListenersAndAProgrammaticClickRunsThemAll) {
    int a = 0, b = 0;
    engine::GameObject* ownerA = engine::GameObject::Create("A");
    engine::GameObject* ownerB = engine::GameObject::Create("B");
    button->onClick.Add(ownerA, [&] { ++a; });
    button->onClick.Add(ownerB, [&] { ++b; });
    input.Tap({270, 480});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);

    button->Click();
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);

    button->onClick.Remove(ownerA);
    button->SetInteractable(false);
    input.Tap({270, 480});  // not interactable: no click
    button->Click();        // from code: every listener, interactable or not
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
}

TEST_F(CompButtonToggle, PressingAndDraggingOffDoesNotClick) {
    int clicks = 0;
    button->onClick.Add(this, [&] { ++clicks; });
    input.MouseMove({270, 480});
    input.MouseDown({270, 480});
    host.Step();
    input.MouseMove({270, 800});
    host.Step();
    input.MouseUp({270, 800});
    host.Step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(CompButtonToggle, TheColourTintFollowsHoverPressAndDisabledWithoutTouchingTheColour) {
    engine::ColorBlock colors;
    colors.fadeDuration = 0.0f;
    colors.pressedColor = Color{0.5f, 0.5f, 0.5f, 1};
    colors.highlightedColor = Color{0.9f, 0.9f, 0.9f, 1};
    colors.disabledColor = Color{0.3f, 0.3f, 0.3f, 0.5f};
    button->SetColors(colors);
    image->SetColor(Color{1, 0, 0, 1});
    input.MouseMove({270, 480});
    host.Step();
    EXPECT_EQ(image->tint(), colors.highlightedColor);
    input.MouseDown({270, 480});
    host.Step();
    EXPECT_EQ(image->tint(), colors.pressedColor);
    EXPECT_EQ(button->currentSelectionState(), engine::Selectable::SelectionState::Pressed);
    input.MouseUp({270, 480});
    host.Step();
    EXPECT_EQ(image->tint(), colors.highlightedColor);
    input.MouseMove({10, 10});
    host.Step();
    EXPECT_EQ(image->tint(), colors.normalColor);

    // A canvas group that forbids interaction disables the button (and tints it so) from the next frame.
    auto* group = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    group->SetInteractable(false);
    host.Step();
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(image->tint(), colors.disabledColor);
    EXPECT_EQ(image->color(), (Color{1, 0, 0, 1}));  // the game's own colour is untouched

    // The same group switched back and forth, nothing else changed: each switch counts from the next frame.
    group->SetInteractable(true);
    host.Step();
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_EQ(image->tint(), colors.normalColor);
    group->SetInteractable(false);
    host.Step();
    EXPECT_FALSE(button->IsInteractable());
}

// An idle button is off the frame's walk, yet a group switched by a behaviour before it in the walk still
// disables it in that frame, and one switched after it from the next, as when it looked every frame.
TEST_F(CompButtonToggle, AnIdleButtonSleepsYetFollowsAGroupSwitchedEarlierInTheFrame) {
    engine::ColorBlock colors;
    colors.fadeDuration = 0.0f;
    colors.disabledColor = Color{0.3f, 0.3f, 0.3f, 0.5f};
    auto* before = engine::GameObject::Create("Before")->AddComponent<enginetest::Recorder>("Before");
    engine::Image* second = MakeImage("Second", canvas->transform(), {270, 200}, {200, 100});
    auto* button2 = second->gameObject()->AddComponent<engine::Button>();
    button2->SetColors(colors);
    auto* after = engine::GameObject::Create("After")->AddComponent<enginetest::Recorder>("After");
    auto* group = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    host.Step(3);
    EXPECT_TRUE(button2->updateSleeping());
    EXPECT_TRUE(button->updateSleeping());

    before->onUpdate = [&](enginetest::Recorder& self) {
        group->SetInteractable(false);
        self.onUpdate = nullptr;  // last: it frees this closure
    };
    host.Step();
    EXPECT_EQ(second->tint(), colors.disabledColor) << "switched before its place: this frame";
    after->onUpdate = [&](enginetest::Recorder& self) {
        group->SetInteractable(true);
        self.onUpdate = nullptr;
    };
    host.Step();
    EXPECT_EQ(second->tint(), colors.disabledColor) << "switched after its place: not yet";
    host.Step();
    EXPECT_EQ(second->tint(), colors.normalColor);

    // A fade keeps it on the walk until it has ended.
    colors.fadeDuration = 0.1f;
    button2->SetColors(colors);
    input.MouseMove({270, 200});
    host.Step();
    EXPECT_FALSE(button2->updateSleeping());
    host.Step(10);
    EXPECT_EQ(second->tint(), colors.highlightedColor);
    EXPECT_TRUE(button2->updateSleeping());
}

TEST_F(CompButtonToggle, TheTintFadesOverItsDurationInRealTime) {
    engine::ColorBlock colors;
    colors.fadeDuration = 0.1f;
    colors.pressedColor = Color{0.5f, 0.5f, 0.5f, 1};
    button->SetColors(colors);
    engine::Time::SetTimeScale(0.0f);  // real time: fades even while the game is paused
    input.MouseMove({270, 480});
    input.MouseDown({270, 480});
    host.Step(4);  // 3 frames of fading after the press frame
    const float r = image->tint().r;
    EXPECT_LT(r, 0.96f);
    EXPECT_GT(r, 0.5f);
    host.Step(6);
    EXPECT_FLOAT_EQ(image->tint().r, 0.5f);
}

TEST_F(CompButtonToggle, TheScaleTransitionShrinksWhileHeld) {
    button->SetTransition(engine::Transition::Scale);
    button->SetPressedScale(0.8f);
    input.MouseMove({270, 480});
    input.MouseDown({270, 480});
    host.Step();
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 0.8f);
    input.MouseUp({270, 480});
    host.Step();
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);
}

TEST_F(CompButtonToggle, AToggleNotifiesOnlyWhenItsValueChanges) {
    engine::Image* box = MakeImage("Sound", canvas->transform(), {270, 200}, {80, 80});
    engine::Image* check = MakeImage("Check", box->transform(), {40, 40}, {60, 60});
    auto* toggle = box->gameObject()->AddComponent<engine::Toggle>();
    toggle->SetGraphic(check);
    std::vector<bool> changes;
    toggle->onValueChanged.Add(this, [&](bool on) { changes.push_back(on); });
    host.Step();
    EXPECT_FALSE(check->enabled());

    toggle->SetIsOn(false);  // already off
    EXPECT_TRUE(changes.empty());
    input.Tap({270, 200});
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_TRUE(check->enabled());
    toggle->SetIsOn(true);  // already on
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_FALSE(toggle->isOn());
    input.Tap({270, 200});
    EXPECT_EQ(changes, (std::vector<bool>{true, true}));
}

}  // namespace
