// Keyframe curves, clips with events and the simple clip player.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Curve.h"

namespace engine {
namespace {

// Checks the animation layers from the bottom up: a curve gives a value at a time, a clip samples
// its curves and sprite keys together and lists the events in a time span, and the player moves a
// clip's time on and passes those events out. The clip and player tests share one small clip, so
// their expected numbers all follow from its keys.
TEST(Curve, InterpolatesBetweenKeysAndHoldsOutsideThem) {
    const Curve linear = Curve::Linear(0.0f, 0.0f, 2.0f, 10.0f);
    struct Case {
        float t, v;
    } cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 2.5f}, {1.0f, 5.0f}, {2.0f, 10.0f}, {9.0f, 10.0f}};
    for (const auto& c : cases) EXPECT_NEAR(linear.Evaluate(c.t), c.v, 1e-4f) << c.t;
    EXPECT_FLOAT_EQ(Curve().Evaluate(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Curve::Constant(3.0f).Evaluate(100.0f), 3.0f);
    const Curve ease = Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
    // In constant mode a key's value holds until the next key's time and changes exactly on it, so
    // 0.99 still gives 1 and 1.0 gives 5.
    const Curve steps = Curve::FromPoints({{0.0f, 1.0f}, {1.0f, 5.0f}}, CurveMode::Constant);
    EXPECT_FLOAT_EQ(steps.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(steps.Evaluate(1.0f), 5.0f);
}

TEST(Curve, ValuesMayOvershootOne) {
    // A pop: up to 1.2 and back to 1, the way scale curves of the game are drawn.
    const Curve pop = Curve::FromPoints({{0.0f, 0.0f}, {0.7f, 1.2f}, {1.0f, 1.0f}}, CurveMode::Smooth);
    float peak = 0.0f;
    for (float t = 0.0f; t <= 1.0f; t += 0.01f) peak = std::max(peak, pop.Evaluate(t));
    EXPECT_GE(peak, 1.2f);
    EXPECT_FLOAT_EQ(pop.Evaluate(1.0f), 1.0f);
    // Explicit tangents are honoured: a steep start overshoots between two keys 0 and 1.
    const Curve steep({Keyframe{0, 0, 0, 4}, Keyframe{1, 1, 0, 0}});
    float top = 0.0f;
    for (float t = 0.0f; t <= 1.0f; t += 0.01f) top = std::max(top, steep.Evaluate(t));
    EXPECT_GT(top, 1.0f);
}

TEST(Curve, KeysAreSortedAndBadKeysDropped) {
    // A NaN time compares false with everything and has no place in a sorted list, so that key is
    // dropped and two remain.
    Curve curve({Keyframe{1, 10}, Keyframe{0, 0}, Keyframe{std::numeric_limits<float>::quiet_NaN(), 5}});
    ASSERT_EQ(curve.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(curve.StartTime(), 0.0f);
    // A key at a time already taken replaces the old one: the count stays 2 and the value becomes
    // 20.
    curve.AddKey({1, 20});
    EXPECT_EQ(curve.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 20.0f);
}

// A one-second clip that does not loop unless told to. Its sprite keys are given out of order on
// purpose, so sampling "closed" at 0.25 shows that they are sorted.
AnimationClip Bounce() {
    AnimationClip clip;
    clip.name = "Bounce";
    clip.Track("", AnimProperty::PositionY, Curve::Linear(0, 0, 1, 2))
        .Track("Body", AnimProperty::ScaleX, Curve::Linear(0, 1, 1, 1.5f))
        .Sprites("Body", {{0.5f, "open"}, {0.0f, "closed"}})
        .Event(0.0f, "Start")
        .Event(0.5f, "Middle")
        .Event(1.0f, "End");
    return clip;
}

std::vector<std::string> Names(const std::vector<const ClipEvent*>& events) {
    std::vector<std::string> names;
    for (const auto* e : events) names.push_back(e->name);
    return names;
}

TEST(AnimationClip, SamplesEveryTrackAtATime) {
    const AnimationClip clip = Bounce();
    EXPECT_FLOAT_EQ(clip.Length(), 1.0f);
    std::vector<SampledValue> values;
    std::vector<SampledSprite> sprites;
    // At 0.75 the height is 0.75 * 2 = 1.5, and the sprite is that of the last key at or before
    // this time, the one at 0.5.
    clip.Sample(0.75f, values, sprites);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(*values[0].path, "");
    EXPECT_FLOAT_EQ(values[0].value, 1.5f);
    EXPECT_EQ(values[1].property, AnimProperty::ScaleX);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(*sprites[0].sprite, "open");
    values.clear();
    sprites.clear();
    clip.Sample(0.25f, values, sprites);
    EXPECT_EQ(*sprites[0].sprite, "closed");
}

TEST(AnimationClip, EventsFireOncePerPassIncludingLoops) {
    AnimationClip clip = Bounce();
    std::vector<const ClipEvent*> out;
    // The flag says whether the start of the span counts. A first pass needs true, or the event at
    // 0 would be lost.
    clip.EventsBetween(0.0f, 0.4f, true, out);
    EXPECT_EQ(Names(out), (std::vector<std::string>{"Start"}));
    out.clear();
    // With false the start is left out and the end is included, so spans laid end to end fire an
    // event on their border once.
    clip.EventsBetween(0.4f, 1.0f, false, out);
    EXPECT_EQ(Names(out), (std::vector<std::string>{"Middle", "End"}));
    out.clear();
    clip.EventsBetween(1.0f, 3.0f, false, out);  // a clip that does not loop has nothing more
    EXPECT_TRUE(out.empty());
    clip.loop = true;
    out.clear();
    // At each seam the clip's end comes before its new start: End and Start at 1, Middle at 1.5,
    // End and Start at 2, Middle at 2.5.
    clip.EventsBetween(0.9f, 2.6f, false, out);
    EXPECT_EQ(Names(out), (std::vector<std::string>{"End", "Start", "Middle", "End", "Start", "Middle"}));
    EXPECT_FLOAT_EQ(clip.LocalTime(2.25f), 0.25f);
}

TEST(ClipPlayer, PlaysNamedClipsToTheirEnd) {
    ClipPlayer player;
    auto dropping = std::make_shared<AnimationClip>(Bounce());
    dropping->name = "Dropping";
    auto landing = std::make_shared<AnimationClip>(Bounce());
    landing->name = "Landing";
    landing->SetLength(0.5f);
    player.AddClip(dropping);
    player.AddClip(landing);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.Play("Flying"));
    ASSERT_TRUE(player.Play("Dropping"));
    EXPECT_TRUE(player.IsPlaying("Dropping"));
    std::vector<const ClipEvent*> events;
    for (int i = 0; i < 30; ++i) player.Update(1.0f / 60.0f, &events);
    EXPECT_TRUE(player.IsPlaying());
    // Sixty frames make the full second; the one extra absorbs rounding in the summed frame times.
    for (int i = 0; i < 31; ++i) player.Update(1.0f / 60.0f, &events);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(Names(events), (std::vector<std::string>{"Start", "Middle", "End"}));
    EXPECT_EQ(player.LastClip(), dropping.get());
    EXPECT_FLOAT_EQ(player.Time(), 1.0f);
    ASSERT_TRUE(player.Play("Landing"));
    // A step far past the end stops the clip at its own length, here cut to 0.5, and does not run
    // the time on to 2.
    player.Update(2.0f);
    EXPECT_FALSE(player.IsPlaying("Landing"));
    EXPECT_FLOAT_EQ(player.Time(), 0.5f);
    EXPECT_TRUE(player.Play());  // the first clip added is the default
    EXPECT_TRUE(player.IsPlaying("Dropping"));
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace engine
