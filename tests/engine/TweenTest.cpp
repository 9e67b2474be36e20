// Easing curves and the tween manager: timing, delays, cancellation, bezier paths, loops, failures.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/tween/Easing.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Checks the easing curves by direct calls and the tween manager by simulated frames, with no real
// clock involved. Each manager test starts tweens whose callbacks write into local variables,
// steps time through TweenManager::Update, then compares those variables with what the elapsed
// frames should have produced. Update takes two time steps, scaled and real, and a tween follows
// the scaled one unless it is marked Unscaled. Frame counts are chosen around n/60 s, so a changed
// duration or delay needs its counts worked out again.
constexpr float kFrame = 1.0f / 60.0f;

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The cast from index to Ease relies on the enumerators running without gaps from 0 to kCount
    // - 1.
    for (int i = 0; i < Easing::kCount; ++i) {
        const Ease ease = static_cast<Ease>(i);
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f) << Easing::Name(ease);
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f) << Easing::Name(ease);
        // Times outside 0 to 1 are clamped before the curve applies: -3 gives the start value and
        // 7 the end value.
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, -3.0f), 0.0f) << Easing::Name(ease);
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 7.0f), 1.0f) << Easing::Name(ease);
        Ease parsed = Ease::Linear;
        EXPECT_TRUE(Easing::Parse(Easing::Name(ease), parsed));
        EXPECT_EQ(parsed, ease);
    }
    // A failed Parse must leave the output argument as it was, so a caller can preset a fallback.
    Ease unchanged = Ease::QuadIn;
    EXPECT_FALSE(Easing::Parse("wobble", unchanged));
    EXPECT_EQ(unchanged, Ease::QuadIn);
    // The all lower-case spelling is accepted too.
    EXPECT_TRUE(Easing::Parse("backout", unchanged));
    EXPECT_EQ(unchanged, Ease::BackOut);
}

TEST(Easing, CurvesHaveTheirShape) {
    // The expected values follow from the powers: QuadOut at 0.5 is 1 - 0.5 * 0.5 = 0.75, and
    // QuintIn is 0.5 to the fifth, 0.03125.
    struct Case {
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::QuadIn, 0.5f, 0.25f},
        {Ease::QuadOut, 0.5f, 0.75f},
        {Ease::CubicIn, 0.5f, 0.125f},
        {Ease::QuadInOut, 0.5f, 0.5f},
        {Ease::SineInOut, 0.5f, 0.5f},
        {Ease::QuintIn, 0.5f, 0.03125f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-4f) << Easing::Name(c.ease);
    // Back curves swing past their end; the overshoot scales the swing.
    float peak = 0.0f, halfPeak = 0.0f;
    for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
        peak = std::max(peak, Easing::Evaluate(Ease::BackOut, t));
        halfPeak = std::max(halfPeak, Easing::Evaluate(Ease::BackOut, t, 0.5f));
    }
    EXPECT_GT(peak, 1.05f);
    EXPECT_GT(halfPeak, 1.0f);
    EXPECT_LT(halfPeak, peak);
    // BackIn swings the other way: it dips below zero before it rises.
    EXPECT_LT(Easing::Evaluate(Ease::BackIn, 0.2f), 0.0f);
    float springPeak = 0.0f;
    for (float t = 0.0f; t < 1.0f; t += 0.01f) springPeak = std::max(springPeak, Easing::Evaluate(Ease::Spring, t));
    EXPECT_GT(springPeak, 1.0f);
}

// gtest builds a new fixture for each test, so no tween carries over. The manager gets only the
// address of owner, as a key for grouping tweens; its value is never used.
class TweenTest : public ::testing::Test {
protected:
    TweenManager tweens;
    int owner = 0;
    /// Frames of 1/60 s with the given time scale.
    void Run(int frames, float timeScale = 1.0f) {
        // Only the first step is scaled. With a time scale of 0 the real clock still advances 1/60
        // s per frame.
        for (int i = 0; i < frames; ++i) tweens.Update(kFrame * timeScale, kFrame);
    }
};

TEST_F(TweenTest, AtTimeScaleZeroRealTimeTweensFinishOnTimeAndScaledOnesStandStill) {
    float realValue = -1.0f, scaledValue = -1.0f;
    bool realDone = false, scaledDone = false;
    tweens.Value(&owner, 0.0f, 10.0f, 0.5f, [&](float v) { realValue = v; })
        .Unscaled()
        .OnComplete([&] { realDone = true; });
    tweens.Value(&owner, 0.0f, 10.0f, 0.5f, [&](float v) { scaledValue = v; }).OnComplete([&] { scaledDone = true; });
    // 29 frames are 0.483 s of 0.5 s, so the real-time value stands near 9.67 and one more frame
    // must finish it.
    Run(29, 0.0f);
    EXPECT_FALSE(realDone);
    EXPECT_GT(realValue, 9.0f);
    Run(1, 0.0f);
    EXPECT_TRUE(realDone);
    EXPECT_FLOAT_EQ(realValue, 10.0f);
    EXPECT_FALSE(scaledDone);
    // The value is 0 and not the initial -1: the setter ran with the start value although the
    // scaled clock stood still.
    EXPECT_FLOAT_EQ(scaledValue, 0.0f);
    Run(600, 0.0f);
    EXPECT_FALSE(scaledDone);
    // The frozen frames counted for nothing, so the scaled tween still needs its full 30 frames.
    Run(30, 1.0f);
    EXPECT_TRUE(scaledDone);
}

TEST_F(TweenTest, ADelayedTweenLeavesTheStartValueToTheCallerUntilTheDelayEnds) {
    Vec2 position{123.0f, 456.0f};  // where the caller put the object
    int updates = 0;
    tweens.Value(&owner, Vec2{0.0f, 0.0f}, Vec2{10.0f, 20.0f}, 1.0f, [&](Vec2 v) {
            position = v;
            ++updates;
        })
        .Delay(0.5f);
    Run(29);
    EXPECT_EQ(updates, 0);
    EXPECT_FLOAT_EQ(position.x, 123.0f);
    // Frame 31 is at 0.517 s, about 0.017 s past the delay, so x is near 0.17. The jump from 123
    // shows the setter has taken over.
    Run(2);
    EXPECT_GT(updates, 0);
    EXPECT_LT(position.x, 1.0f);
    Run(60);
    EXPECT_FLOAT_EQ(position.x, 10.0f);
    EXPECT_FLOAT_EQ(position.y, 20.0f);
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, CancelByIdAndByOwnerNeverRunTheCompletion) {
    int other = 0;
    int completions = 0;
    // A null setter is allowed; such a tween only keeps time and reports completion.
    const TweenId single = tweens.Value(&owner, 0.0f, 1.0f, 0.2f, nullptr).OnComplete([&] { ++completions; });
    tweens.Value(&other, 0.0f, 1.0f, 0.2f, nullptr).OnComplete([&] { ++completions; });
    tweens.Value(&other, Vec3{}, Vec3{1, 1, 1}, 0.3f, nullptr).OnComplete([&] { ++completions; });
    tweens.DelayedCall(&other, 0.1f, [&] { ++completions; });
    int kept = 0;
    tweens.DelayedCall(&owner, 0.1f, [&] { ++kept; });
    // Three frames are 0.05 s, short of the earliest deadline of 0.1 s, so everything is still
    // pending when it is cancelled.
    Run(3);
    EXPECT_TRUE(tweens.Cancel(single));
    EXPECT_FALSE(tweens.Cancel(single));
    // Delayed calls count as tweens of their owner: two values and one call make 3.
    EXPECT_EQ(tweens.CountOf(&other), 3);
    EXPECT_EQ(tweens.CancelAll(&other), 3);
    Run(60);
    EXPECT_EQ(completions, 0);
    // Cancelling by id took one tween only; the other entry of the same owner still fired.
    EXPECT_EQ(kept, 1);
}

TEST_F(TweenTest, ACallbackMayCancelItselfOrOthersMidUpdate) {
    int completions = 0;
    // Both ids are declared first because the callback captures them by reference and reads them
    // only when it runs, after they have been assigned.
    TweenId second = 0;
    TweenId self = 0;
    self = tweens.Value(&owner, 0.0f, 1.0f, 1.0f, [&](float v) {
                     if (v > 0.1f) {
                         tweens.Cancel(self);
                         tweens.Cancel(second);
                     }
                 })
               .OnComplete([&] { ++completions; });
    second = tweens.Value(&owner, 0.0f, 1.0f, 1.0f, nullptr).OnComplete([&] { ++completions; });
    // Two seconds is twice the duration, so a missing completion is due to the cancel and not to
    // lack of time.
    Run(120);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, BezierWithOvershootPassesBeyondItsEndAndSettlesOnIt) {
    // All control points lie on the x axis, so y stays 0 and any x above 10 can only come from an
    // eased time above 1.
    const BezierPath path{{0, 0, 0}, {3, 0, 0}, {7, 0, 0}, {10, 0, 0}};
    float furthest = 0.0f;
    Vec3 last{};
    bool done = false;
    tweens.Bezier(&owner, path, 1.0f, [&](Vec3 p) {
            furthest = std::max(furthest, p.x);
            last = p;
        })
        .Ease(Ease::BackOut)
        .Overshoot(0.5f)
        .OnComplete([&] { done = true; });
    // The 61st frame leaves room for rounding in the sum of 60 steps.
    Run(61);
    EXPECT_TRUE(done);
    EXPECT_GT(furthest, 10.2f);
    EXPECT_FLOAT_EQ(last.x, 10.0f);
    EXPECT_FLOAT_EQ(last.y, 0.0f);
}

TEST_F(TweenTest, ZeroLengthTweensCompleteOnTheNextUpdateWithTheirEndValue) {
    std::vector<std::string> order;
    float value = 0.0f;
    tweens.Value(&owner, 1.0f, 5.0f, 0.0f, [&](float v) {
            value = v;
            order.push_back("update");
        })
        .OnComplete([&] { order.push_back("complete"); });
    // A negative duration is treated like zero.
    tweens.Value(&owner, 1.0f, 5.0f, -2.0f, nullptr).OnComplete([&] { order.push_back("negative"); });
    tweens.Update(0.0f, 0.0f);  // even a frame that takes no time
    EXPECT_FLOAT_EQ(value, 5.0f);
    // The end value is delivered before the completion runs, and tweens finish in the order they
    // were started.
    EXPECT_EQ(order, (std::vector<std::string>{"update", "complete", "negative"}));
}

TEST_F(TweenTest, DelayedCallsFireOnceOnTheirOwnClock) {
    int scaled = 0, real = 0;
    tweens.DelayedCall(&owner, 0.5f, [&] { ++scaled; });
    tweens.DelayedCall(&owner, 0.5f, [&] { ++real; }).Unscaled();
    Run(60, 0.0f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    Run(60, 1.0f);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(real, 1);
}

TEST_F(TweenTest, TweensStartedInACallbackBeginOnTheNextUpdate) {
    std::vector<float> seen;
    tweens.DelayedCall(&owner, 0.0f, [&] {
        tweens.Value(&owner, 0.0f, 1.0f, 1.0f, [&](float v) { seen.push_back(v); });
    });
    // The call fires in this update, but the tween it starts must wait; otherwise it would advance
    // in the frame that created it.
    tweens.Update(kFrame, kFrame);
    EXPECT_TRUE(seen.empty());
    tweens.Update(kFrame, kFrame);
    ASSERT_EQ(seen.size(), 1u);
    // One frame of a one-second tween from 0 to 1 gives 1/60, which also shows that the default
    // easing is linear.
    EXPECT_NEAR(seen[0], kFrame, 1e-5f);
}

TEST_F(TweenTest, PingPongLoopsRunEveryOtherLegBackwards) {
    float value = -1.0f;
    bool done = false;
    // 300 units in 0.5 s is 10 per frame, so the tolerance of 11 below allows about one frame of
    // drift. The loop count is in legs: 2 means once there and once back.
    tweens.Value(&owner, 0.0f, 300.0f, 0.5f, [&](float v) { value = v; })
        .Loop(TweenLoop::PingPong, 2)
        .OnComplete([&] { done = true; });
    Run(30);
    EXPECT_NEAR(value, 300.0f, 11.0f);
    Run(15);
    EXPECT_NEAR(value, 150.0f, 11.0f);
    // Two legs take 60 frames and this makes 61. The last leg runs backwards, so the final value
    // is the start value.
    Run(16);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(value, 0.0f);

    int forever = 0;
    // Without a count the loop has no end. The setter runs once per frame, also in frames where
    // the loop wraps.
    tweens.Value(&owner, 0.0f, 1.0f, 0.1f, [&](float) { ++forever; }).Loop(TweenLoop::Restart);
    Run(600);
    EXPECT_EQ(forever, 600);
    EXPECT_EQ(tweens.Count(), 1u);
}

TEST_F(TweenTest, ThrowingCallbacksEndTheirTweenQuietly) {
    int after = 0;
    tweens.Value(&owner, 0.0f, 1.0f, 1.0f, [](float) { throw std::runtime_error("boom"); })
        .OnComplete([&] { ++after; });
    // Throwing an int checks that exceptions not derived from std::exception are caught as well.
    tweens.DelayedCall(&owner, 0.0f, [] { throw 42; });
    tweens.DelayedCall(&owner, 0.05f, [&] { ++after; });
    EXPECT_NO_THROW(Run(10));
    // The single count comes from the last call: a throw skips its own tween's completion but does
    // not stop the others.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, ATweenWhoseObjectIsGoneEndsSilently) {
    bool alive = true;
    int updates = 0, completions = 0;
    tweens.Value(&owner, Color{0, 0, 0, 0}, Color{1, 1, 1, 1}, 1.0f, [&](Color) { ++updates; })
        .While([&] { return alive; })
        .OnComplete([&] { ++completions; });
    Run(10);
    alive = false;
    Run(60);
    // Exactly 10 updates means the condition is tested before the setter, so a dead object is not
    // written to once more.
    EXPECT_EQ(updates, 10);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, HandlesOfFinishedTweensDoNothingAndIdsAreNotReused) {
    TweenHandle handle = tweens.Value(&owner, 0.0f, 1.0f, 0.01f, nullptr);
    const TweenId first = handle;
    // 0.01 s is less than one frame, so the tween is over and its handle is stale.
    Run(2);
    EXPECT_FALSE(tweens.IsRunning(first));
    handle.Delay(5.0f).OnComplete([] { FAIL(); });  // no effect on anything
    const TweenId second = tweens.Value(&owner, 0.0f, 1.0f, 1.0f, nullptr);
    EXPECT_NE(first, second);
    // A callback of the wrong kind is refused rather than stored.
    tweens.Value(&owner, 0.0f, 1.0f, 1.0f, nullptr).OnUpdate([](Vec2) { FAIL(); });
    // The tween's own type decides, so a callback that could take several kinds is not ambiguous.
    Vec3 last{};
    tweens.Value(&owner, Vec3{0, 0, 0}, Vec3{1, 2, 3}, 0.05f, nullptr).OnUpdate([&](Vec3 v) { last = v; });
    float number = 0.0f;
    // A float tween accepts a callback taking double, since the argument converts.
    tweens.Value(&owner, 0.0f, 4.0f, 0.05f, nullptr).OnUpdate([&](double v) { number = static_cast<float>(v); });
    Run(5);
    EXPECT_FLOAT_EQ(last.z, 3.0f);
    EXPECT_FLOAT_EQ(number, 4.0f);
}

}  // namespace
}  // namespace engine
