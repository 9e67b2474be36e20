// Panel tweens: slides, scales and fades in and out, the last call winning, the popup variant that hides its
// backgrounds and switches itself off, the sprite variant and the size tween.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/Tween/TweenMe.h"
#include "ZorvLib/Lib/Tween/TweenMeNonUI.h"
#include "ZorvLib/Lib/Tween/TweenSize.h"
#include "engine/core/BuildScope.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Checks the panel tweens by position, scale, alpha or width at chosen moments, and by counting
// completion callbacks. Panel builds a panel with its effect already set; a test then usually
// steps one frame, calls Show or Close, and checks the start state at once and the end state after
// stepping. Many numbers follow from the panel being 300 x 200 at (0, 0), because slides start a
// full width or height away.
class TweenMeTest : public ui_test::UiTest {
protected:
    TweenMeTest() { canvas = ReferenceCanvas("Screen"); }

    /// A 300 x 200 panel at home (0, 0) in the middle of the canvas.
    template <class T = TweenMe>
    T* Panel(TweenMe::ShowEffect effect, bool active = true) {
        // As a scene would: the settings are in place before the panel wakes.
        engine::BuildScope scope;
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Panel", canvas->transform(), active);
        auto* rect = engine::RectTransform::Of(go);
        rect->SetSizeDelta({300.0f, 200.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
        go->AddComponent<engine::Image>();
        // T may be a class derived from TweenMe, so the popup tests build their panels through the
        // same steps.
        auto* tween = go->AddComponent<T>();
        tween->showEffect = effect;
        return tween;
    }

    static Vec2 At(const TweenMe* t) { return engine::RectTransform::Of(t)->anchoredPosition(); }

    engine::Canvas* canvas = nullptr;
};

TEST_F(TweenMeTest, ASlideFromTheLeftStartsOffScreenAndArrivesInItsTimeWithOneCompletion) {
    TweenMe* panel = Panel(TweenMe::ShowEffect::FromLeft);
    // Added to the panel's width: the slide starts at -(300 + 50) = -350.
    panel->offsetTween = 50.0f;
    host.Step();
    int done = 0;
    panel->Show([&] { ++done; });
    // Checked before any frame is stepped: Show itself moves the panel to its start.
    EXPECT_EQ(At(panel), (Vec2{-350.0f, 0.0f}));
    EXPECT_EQ(panel->startingPos, (Vec2{-350.0f, 0.0f}));

    StepSeconds(0.2);
    EXPECT_GT(At(panel).x, -350.0f);
    EXPECT_LT(At(panel).x, 0.0f);
    EXPECT_EQ(done, 0);

    ASSERT_TRUE(host.StepUntil([&] { return done > 0; }, 30));
    EXPECT_EQ(At(panel), (Vec2{0.0f, 0.0f}));
    // Runs on well past the end, so a completion that fired twice would be counted.
    StepSeconds(0.5);
    EXPECT_EQ(done, 1);

    int closed = 0;
    panel->onCloseEvent.Add(&closed, [&] { ++closed; });
    // Close starts from where the panel stands; it moves only once frames are stepped.
    panel->Close();
    EXPECT_EQ(At(panel), (Vec2{0.0f, 0.0f}));
    StepSeconds(0.4);
    EXPECT_EQ(At(panel), (Vec2{-350.0f, 0.0f}));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(panel->gameObject()->activeSelf()) << "a plain Close deactivates nothing";
}

TEST_F(TweenMeTest, TheSlideArrivesWithinItsTimeAndNotBefore) {
    TweenMe* panel = Panel(TweenMe::ShowEffect::FromRight);
    host.Step();
    int done = 0;
    panel->Show([&] { ++done; });
    EXPECT_EQ(At(panel), (Vec2{300.0f, 0.0f}));
    // The slide takes 0.4 s, or 24 frames at 60 per second. This stops two frames early, and the
    // three frames below go one past the end.
    StepSeconds(0.4 - 2.0 / 60.0);
    EXPECT_EQ(done, 0);
    StepSeconds(3.0 / 60.0);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenMeTest, ASecondShowBeforeTheFirstEndsRunsOnlyTheSecondCompletion) {
    TweenMe* panel = Panel(TweenMe::ShowEffect::FromUp);
    host.Step();
    int first = 0;
    int second = 0;
    panel->Show([&] { ++first; });
    // Interrupts the first slide halfway, between its start at 200 and home at 0.
    StepSeconds(0.2);
    ASSERT_GT(At(panel).y, 0.0f);
    ASSERT_LT(At(panel).y, 200.0f);
    panel->Show([&] { ++second; });
    EXPECT_EQ(At(panel), (Vec2{0.0f, 200.0f})) << "the second Show starts from the effect's start again";
    StepSeconds(1.0);
    // The replaced Show never reports completion, so callers must not rely on the first callback
    // if they call Show again.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(TweenMeTest, EffectNoneShowsAndClosesAtOnceWithoutMoving) {
    TweenMe* panel = Panel(TweenMe::ShowEffect::None);
    host.Step();
    // Switched off first, so the test also shows that Show turns the panel on again.
    panel->gameObject()->SetActive(false);
    int shown = 0;
    int closed = 0;
    int closeEvents = 0;
    panel->onCloseEvent.Add(&closeEvents, [&] { ++closeEvents; });
    panel->Show([&] { ++shown; });
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    // No frame has been stepped: with this effect the completion runs inside the call to Show, and
    // Close does the same.
    EXPECT_EQ(shown, 1);
    panel->Close([&] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(closeEvents, 1);
    EXPECT_EQ(At(panel), (Vec2{0.0f, 0.0f}));
    // The test never sets showTime; the component itself brings it to zero for this effect.
    EXPECT_FLOAT_EQ(panel->showTime, 0.0f);
}

TEST_F(TweenMeTest, ScaleInAlongOneAxisStartsCollapsedOnThatAxis) {
    TweenMe* panel = Panel(TweenMe::ShowEffect::Scale0to1);
    panel->scaleDimension = TweenMe::ScaleDimension::Y;
    host.Step();
    int done = 0;
    panel->Show([&] { ++done; });
    // Only the chosen axis starts at zero; the other two keep their scale of 1.
    EXPECT_EQ(panel->transform()->localScale(), (Vec3{1.0f, 0.0f, 1.0f}));
    StepSeconds(0.5);
    EXPECT_EQ(panel->transform()->localScale(), (Vec3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(done, 1);
}

TEST_F(TweenMeTest, CustomScalesGoThereAndBack) {
    TweenMe* panel = Panel(TweenMe::ShowEffect::ScaleCustom);
    panel->startScale = {0.5f, 0.5f, 1.0f};
    panel->endScale = {1.2f, 1.2f, 1.0f};
    host.Step();
    panel->Show();
    EXPECT_EQ(panel->transform()->localScale(), panel->startScale);
    StepSeconds(0.5);
    EXPECT_EQ(panel->transform()->localScale(), panel->endScale);
    // Close runs the same tween backwards, from endScale to startScale, and not to zero.
    panel->Close();
    StepSeconds(0.5);
    EXPECT_EQ(panel->transform()->localScale(), panel->startScale);
}

TEST_F(TweenMeTest, AFadeRunsOnTheGroupAlphaAndCompletesWithoutAGroupToo) {
    TweenMe* faded = Panel(TweenMe::ShowEffect::Alpha);
    auto* group = faded->gameObject()->AddComponent<engine::CanvasGroup>();
    TweenMe* bare = Panel(TweenMe::ShowEffect::Alpha);
    host.Step();
    // The group was added after the panel's build scope had closed, so this comes after it and
    // before Show.
    faded->CheckThenSetTweenGO();
    int done = 0;
    faded->Show([&] { ++done; });
    bare->Show([&] { ++done; });
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    // Both completions count: the panel without a group has nothing to fade, yet its caller must
    // not wait for ever.
    EXPECT_EQ(done, 2);
}

TEST_F(TweenMeTest, ZeroAndNegativeTimesLandAtOnceWithTheirCompletion) {
    // A negative time has to behave just like zero. Each round builds its own panel, and no frame
    // is stepped between a call and its checks.
    for (float time : {0.0f, -1.0f}) {
        TweenMe* panel = Panel(TweenMe::ShowEffect::Scale0to1);
        panel->showTime = time;
        panel->closeTime = time;
        host.Step();
        int shown = 0;
        panel->Show([&] { ++shown; });
        EXPECT_EQ(shown, 1) << time;
        EXPECT_EQ(panel->transform()->localScale(), (Vec3{1.0f, 1.0f, 1.0f}));
        int closed = 0;
        panel->Close([&] { ++closed; });
        EXPECT_EQ(closed, 1) << time;
        EXPECT_EQ(panel->transform()->localScale(), (Vec3{0.0f, 0.0f, 0.0f}));
    }
}

TEST_F(TweenMeTest, AZeroTimeWithADelayLandsAfterTheDelay) {
    TweenMe* panel = Panel(TweenMe::ShowEffect::FromBottom);
    panel->showTime = 0.0f;
    panel->showDelay = 0.5f;
    host.Step();
    int done = 0;
    panel->Show([&] { ++done; });
    // The panel already waits at its start, one height below home, while the delay runs.
    EXPECT_EQ(At(panel), (Vec2{0.0f, -200.0f}));
    StepSeconds(0.3);
    // After 0.3 s the delay of 0.5 s is still running; the next 0.3 s bring the total to 0.6 s,
    // and the jump home has happened.
    EXPECT_EQ(done, 0);
    StepSeconds(0.3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(At(panel), (Vec2{0.0f, 0.0f}));
}

TEST_F(TweenMeTest, ThePanelsFirstShowWorksBeforeTheDelayHostExistsAndLandsAFrameLater) {
    // Built inactive, so the panel has not woken and its own set-up has not run when Show is
    // called.
    TweenMe* panel = Panel(TweenMe::ShowEffect::FromLeft, false);
    ASSERT_FALSE(Zorv::ZorvTween::HasInstance());
    ASSERT_FALSE(panel->isInited);
    int done = 0;
    panel->Show([&] { ++done; });
    EXPECT_TRUE(Zorv::ZorvTween::HasInstance());
    // Show has created the delay host but leaves the panel off for now; it is switched on while
    // the next frames are stepped.
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    host.Step(2);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    StepSeconds(0.5);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(At(panel), (Vec2{0.0f, 0.0f}));
}

TEST_F(TweenMeTest, PanelsAnimateWhileTheGameIsPausedUnlessTheyFollowGameTime) {
    TweenMe* realTime = Panel(TweenMe::ShowEffect::FromLeft);
    TweenMe* gameTime = Panel(TweenMe::ShowEffect::FromLeft);
    gameTime->timeIndependent = false;
    host.Step();
    // With a scale of zero, game time stands still while real time goes on.
    engine::Time::SetTimeScale(0.0f);
    int done = 0;
    realTime->Show([&] { ++done; });
    gameTime->Show([&] { ++done; });
    StepSeconds(0.5);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(At(realTime), (Vec2{0.0f, 0.0f}));
    // Show placed this panel at its start, one width to the left, and it stays there because its
    // clock does not advance.
    EXPECT_EQ(At(gameTime), (Vec2{-300.0f, 0.0f}));
}

TEST_F(TweenMeTest, CloseOnADestroyedPanelRunsNoCompletion) {
    TweenMe* panel = Panel(TweenMe::ShowEffect::FromLeft);
    host.Step();
    engine::Object::Destroy(panel);
    int closed = 0;
    // Called before the next frame is stepped; Close must already treat the panel as destroyed and
    // drop the callback.
    panel->Close([&] { ++closed; });
    host.Step();
    EXPECT_EQ(closed, 0);
}

TEST_F(TweenMeTest, CloseDisableAndCloseDestroyFinishThePanel) {
    TweenMe* disabled = Panel(TweenMe::ShowEffect::Scale0to1);
    TweenMe* destroyed = Panel(TweenMe::ShowEffect::Scale0to1);
    // A reference that turns false when the object goes; the plain pointer must not be used after
    // the steps below.
    engine::Ref<engine::GameObject> gone = destroyed->gameObject();
    host.Step();
    disabled->CloseDisable();
    destroyed->CloseDestroy();
    StepSeconds(0.5);
    EXPECT_FALSE(disabled->gameObject()->activeSelf());
    EXPECT_FALSE(gone);
}

TEST_F(TweenMeTest, PopupPanelsHideTheirBackgroundsWhileMovingAndSwitchOffBeforeTheCloseCallback) {
    auto* popup = Panel<PlaneTweener>(TweenMe::ShowEffect::FromBottom);
    auto* bg = UiBuilder::Stretch("Rays", popup->transform())->gameObject();
    popup->rotatingBg = bg->AddComponent<engine::Image>();
    host.Step();
    int shown = 0;
    popup->Show([&] { ++shown; });
    // Hidden as soon as the movement starts and shown again when the panel has arrived; Close
    // hides it once more.
    EXPECT_FALSE(bg->activeSelf());
    StepSeconds(0.5);
    EXPECT_TRUE(bg->activeSelf());
    EXPECT_EQ(shown, 1);

    int callbacks = 0;
    // Starts as true, so the check below passes only if the callback ran and found the popup
    // switched off.
    bool activeAtCallback = true;
    popup->Close([&] {
        ++callbacks;
        activeAtCallback = popup->gameObject()->activeSelf();
    });
    EXPECT_FALSE(bg->activeSelf());
    StepSeconds(0.5);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(activeAtCallback);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(TweenMeTest, APopupShownOnEnableUsesItsOwnShowAndCloseWithoutDisableStaysActive) {
    // Built inactive, so showOnEnable is set before the popup is enabled for the first time.
    auto* popup = Panel<PlaneTweener>(TweenMe::ShowEffect::FromLeft, false);
    popup->showOnEnable = true;
    popup->gameObject()->SetActive(true);
    // Enabling alone has placed the popup at its start, with no call to Show from here.
    EXPECT_EQ(At(popup), (Vec2{-300.0f, 0.0f}));
    StepSeconds(0.5);
    EXPECT_EQ(At(popup), (Vec2{0.0f, 0.0f}));
    popup->CloseWithoutDisable();
    StepSeconds(0.5);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(At(popup), (Vec2{-300.0f, 0.0f}));
}

TEST_F(TweenMeTest, SpritesScaleAndFadeInAndOut) {
    engine::GameObject* go = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    // Declared outside the block because the scope has to close, and so let the components wake,
    // before they are used.
    TweenMeNonUI* tween = nullptr;
    {
        engine::BuildScope scope;
        go = engine::GameObject::Create("Coin");
        sprite = go->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite("Icons/Coin");
        tween = go->AddComponent<TweenMeNonUI>();
        tween->showEffect = TweenMeNonUI::ShowEffect::Alpha;
    }
    host.Step();
    int shown = 0;
    tween->Show([&] { ++shown; });
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.0f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(sprite->alpha(), 1.0f);
    EXPECT_EQ(shown, 1);
    // Fades out first and switches the object off at the end.
    tween->CloseDisable();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.0f);
    EXPECT_FALSE(go->activeSelf());

    // The effect is changed on a live component, so Show has to read it afresh on each call.
    tween->showEffect = TweenMeNonUI::ShowEffect::Scale0to1;
    tween->scaleDimension = TweenMeNonUI::ScaleDimension::X;
    int again = 0;
    tween->Show([&] { ++again; });
    // Show switches the object on again after CloseDisable turned it off.
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(go->transform()->localScale(), (Vec3{0.0f, 1.0f, 1.0f}));
    StepSeconds(0.5);
    EXPECT_EQ(go->transform()->localScale(), (Vec3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(again, 1);
}

TEST_F(TweenMeTest, TheSizeTweenReportsHowLongToWait) {
    engine::RectTransform* rect = nullptr;
    TweenSize* size = nullptr;
    {
        engine::BuildScope scope;
        rect = UiBuilder::Rect("Bar", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300.0f, 80.0f});
        size = rect->gameObject()->AddComponent<TweenSize>();
        size->start = 100;
        size->final = 400;
        size->time = 0.5f;
    }
    // The start width of 100 replaces the 300 given to the bar as soon as the scope closes, before
    // any frame.
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 100.0f) << "at creation the width is the hidden size";
    host.Step();
    EXPECT_FALSE(size->IsVisible());

    int done = 0;
    // Without animation the width jumps to 400, the callback runs inside the call, and the
    // returned wait is 0.
    EXPECT_FLOAT_EQ(size->Show(false, [&] { ++done; }), 0.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 400.0f);
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 80.0f);
    EXPECT_TRUE(size->IsVisible());

    // With animation the returned wait is the tween's time, and the callback comes only at the
    // end: done is still 1 here and becomes 2 after the 0.6 s step.
    EXPECT_FLOAT_EQ(size->Hide(true, [&] { ++done; }), 0.5f);
    EXPECT_EQ(done, 1);
    StepSeconds(0.6);
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 100.0f);

    EXPECT_FLOAT_EQ(size->Show(true, [&] { ++done; }), 0.5f);
    StepSeconds(0.6);
    EXPECT_EQ(done, 3);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 400.0f);
}

}  // namespace
