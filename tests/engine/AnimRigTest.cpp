// The rig runtime: loading rig files, setting animations on track 0, evaluating part transforms.
#include <gtest/gtest.h>

#include <cmath>

#include "RenderTestSupport.h"
#include "engine/anim/RigDefinition.h"
#include "engine/anim/RigInstance.h"

namespace engine {
namespace {

using testing_support::AnimData;

// Takes a rig from its JSON text to drawn poses. The fixture loads the sample bird afresh for each
// test, and a RigInstance built on it plays one animation at a time on track 0. Update moves the
// figure's clock and appends the events it passes to the caller's list; Evaluate then gives the
// drawable parts in draw order. Part finds one pose in that list by name, null if it is absent,
// and its pointer is good only while that list stays alive and unchanged.
const RigPartPose* Part(const std::vector<RigPartPose>& poses, const std::string& name) {
    for (const auto& p : poses) {
        if (*p.name == name) return &p;
    }
    return nullptr;
}

class RigTest : public ::testing::Test {
protected:
    // A failed load leaves this null, so each test asserts it before touching the rig.
    std::shared_ptr<RigDefinition> rig = RigDefinition::Load(AnimData("sample_bird.json"));
};

TEST_F(RigTest, LoadsPartsParentsFirst) {
    ASSERT_TRUE(rig);
    EXPECT_EQ(rig->name, "SampleBird");
    ASSERT_EQ(rig->parts.size(), 4u);
    // With each parent's index below its own, one forward pass finds every parent already placed.
    // Part 0 can pass only with a negative parent, the mark of a root.
    for (size_t i = 0; i < rig->parts.size(); ++i) EXPECT_LT(rig->parts[i].parent, static_cast<int>(i));
    EXPECT_EQ(rig->parts[static_cast<size_t>(rig->PartIndex("wing"))].parent, rig->PartIndex("body"));
    EXPECT_TRUE(rig->Find("Idle"));
    EXPECT_FLOAT_EQ(rig->Find("Idle")->duration, 1.0f);
    EXPECT_FALSE(rig->Find("Fly_Down")->loop);
}

TEST_F(RigTest, RestPoseChainsParentTransforms) {
    ASSERT_TRUE(rig);
    RigInstance figure(rig);
    const auto& drawn = figure.Evaluate();
    ASSERT_EQ(drawn.size(), 3u);  // the tail is a bare bone
    EXPECT_EQ(*drawn[0].name, "body");
    EXPECT_EQ(*drawn[1].name, "wing");
    EXPECT_EQ(*drawn[2].name, "eye");
    // The body at (1, 2), turned 90° and doubled: the wing's (0.5, 0) lands 1 unit above it.
    const RigPartPose* wing = Part(drawn, "wing");
    EXPECT_NEAR(wing->position.x, 1.0f, 1e-5f);
    EXPECT_NEAR(wing->position.y, 3.0f, 1e-5f);
    // Turn and scale are the body's own 90° and 2, handed down: at rest the wing adds neither.
    EXPECT_NEAR(wing->rotation, 90.0f, 1e-4f);
    EXPECT_NEAR(wing->scale.x, 2.0f, 1e-5f);
    EXPECT_NEAR(wing->scale.y, 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(wing->pivot.x, 0.1f);
    const RigPartPose* eye = Part(drawn, "eye");
    // The tolerance is finer than one step of a colour byte (1/255 is about 0.004), so 127 or 129
    // would fail.
    EXPECT_NEAR(eye->color.a, 128 / 255.0f, 1e-3f);
    EXPECT_EQ(*eye->sprite, "Test/Eye");
}

TEST_F(RigTest, AnimationsOnTrackZeroMoveThePartsAndFireEvents) {
    ASSERT_TRUE(rig);
    RigInstance figure(rig);
    EXPECT_EQ(figure.CurrentAnimationName(), "");
    EXPECT_TRUE(figure.HasAnimation("Idle"));
    EXPECT_FALSE(figure.HasAnimation("Dance"));
    ASSERT_TRUE(figure.SetAnimation(0, "Idle", true));
    EXPECT_EQ(figure.CurrentAnimationName(), "Idle");
    // Update adds to this list and does not clear it, so the counts below run over the whole test.
    // It holds pointers to the events, not copies.
    std::vector<const ClipEvent*> events;
    figure.Update(0.25f, &events);
    // The body's 90° plus the wing's own turn: 15° at 0.25 s and 30° at 0.5 s, a steady 60° per
    // second.
    EXPECT_NEAR(Part(figure.Evaluate(), "wing")->rotation, 90.0f + 15.0f, 1e-3f);
    figure.Update(0.25f, &events);
    EXPECT_NEAR(Part(figure.Evaluate(), "wing")->rotation, 120.0f, 1e-3f);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->name, "Flap");
    EXPECT_EQ(events[0]->stringParameter, "up");
    // The clock now reads 0.25 + 0.25 + 0.35 = 0.85 s, still inside the first round of one second.
    figure.Update(0.35f, &events);
    EXPECT_EQ(*Part(figure.Evaluate(), "eye")->sprite, "Test/EyeShut");
    // Looping: round and round, an event per round.
    figure.Update(1.0f, &events);
    // From 0.85 to 1.85 s the clock crosses the end of the round and passes Flap at most once
    // more, which makes two.
    EXPECT_EQ(events.size(), 2u);
    EXPECT_FALSE(figure.IsComplete());
}

TEST_F(RigTest, OnceAnimationsStopAtTheirEndAndTimeScaleSpeedsThem) {
    ASSERT_TRUE(rig);
    RigInstance figure(rig);
    ASSERT_TRUE(figure.SetAnimation(0, "Fly_Down", false));
    figure.SetTimeScale(2.0f);
    EXPECT_FLOAT_EQ(figure.TimeScale(), 2.0f);
    std::vector<const ClipEvent*> events;
    // At double speed 0.125 s counts as 0.25 s of the animation.
    figure.Update(0.125f, &events);
    const RigPartPose* body = Part(figure.Evaluate(), "body");
    // Both values start from the rest pose: y 2 less half of the full drop of 1, and scale 2 times
    // 0.75. The pointer is read before the figure is evaluated again.
    EXPECT_NEAR(body->position.y, 2.0f - 0.5f, 1e-4f);  // half-way on a smooth curve
    EXPECT_NEAR(body->scale.x, 2.0f * 0.75f, 1e-4f);
    // A step far past the end still fires the last event, once, and the figure then holds its
    // final pose with y at 1.
    figure.Update(10.0f, &events);
    EXPECT_TRUE(figure.IsComplete());
    EXPECT_NEAR(Part(figure.Evaluate(), "body")->position.y, 1.0f, 1e-4f);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->name, "Landed");
    // The eye now draws first and is invisible.
    const auto& drawn = figure.Evaluate();
    // A part with alpha 0 keeps its place in the list, unlike a bare bone, which has no entry at
    // all.
    EXPECT_EQ(*drawn[0].name, "eye");
    EXPECT_FLOAT_EQ(drawn[0].color.a, 0.0f);
}

TEST_F(RigTest, APausedFigureKeepsItsPoseAndResumesWhereItStopped) {
    ASSERT_TRUE(rig);
    RigInstance figure(rig);
    ASSERT_TRUE(figure.SetAnimation(0, "Idle", true));
    figure.Update(0.25f);
    EXPECT_NEAR(Part(figure.Evaluate(), "wing")->rotation, 105.0f, 1e-3f);
    // Scale 0 turns the next second into no time at all: the clock stays at 0.25 s, and the 0.25 s
    // after resuming bring it to 0.5 s and 120°.
    figure.SetTimeScale(0.0f);
    figure.Update(1.0f);
    EXPECT_NEAR(Part(figure.Evaluate(), "wing")->rotation, 105.0f, 1e-3f);
    figure.SetTimeScale(1.0f);
    figure.Update(0.25f);
    EXPECT_NEAR(Part(figure.Evaluate(), "wing")->rotation, 120.0f, 1e-3f);
    // A full round later the clock reads the same local time: the same pose.
    figure.Update(1.0f);
    EXPECT_NEAR(Part(figure.Evaluate(), "wing")->rotation, 120.0f, 1e-3f);
}

TEST_F(RigTest, AnotherAnimationAtTheSameTimeShowsItsOwnPose) {
    ASSERT_TRUE(rig);
    RigInstance figure(rig);
    ASSERT_TRUE(figure.SetAnimation(0, "Idle", true));
    EXPECT_NEAR(Part(figure.Evaluate(), "eye")->color.a, 128 / 255.0f, 1e-3f);
    // Update is not called in this test, so both animations stand at time 0. A pose remembered by
    // time alone would still show Idle here.
    ASSERT_TRUE(figure.SetAnimation(0, "Fly_Down", false));
    const auto& drawn = figure.Evaluate();
    EXPECT_EQ(*drawn[0].name, "eye");
    EXPECT_FLOAT_EQ(drawn[0].color.a, 0.0f);
    ASSERT_TRUE(figure.SetAnimation(0, "Idle", true));
    // The draw order set by Fly_Down must not outlive it.
    EXPECT_EQ(*figure.Evaluate()[0].name, "body");
}

TEST_F(RigTest, UnknownAnimationsAndOtherTracksLeaveTheCurrentOne) {
    ASSERT_TRUE(rig);
    RigInstance figure(rig);
    ASSERT_TRUE(figure.SetAnimation(0, "Idle", true));
    EXPECT_FALSE(figure.SetAnimation(0, "Dance", true));
    // Fly_Down exists, so it is the track number that is refused here.
    EXPECT_FALSE(figure.SetAnimation(1, "Fly_Down", false));
    EXPECT_EQ(figure.CurrentAnimationName(), "Idle");
    // A figure without a rig is allowed: it plays nothing and draws nothing.
    RigInstance nothing(nullptr);
    EXPECT_FALSE(nothing.SetAnimation(0, "Idle", true));
    EXPECT_TRUE(nothing.Evaluate().empty());
}

TEST(RigDefinition, RefusesBrokenFilesAndRepairsBrokenParts) {
    // Empty text, text that is no JSON, a top level that is no object, no parts, and a single part
    // without a name, which leaves nothing to build a rig from.
    const char* refused[] = {
        "",
        "not json",
        "[]",
        "{\"parts\": []}",
        "{\"parts\": [{\"sprite\": \"x\"}]}",
    };
    for (const char* text : refused) EXPECT_FALSE(RigDefinition::Parse(text, "test")) << text;
    EXPECT_FALSE(RigDefinition::Load("/no/such/rig.json"));

    // A parent cycle and an unknown parent are hung on the root; wrong types take defaults.
    const auto rig = RigDefinition::Parse(R"({
        "parts": [
            {"name": "a", "parent": "b", "position": "left"},
            {"name": "b", "parent": "a", "scale": [1]},
            {"name": "c", "parent": "ghost", "rotation": 45},
            {"name": "a"}
        ],
        "animations": {"Spin": {"tracks": {"c": {"rotation": [{"time": 1, "value": 90}, {"time": 0, "value": 0}]},
                                           "ghost": {"rotation": []}},
                                "events": [{"time": 2}]}}
    })", "test");
    ASSERT_TRUE(rig);
    // Four entries make three parts: the second "a" is dropped, so a name leads to one index.
    ASSERT_EQ(rig->parts.size(), 3u);
    // Parts "a" and "b" name each other as parent, and no order could put both parents first until
    // that cycle is cut.
    for (size_t i = 0; i < rig->parts.size(); ++i) EXPECT_LT(rig->parts[i].parent, static_cast<int>(i));
    EXPECT_EQ(rig->parts[static_cast<size_t>(rig->PartIndex("c"))].parent, -1);
    EXPECT_FLOAT_EQ(rig->parts[static_cast<size_t>(rig->PartIndex("a"))].position.x, 0.0f);
    EXPECT_FLOAT_EQ(rig->parts[static_cast<size_t>(rig->PartIndex("b"))].scale.x, 1.0f);
    const RigAnimation* spin = rig->Find("Spin");
    // The track for the unknown part "ghost" does not cost the animation its other tracks.
    ASSERT_TRUE(spin);
    // The length comes from the latest key, at 1 s. Had the dropped event at 2 s counted, it would
    // be 2.
    EXPECT_FLOAT_EQ(spin->duration, 1.0f);  // keys sorted; the nameless event is dropped
    EXPECT_TRUE(spin->events.empty());
}

}  // namespace
}  // namespace engine
