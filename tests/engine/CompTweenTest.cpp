// Tweens bound to scene objects: time scale, delays, cancelling, destroyed objects, bezier overshoot, delayed
// calls.
#include <gtest/gtest.h>

#include "CompTestSupport.h"
#include "engine/components/Tween.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Host.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using engine::Tween;
using engine::Vec3;

// Members are initialised in order, so the host is there before the object is created.
class CompTween : public ::testing::Test {
protected:
    engine::testing::Host host;
    engine::GameObject* go = engine::GameObject::Create("Bird");
};

// Both tweens are alike but for Unscaled(), so the time source alone explains why one ends and the
// other never leaves 0.
TEST_F(CompTween, AtTimeScaleZeroARealTimeTweenCompletesAndAScaledOneStandsStill) {
    engine::GameObject* other = engine::GameObject::Create("Other");
    engine::Time::SetTimeScale(0.0f);
    bool realDone = false, scaledDone = false;
    Tween::Move(go, {6, 0, 0}, 0.5f).Unscaled().OnComplete([&] { realDone = true; });
    Tween::Move(other, {6, 0, 0}, 0.5f).OnComplete([&] { scaledDone = true; });
    host.Step(15);  // 0.25 s
    // 15 of the 30 frames that 0.5 s takes: half of the way to 6.
    EXPECT_NEAR(go->transform()->position().x, 3.0f, 0.01f);
    host.Step(15);
    EXPECT_TRUE(realDone);
    EXPECT_EQ(go->transform()->position().x, 6.0f);
    EXPECT_FALSE(scaledDone);
    EXPECT_EQ(other->transform()->position().x, 0.0f);
    // A tween held by the time scale is still registered, not dropped.
    EXPECT_TRUE(Tween::IsTweening(other));
}

// The start position must be read when the delay ends, not when the tween is made.
TEST_F(CompTween, ADelayedStartKeepsTheObjectWhereTheCallerPutIt) {
    go->transform()->SetPosition(Vec3{1, 1, 0});
    Tween::Move(go, {5, 1, 0}, 0.5f).Delay(0.5f);
    host.Step(10);
    // Moved by the game during the delay: the tween starts from there.
    go->transform()->SetPosition(Vec3{2, 1, 0});
    host.Step(18);  // 28 frames: still within the 30 of the delay
    EXPECT_EQ(go->transform()->position().x, 2.0f);
    host.Step(17);  // 15 frames into the move: half way from where it was
    // From x = 2 to 5 the half way point is 3.5. A start captured at the call, x = 1, would give 3
    // instead.
    EXPECT_NEAR(go->transform()->position().x, 3.5f, 0.01f);
    host.Step(20);
    EXPECT_EQ(go->transform()->position().x, 5.0f);
}

// Covers cancelling by id and by object, for tweens and delayed calls alike, since both hand out
// ids that Tween understands.
TEST_F(CompTween, CancelledTweensRunNoCompletion) {
    int completions = 0;
    const int byId = Tween::Scale(go, {2, 2, 1}, 0.2f).OnComplete([&] { ++completions; });
    Tween::Rotate(go, 90.0f, 0.2f).OnComplete([&] { ++completions; });
    const int call = Tween::DelayedCall(go, 0.1f, [&] { ++completions; });
    // Three frames are 0.05 s, so even the shortest of the three, the call due at 0.1 s, is still
    // pending when the cancelling starts.
    host.Step(3);
    EXPECT_TRUE(Tween::Cancel(byId));
    // The id is spent after the first cancel, so a second one reports that nothing was found.
    EXPECT_FALSE(Tween::Cancel(byId));
    EXPECT_TRUE(Tween::IsTweening(call));
    EXPECT_EQ(Tween::CancelAll(go), 2);  // the rotation and the delayed call
    host.Step(30);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Tween::IsTweening(go));
    // Cancelling leaves the rotation where it had got to and does not jump to the target.
    EXPECT_LT(go->transform()->localRotation(), 90.0f);
}

// The 40 frames after the destroy run well past both ends, 0.3 s and 0.2 s, so a completion that
// survived its object would show. The final count proves that the entries are removed too, not
// just muted.
TEST_F(CompTween, ATweenOnADestroyedObjectEndsSilently) {
    int completions = 0, updates = 0;
    Tween::Move(go, {5, 0, 0}, 0.3f).OnUpdate([&](float) { ++updates; }).OnComplete([&] { ++completions; });
    Tween::DelayedCall(go, 0.2f, [&] { ++completions; });
    host.Step(5);
    const int before = updates;
    engine::Object::Destroy(go);
    host.Step(40);
    EXPECT_EQ(completions, 0);
    EXPECT_LE(updates, before + 1);  // the frame of the destroy may still update
    EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(CompTween, ABezierWithOvershootPassesItsEndAndSettlesOnIt) {
    // An arc that arrives at its end heading down: overshooting carries it below the end, then back.
    const Vec3 start{0, 0, 0}, c1{0, 2, 0}, c2{4, 2, 0}, end{4, 0, 0};
    // With these points y = 6t(1 - t), which is negative only once t passes 1: at t = 1.1 it is
    // -0.66. If t were clamped to 1, the lowest y would stay at 0.
    Tween::Bezier(go, start, c1, c2, end, 0.5f).Ease(engine::Ease::BackOut).Overshoot(2.0f);
    float lowest = 0.0f;
    for (int i = 0; i < 40; ++i) {
        host.Step();
        lowest = std::min(lowest, go->transform()->position().y);
    }
    EXPECT_LT(lowest, -0.1f);
    // Compared exactly, so the last frame must land on the end itself and not on a value near it.
    EXPECT_EQ(go->transform()->position(), end);
}

// Alpha is tried on an image, a canvas group and a game object, where it has to reach the object's
// sprite renderer. The value tween has no owner and reports through its callback alone.
TEST_F(CompTween, AlphaAndValueTweensReachTheirTargets) {
    engine::Canvas* canvas = comp_test::MakeCanvas();
    engine::Image* image = comp_test::MakeImage("Fade", canvas->transform(), {100, 100}, {10, 10});
    auto* group = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    Tween::Alpha(image, 0.0f, 0.1f);
    Tween::Alpha(group, 0.25f, 0.1f);
    Tween::Alpha(go, 0.5f, 0.1f);
    std::vector<engine::Vec2> seen;
    Tween::Value(nullptr, engine::Vec2{0, 0}, engine::Vec2{1, 2}, 0.1f, [&](engine::Vec2 v) { seen.push_back(v); });
    host.Step(10);
    EXPECT_EQ(image->alpha(), 0.0f);
    EXPECT_EQ(group->alpha(), 0.25f);
    EXPECT_EQ(sprite->alpha(), 0.5f);
    ASSERT_FALSE(seen.empty());
    // The callback must also get the exact end value, not just the steps before it.
    EXPECT_EQ(seen.back(), (engine::Vec2{1, 2}));
}

// The last argument of DelayedCall picks real time. The scaled call is held back, not lost: it
// runs once the time scale is 1 again, and the real one does not repeat.
TEST_F(CompTween, ADelayedCallRunsOnceOnScaledOrRealTime) {
    int scaled = 0, real = 0;
    engine::Time::SetTimeScale(0.0f);
    Tween::DelayedCall(go, 0.1f, [&] { ++scaled; });
    Tween::DelayedCall(go, 0.1f, [&] { ++real; }, true);
    host.Step(20);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    engine::Time::SetTimeScale(1.0f);
    host.Step(20);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(real, 1);
}

}  // namespace
