// Curve tweens that step themselves on game time (paths and scales shaped by curves), the number count-up and
// the black-to-clear fade.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "ZorvLib/Lib/Tween/TweenImageAlpha.h"
#include "ZorvLib/Lib/Tween/TweenNumber.h"
#include "ZorvLib/Lib/Tween/TweenPosition.h"
#include "ZorvLib/Lib/Tween/TweenScale.h"
#include "engine/core/BuildScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::Vec3;

// Runs the tweens frame by frame and compares positions, scales, label text and colour with values
// worked out from 60 frames per second. Most tests start a tween, check that the start value is
// applied at once, step until the callback sets a flag, and then check the exact end value. Frame
// counts carry a small tolerance, while end values must match, because a tween has to land on its
// target however the frames fall.
class CurveTweenTest : public ui_test::UiTest {
protected:
    TweenPosition* Mover() {
        return engine::GameObject::Create("Mover")->AddComponent<TweenPosition>();
    }
    /// Frames until `done` turns true, at most `limit`.
    int FramesUntil(const bool& done, int limit) {
        int frames = 0;
        // The flag is taken by reference because the tween's callback changes it during Step; a
        // copy would never turn true. If the tween never ends, the result is the limit itself.
        while (!done && frames < limit) {
            host.Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(CurveTweenTest, TwoPointsTakeTheWholeDurationAndTheCallbackRunsOnce) {
    TweenPosition* mover = Mover();
    host.Step();
    int calls = 0;
    bool done = false;
    mover->Tween({Vec3{0, 0, 0}, Vec3{10, 4, 0}}, 1.0f, [&] {
        ++calls;
        done = true;
    });
    EXPECT_EQ(mover->transform()->localPosition(), (Vec3{0, 0, 0}));
    // Thirty frames are half of the one-second tween, so x should be near 5 on its way to 10.
    host.Step(30);
    EXPECT_NEAR(mover->transform()->localPosition().x, 5.0f, 0.2f);
    const int frames = 30 + FramesUntil(done, 120);
    EXPECT_NEAR(frames, 60, 1);
    EXPECT_EQ(mover->transform()->localPosition(), (Vec3{10, 4, 0}));
    EXPECT_FALSE(mover->isTweening);
    // Steps well past the end to catch a callback that runs again.
    host.Step(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(CurveTweenTest, FourPointsMakeThreeSegmentsOfHalfTheDuration) {
    TweenPosition* mover = Mover();
    host.Step();
    bool done = false;
    mover->Tween({Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{1, 1, 0}, Vec3{0, 1, 0}}, 2.0f, [&] { done = true; });
    // With more than two points each segment gets half the given duration, whatever their number.
    // Here 2.0 gives 1.0 per segment, so three segments take 3 seconds or 180 frames, not 120.
    EXPECT_FLOAT_EQ(mover->singlePointDuration, 1.0f);
    const int frames = FramesUntil(done, 400);
    EXPECT_NEAR(frames, 180, 3);
    EXPECT_EQ(mover->transform()->localPosition(), (Vec3{0, 1, 0}));
}

TEST_F(CurveTweenTest, BackwardsStartsAtTheLastPointAndEndsAtTheFirstThenSwitchesOff) {
    TweenPosition* mover = Mover();
    mover->deactiveOnEnd = true;
    host.Step();
    bool done = false;
    // This call supplies the points and the duration. The next one passes only the direction and
    // replays the same path from its far end, replacing the run just started.
    mover->Tween({Vec3{0, 0, 0}, Vec3{2, 0, 0}, Vec3{4, 0, 0}}, 1.0f, nullptr);
    mover->Tween(true, [&] { done = true; });
    EXPECT_EQ(mover->transform()->localPosition(), (Vec3{4, 0, 0}));
    FramesUntil(done, 300);
    ASSERT_TRUE(done);
    EXPECT_EQ(mover->transform()->localPosition(), (Vec3{0, 0, 0}));
    EXPECT_FALSE(mover->gameObject()->activeSelf());
}

TEST_F(CurveTweenTest, ACurveAboveOneOvershootsAndLandsOnItsEndValue) {
    TweenPosition* mover = Mover();
    // The curve value scales the distance: the peak of 1.5 over 10 units reaches 15, and the final
    // 1.0 lands on 10.
    mover->animCurveX = engine::Curve::FromPoints({{0.0f, 0.0f}, {0.5f, 1.5f}, {1.0f, 1.0f}});
    host.Step();
    bool done = false;
    mover->Tween({Vec3{0, 0, 0}, Vec3{10, 0, 0}}, 1.0f, [&] { done = true; });
    float furthest = 0.0f;
    while (!done) {
        host.Step();
        furthest = std::max(furthest, mover->transform()->localPosition().x);
    }
    // The tolerance is there because frames may fall on either side of the peak.
    EXPECT_NEAR(furthest, 15.0f, 0.5f);
    EXPECT_FLOAT_EQ(mover->transform()->localPosition().x, 10.0f);
}

TEST_F(CurveTweenTest, APathOfFewerThanTwoPointsDoesNothing) {
    TweenPosition* mover = Mover();
    int calls = 0;
    mover->Tween(std::vector<Vec3>{}, 1.0f, [&] { ++calls; });
    mover->Tween({Vec3{3, 3, 0}}, 1.0f, [&] { ++calls; });
    // Ninety frames are longer than the one-second duration, so a tween that had started would
    // have finished and called back. The position check also shows that a single point is not
    // applied.
    host.Step(90);
    EXPECT_FALSE(mover->isTweening);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(mover->transform()->localPosition(), (Vec3{0, 0, 0}));
}

TEST_F(CurveTweenTest, APausedGameFreezesThePath) {
    TweenPosition* mover = Mover();
    host.Step();
    mover->Tween({Vec3{0, 0, 0}, Vec3{10, 0, 0}}, 1.0f, nullptr);
    host.Step(30);
    const float x = mover->transform()->localPosition().x;
    engine::Time::SetTimeScale(0.0f);
    // Sixty frames would finish the remaining half second if the tween ran on real time.
    host.Step(60);
    EXPECT_FLOAT_EQ(mover->transform()->localPosition().x, x);
    EXPECT_TRUE(mover->isTweening);
}

TEST_F(CurveTweenTest, TheScaleTweenRunsForwardAndInReverse) {
    auto* scaler = engine::GameObject::Create("Pop")->AddComponent<TweenScale>();
    host.Step();
    int calls = 0;
    bool done = false;
    scaler->StartTween(Vec3{0, 0, 1}, Vec3{2, 2, 1}, 0.5f, [&] {
        ++calls;
        done = true;
    });
    EXPECT_EQ(scaler->transform()->localScale(), (Vec3{0, 0, 1}));
    EXPECT_TRUE(scaler->IsTweening());
    FramesUntil(done, 60);
    EXPECT_EQ(scaler->transform()->localScale(), (Vec3{2, 2, 1}));
    EXPECT_FALSE(scaler->IsTweening());

    done = false;
    // The reverse run takes its end points from the earlier StartTween and uses only its own
    // callback, so calls stays at 1.
    scaler->ReverseTween([&] { done = true; });
    EXPECT_EQ(scaler->transform()->localScale(), (Vec3{2, 2, 1}));
    FramesUntil(done, 60);
    EXPECT_EQ(scaler->transform()->localScale(), (Vec3{0, 0, 1}));
    EXPECT_EQ(calls, 1);
}

TEST_F(CurveTweenTest, ADelayedScaleWaitsForGameTime) {
    auto* scaler = engine::GameObject::Create("Pop")->AddComponent<TweenScale>();
    host.Step();
    bool done = false;
    scaler->DelayTween(0.5f, [&] { done = true; });
    // Twenty frames are 0.33 seconds, before the 0.5 second delay is over; fifteen more make 0.58,
    // just past it.
    host.Step(20);
    EXPECT_FALSE(scaler->IsTweening());
    host.Step(15);
    EXPECT_TRUE(scaler->IsTweening());
    FramesUntil(done, 60);
    EXPECT_EQ(scaler->transform()->localScale(), scaler->to);
}

TEST(TweenNumberTime, TheCountUpTakesTwoToFourSeconds) {
    struct Case {
        long long value;
        float seconds;
    };
    // The time is the value divided by 7000, held between 2 and 4 seconds. 21000 gives 3, 12000
    // would give 1.71 and is raised to 2, and 50000 would give 7.14 and is cut to 4.
    const Case cases[] = {{1, 2.0f}, {12000, 2.0f}, {14000, 2.0f}, {21000, 3.0f}, {28000, 4.0f}, {50000, 4.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(TweenNumber::GetTweenTime(c.value), c.seconds) << c.value;
}

TEST_F(CurveTweenTest, ANumberLabelCountsUpEachTimeItIsEnabled) {
    engine::Canvas* canvas = ReferenceCanvas("Screen");
    engine::Text* label = nullptr;
    {
        engine::BuildScope scope;
        auto* rect = UiBuilder::Rect("Score", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 100});
        label = rect->gameObject()->AddComponent<engine::Text>();
        // The label's own text is the target of the count, so it is set before TweenNumber is
        // added.
        label->SetText("12000");
        rect->gameObject()->AddComponent<TweenNumber>();
    }
    StepSeconds(1.0);
    // 12000 takes 2 seconds, so this is halfway. The bounds are wide, so the test does not depend
    // on an even pace.
    const int midway = std::stoi(label->text());
    EXPECT_GT(midway, 3000);
    EXPECT_LT(midway, 9000);
    StepSeconds(1.1);
    EXPECT_EQ(label->text(), "12000");

    // Switching off and on starts the count again from the text, which must therefore be back at
    // the full 12000 by now.
    label->gameObject()->SetActive(false);
    label->gameObject()->SetActive(true);
    host.Step(2);
    EXPECT_LT(std::stoi(label->text()), 12000);
}

TEST_F(CurveTweenTest, LabelsThatHoldNoPositiveNumberStayAsTheyAre) {
    engine::Canvas* canvas = ReferenceCanvas("Screen");
    // The whole text must be a number above zero: 12x begins with digits but is left alone too.
    for (const char* shown : {"0", "-5", "abc", "12x", ""}) {
        engine::Text* label = nullptr;
        {
            engine::BuildScope scope;
            auto* rect = UiBuilder::Rect("Score", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 100});
            label = rect->gameObject()->AddComponent<engine::Text>();
            label->SetText(shown);
            rect->gameObject()->AddComponent<TweenNumber>();
        }
        // Half a second is well inside the shortest count-up of 2 seconds, so a count that had
        // started would still show a different text.
        StepSeconds(0.5);
        EXPECT_EQ(label->text(), shown);
    }
}

TEST_F(CurveTweenTest, TheFullScreenFadeGoesFromBlackToClearInThreeSeconds) {
    engine::Canvas* canvas = ReferenceCanvas("Screen");
    engine::Image* image = nullptr;
    {
        engine::BuildScope scope;
        auto* rect = UiBuilder::Stretch("Fade", canvas->transform());
        image = rect->gameObject()->AddComponent<engine::Image>();
        // White first, so that black below can only come from the fade, which sets it before any
        // frame runs.
        image->SetColor(engine::Color::white());
        rect->gameObject()->AddComponent<TweenImageAlpha>();
    }
    EXPECT_EQ(image->color(), engine::Color::black());
    StepSeconds(1.5);
    EXPECT_NEAR(image->alpha(), 0.5f, 0.05f);
    // This makes 3.1 seconds in all, just past the end of the fade.
    StepSeconds(1.6);
    EXPECT_FLOAT_EQ(image->alpha(), 0.0f);
}

}  // namespace
