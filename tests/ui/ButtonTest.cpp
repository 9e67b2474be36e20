// Buttons: the tap guard on real time, code-added actions, the back-key button, the house button's help arrow and
// the on/off toggle, all driven through the engine's pointer model.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "ZorvLib/Core/ZorvSetting.h"
#include "ZorvLib/Lib/Helper/BackKeys.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonAnimated.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvToggle.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "support/ParamNames.h"

namespace {

using ui_test::UiTest;

// Exercises button components with real taps, direct FireClick calls and the back key, counting
// what gets through in small subclasses that call the base OnClick and then add one. Whether the
// tap guard takes part depends on StartServices: tests that call it see a button refuse input for
// one second after a click, and tests that leave it out can click repeatedly. Components that need
// an engine button or toggle look for it as they are added, so the engine part goes on the object
// first.
class CountingButton : public Zorv::ZorvButtonInteractable {
public:
    int clicks = 0;
    void OnClick() override {
        ZorvButtonInteractable::OnClick();
        ++clicks;
    }
};

// The same counter on the back-key button, so a click by tap and one by back key would raise the
// same number.
class CountingEscapeButton : public Zorv::ZorvEscapeButton {
public:
    int clicks = 0;
    void OnClick() override {
        ZorvEscapeButton::OnClick();
        ++clicks;
    }
};

/// A back-key handler that only counts what reaches it.
class EscapeRecorder : public engine::Component, public Zorv::IEscape {
public:
    int escapes = 0;
    void Escaped() override { ++escapes; }

protected:
    // The handler list is given a bare pointer to this component, so every Push on enable needs
    // its Remove on disable. Otherwise the list would keep a pointer to a handler that is switched
    // off or destroyed.
    void OnEnable() override { BackKeys::Push(this); }
    void OnDisable() override { BackKeys::Remove(this); }
};

template <class T>
T* MakeButton(engine::Transform* parent, const char* name = "Play") {
    auto* rect = UiBuilder::Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 160.0f});
    // This must come before the component T is added: T reports an error at once if the object has
    // no engine button.
    UiBuilder::AddButton(rect->gameObject(), "UI/Buttons/Green");
    return rect->gameObject()->AddComponent<T>();
}

// The parameter is the time scale. The value 0 is a paused game, where a guard counted in game
// time would never end.
class TapGuard : public UiTest, public ::testing::WithParamInterface<float> {};

TEST_P(TapGuard, TwoTapsHalfASecondApartFireOnceAndATapAfterOneSecondFiresAgain) {
    StartServices();
    engine::Canvas* canvas = ReferenceCanvas("Screen");
    auto* button = MakeButton<CountingButton>(canvas->transform());
    host.Step();
    engine::Time::SetTimeScale(GetParam());

    Tap(button);
    EXPECT_EQ(button->clicks, 1);
    EXPECT_FALSE(button->IsInteractable());
    const float firstTap = engine::Time::unscaledTime();

    // Waits two frames less than half a second (28 frames at 60 per second), so that the second
    // tap lands about half a second after the first.
    StepSeconds(0.5 - 2.0 / 60.0);
    Tap(button);
    EXPECT_EQ(button->clicks, 1) << "the second tap came inside the guard";

    // The guard should end after one second, so the limit of 120 leaves ample room. The lower
    // bound forgives float rounding, and the upper one allows two frames of lateness.
    ASSERT_TRUE(host.StepUntil([&] { return button->IsInteractable(); }, 120));
    EXPECT_GE(engine::Time::unscaledTime() - firstTap, 1.0f - 1e-4f);
    EXPECT_LE(engine::Time::unscaledTime() - firstTap, 1.0f + 2.0f / 60.0f);
    Tap(button);
    EXPECT_EQ(button->clicks, 2);
}

INSTANTIATE_TEST_SUITE_P(AtTimeScale, TapGuard, ::testing::Values(1.0f, 0.0f), testsupport::TimeScaleName{});

TEST_F(UiTest, WithoutTheDelayHostTheClickRunsAndNoGuardStarts) {
    engine::Canvas* canvas = ReferenceCanvas("Screen");
    auto* button = MakeButton<CountingButton>(canvas->transform());
    host.Step();
    // StartServices is not called in this test, so both taps count, though they follow each other
    // directly.
    Tap(button);
    Tap(button);
    EXPECT_EQ(button->clicks, 2);
    EXPECT_TRUE(button->IsInteractable());
}

TEST_F(UiTest, AButtonSwitchedOffDuringItsGuardIsUsableAtOnceWhenSwitchedOnAgain) {
    StartServices();
    engine::Canvas* canvas = ReferenceCanvas("Screen");
    auto* button = MakeButton<CountingButton>(canvas->transform());
    host.Step();
    Tap(button);
    ASSERT_FALSE(button->IsInteractable());
    button->gameObject()->SetActive(false);
    host.Step();
    button->gameObject()->SetActive(true);
    // Checked before any step: enabling the button itself clears the guard, without waiting for a
    // frame or for the rest of the second.
    EXPECT_TRUE(button->IsInteractable());
    host.Step();
    Tap(button);
    EXPECT_EQ(button->clicks, 2);
}

TEST_F(UiTest, CodeAddedActionsRunInOrderAndARemovedOneNoLonger) {
    engine::Canvas* canvas = ReferenceCanvas("Screen");
    auto* button = MakeButton<CountingButton>(canvas->transform());
    host.Step();
    std::vector<int> ran;
    const int first = button->AddOnClick([&] { ran.push_back(1); });
    button->AddOnClick([&] { ran.push_back(2); });
    button->AddOnClick([&] { ran.push_back(1); });
    // A null action is not stored and gets 0 in place of an id, so the count below stays at 3.
    EXPECT_EQ(button->AddOnClick(nullptr), 0);
    EXPECT_EQ(button->DynamicActionCount(), 3);
    button->FireClick();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 1}));
    // Removal goes by id, not by what the action does: the third action also pushes 1 and stays,
    // leaving 2, 1. The unknown id 12345 is ignored.
    button->RemoveOnClick(first);
    button->RemoveOnClick(12345);
    ran.clear();
    button->FireClick();
    EXPECT_EQ(ran, (std::vector<int>{2, 1}));
}

TEST_F(UiTest, AButtonComponentWithoutAnEngineButtonSaysSo) {
    engine::Canvas* canvas = ReferenceCanvas("Screen");
    auto* rect = UiBuilder::Rect("Lonely", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100.0f, 100.0f});
    auto* button = rect->gameObject()->AddComponent<CountingButton>();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Lonely - please attach button"), 1);
    EXPECT_FALSE(button->IsInteractable());
    // Even a direct FireClick does not reach OnClick when there is no engine button.
    button->FireClick();
    EXPECT_EQ(button->clicks, 0);
}

TEST_F(UiTest, TheBackKeyReachesOnlyTheTopHandlerAndIsSwallowedWhileTheButtonIsGuarded) {
    StartServices();
    engine::Canvas* canvas = ReferenceCanvas("Screen");
    // The recorder is added before the button, so it sits beneath it in the back-key order.
    auto* below = canvas->gameObject()->AddComponent<EscapeRecorder>();
    auto* button = MakeButton<CountingEscapeButton>(canvas->transform(), "Back");
    StepSeconds(0.7);

    input.Back();
    EXPECT_EQ(button->clicks, 1);
    EXPECT_FALSE(button->IsInteractable());

    StepSeconds(0.7);  // past the back key's own block, still inside the button's guard
    input.Back();
    // The guarded button uses up the key without a click. Passing it on would let one press meant
    // for the popup act on the screen behind it.
    EXPECT_EQ(button->clicks, 1);
    EXPECT_EQ(below->escapes, 0);

    button->gameObject()->SetActive(false);
    StepSeconds(0.7);
    input.Back();
    EXPECT_EQ(below->escapes, 1) << "with the button gone the handler beneath gets the key";
}

TEST_F(UiTest, AHeldBackKeyFiresAgainOnlyAfterItsBlock) {
    engine::Canvas* canvas = ReferenceCanvas("Screen");
    auto* handler = canvas->gameObject()->AddComponent<EscapeRecorder>();
    StepSeconds(0.7);
    host.KeyDown(SDLK_ESCAPE);
    // The block lasts between 0.5 and 0.7 seconds: after 0.5 only the first press has counted, and
    // after 0.7 the held key has fired a second time. Releasing it stops the repeats.
    StepSeconds(0.5);
    EXPECT_EQ(handler->escapes, 1);
    StepSeconds(0.2);
    EXPECT_EQ(handler->escapes, 2);
    host.KeyUp(SDLK_ESCAPE);
    StepSeconds(1.0);
    EXPECT_EQ(handler->escapes, 2);
}

TEST_F(UiTest, TheHelpArrowIsMadeOnceAndHiddenAndShownAgain) {
    Zorv::ZorvSetting::Instance()->Initialize();
    engine::Canvas* canvas = ReferenceCanvas("Screen");
    auto* arrowTemplate = UiBuilder::Rect("Arrow", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {60.0f, 90.0f});
    UiBuilder::AddImage(arrowTemplate->gameObject(), "Icons/Play", engine::Color::white(), false);
    // The template stays inactive, so the copy has to be switched on by ShowHelp itself, as the
    // activeSelf check below confirms.
    arrowTemplate->gameObject()->SetActive(false);
    auto* button = MakeButton<ZorvButtonAnimated>(canvas->transform());
    button->arrowTemplate = arrowTemplate->gameObject();
    button->mode = ZorvButtonAnimated::Mode::DOWN;
    host.Step();
    EXPECT_EQ(button->button->transition(), engine::Transition::Scale);

    button->ShowHelp(true);
    // The second call must reuse the arrow. The button starts without children, so a child count
    // of 1 proves that no second copy was made.
    button->ShowHelp(true);
    ASSERT_TRUE(button->helpArrow);
    EXPECT_EQ(button->transform()->childCount(), 1);
    auto* arrow = engine::RectTransform::Of(button->helpArrow.get());
    EXPECT_EQ(arrow->anchorMin(), (engine::Vec2{0.5f, 1.0f}));
    EXPECT_EQ(arrow->pivot(), (engine::Vec2{0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(arrow->localRotation(), 180.0f);
    EXPECT_TRUE(button->helpArrow->activeSelf());

    button->HideHelp();
    EXPECT_FALSE(button->helpArrow->activeSelf());
    // Passing false still shows the arrow; only HideHelp hides it.
    button->ShowHelp(false);
    EXPECT_TRUE(button->helpArrow->activeSelf());
    EXPECT_EQ(button->transform()->childCount(), 1);
}

TEST_F(UiTest, WithTheAnimationSettingOffTheHouseButtonTintsAndItsAnimatorRests) {
    Zorv::ZorvSetting::Instance()->Initialize();
    // Switched off before the button exists, and the animator is assigned before the first step,
    // so the button finds both in place when it chooses its transition.
    Zorv::ZorvSetting::Instance()->userSetting()->animationOn = false;
    engine::Canvas* canvas = ReferenceCanvas("Screen");
    auto* button = MakeButton<ZorvButtonAnimated>(canvas->transform());
    auto* animator = button->gameObject()->AddComponent<engine::Animator>();
    button->anim = animator;
    host.Step();
    EXPECT_EQ(button->button->transition(), engine::Transition::ColorTint);
    EXPECT_FALSE(animator->enabled());
    // With mode NONE no arrow is created at all, not even a hidden one.
    button->mode = ZorvButtonAnimated::Mode::NONE;
    button->ShowHelp(true);
    EXPECT_FALSE(button->helpArrow);
}

TEST_F(UiTest, TheToggleShowsItsStateOnTheImageOrOnItsTwoObjects) {
    engine::Canvas* canvas = ReferenceCanvas("Screen");
    auto* rect = UiBuilder::Rect("Music", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200.0f, 100.0f});
    engine::Image* image = UiBuilder::AddImage(rect->gameObject(), "UI/Toggle/Off", engine::Color::white(), false);
    auto* engineToggle = rect->gameObject()->AddComponent<engine::Toggle>();
    auto* toggle = rect->gameObject()->AddComponent<Zorv::ZorvToggle>();
    toggle->on = engine::SpriteLibrary::Load("UI/Toggle/On");
    toggle->off = engine::SpriteLibrary::Load("UI/Toggle/Off");
    toggle->valueImage = image;
    host.Step();

    toggle->SetToggle(true);
    EXPECT_TRUE(engineToggle->isOn());
    EXPECT_EQ(image->overrideSprite(), toggle->on);
    Tap(rect);
    EXPECT_FALSE(engineToggle->isOn());
    EXPECT_EQ(image->overrideSprite(), toggle->off);

    // With no image set, the state shows through the two objects instead. The tap above left the
    // toggle off, so Toggle turns it on.
    toggle->valueImage.reset();
    auto* onObj = engine::GameObject::Create("On", rect);
    auto* offObj = engine::GameObject::Create("Off", rect);
    toggle->onObj = onObj;
    toggle->offObj = offObj;
    toggle->Toggle();
    EXPECT_TRUE(engineToggle->isOn());
    EXPECT_TRUE(onObj->activeSelf());
    EXPECT_FALSE(offObj->activeSelf());
}

TEST_F(UiTest, AToggleComponentWithoutAnEngineToggleSaysSo) {
    auto* go = engine::GameObject::Create<engine::RectTransform>("Switch");
    go->AddComponent<Zorv::ZorvToggle>();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Switch - please attach toggle"), 1);
}

}  // namespace
