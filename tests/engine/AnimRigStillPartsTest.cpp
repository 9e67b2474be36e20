// A figure works out again only the parts that its animation moves, or whose parent moved; every part must come
// out as a figure evaluated once at that time has it, across frames and across a change of animation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/RigDefinition.h"
#include "engine/anim/RigInstance.h"

namespace {

// arm swings under a still root; hand follows the arm with no track of its own; foot stays with the root.
// "Kick" moves the foot instead and shows the hand in another picture.
constexpr const char* kRig = R"({
  "name": "Parts",
  "pixelsPerUnit": 100,
  "parts": [
    { "name": "root" },
    { "name": "arm", "parent": "root", "sprite": "Test/Body", "position": [0.5, 0.2], "order": 1 },
    { "name": "hand", "parent": "arm", "sprite": "Test/Eye", "position": [0.3, 0.0], "order": 2 },
    { "name": "foot", "parent": "root", "sprite": "Test/Wing", "position": [-0.2, -0.4], "order": 0 }
  ],
  "animations": {
    "Swing": {
      "duration": 2.0,
      "tracks": { "arm": { "rotation": [ { "time": 0, "value": 0 }, { "time": 2, "value": 40 } ] } }
    },
    "Kick": {
      "duration": 1.0,
      "tracks": {
        "foot": { "position": [ { "time": 0, "value": [0, 0] }, { "time": 1, "value": [0.5, 0.1] } ] },
        "hand": { "sprite": [ { "time": 0, "value": "Test/EyeShut" } ] }
      }
    }
  }
})";

void ExpectSamePoses(const std::vector<engine::RigPartPose>& got, const std::vector<engine::RigPartPose>& want,
                     const std::string& when) {
    ASSERT_EQ(got.size(), want.size()) << when;
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(when + ", part " + *want[i].name);
        EXPECT_EQ(got[i].part, want[i].part);
        EXPECT_EQ(*got[i].sprite, *want[i].sprite);
        EXPECT_EQ(got[i].position, want[i].position);
        EXPECT_EQ(got[i].rotation, want[i].rotation);
        EXPECT_EQ(got[i].scale, want[i].scale);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(got[i].matrix[k], want[i].matrix[k]);
    }
}

TEST(AnimRigStillParts, EveryPartIsAsAFigureEvaluatedOnceAtThatTime) {
    const auto rig = engine::RigDefinition::Parse(kRig, "Parts");
    ASSERT_NE(rig, nullptr);
    engine::RigInstance playing(rig);
    ASSERT_TRUE(playing.SetAnimation(0, "Swing", true));
    struct Step {
        const char* animation;  // switched to before stepping, or null
        float seconds;
    };
    const Step steps[] = {{nullptr, 0.0f}, {nullptr, 0.1f}, {nullptr, 0.5f}, {nullptr, 1.7f},
                          {"Kick", 0.0f},  {nullptr, 0.3f}, {nullptr, 0.3f}, {"Swing", 0.2f}};
    std::string animation = "Swing";
    float time = 0.0f;
    for (const Step& step : steps) {
        if (step.animation != nullptr) {
            ASSERT_TRUE(playing.SetAnimation(0, step.animation, true));
            animation = step.animation;
            time = 0.0f;
        }
        playing.Update(step.seconds);
        time += step.seconds;
        engine::RigInstance once(rig);
        ASSERT_TRUE(once.SetAnimation(0, animation, true));
        once.Update(time);
        const std::string when = animation + " at " + std::to_string(time);
        ExpectSamePoses(playing.Evaluate(), once.Evaluate(), when);
        ExpectSamePoses(playing.AllParts(), once.AllParts(), when + " (all parts)");
    }
}

}  // namespace
