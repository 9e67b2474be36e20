// A figure works out again only the parts that its animation moves, or whose parent moved; every part must come
// out as a figure evaluated once at that time has it, across frames and across a change of animation.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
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


// A figure keeps its place in every keyed property and reads keys that never change once; a hidden part that
// carries nothing is not placed at all. Played forwards a frame at a time, across loops, backwards (a new
// time scale cannot do that, but a new animation starts again) and by big leaps, every part that shows or
// carries another must still come out as a figure evaluated once at that time has it.
constexpr const char* kKeyedRig = R"({
  "name": "Keyed",
  "pixelsPerUnit": 100,
  "parts": [
    { "name": "root", "sprite": "Test/Body" },
    { "name": "bone", "parent": "root", "position": [0.2, 0.0] },
    { "name": "tip", "parent": "bone", "sprite": "Test/Eye", "position": [0.3, 0.1], "order": 2 },
    { "name": "blink", "parent": "root", "sprite": "Test/Eye", "order": 1 },
    { "name": "ghost", "parent": "root", "position": [0.1, 0.1] },
    { "name": "badge", "parent": "root", "sprite": "Test/Wing", "position": [-0.3, 0.2] }
  ],
  "animations": {
    "Busy": {
      "duration": 1.2,
      "tracks": {
        "root": { "position": [ { "time": 0, "value": [0, 0] }, { "time": 0.2, "value": [0.1, 0] },
                                { "time": 0.2, "value": [0.2, 0.1] }, { "time": 0.5, "value": [0, 0.3], "curve": "smooth" },
                                { "time": 0.8, "value": [-0.2, 0.1], "curve": "step" }, { "time": 1.0, "value": [0, 0] } ] },
        "bone": { "rotation": [ { "time": 0.1, "value": 0 }, { "time": 0.4, "value": 30 }, { "time": 0.7, "value": -20 },
                                { "time": 1.1, "value": 0 } ],
                  "scale": [ { "time": 0, "value": [1.5, 1.5] }, { "time": 0.6, "value": [1.5, 1.5] } ] },
        "blink": { "sprite": [ { "time": 0, "value": "Test/Eye" }, { "time": 0.3, "value": "" },
                               { "time": 0.45, "value": "Test/EyeShut" }, { "time": 0.9, "value": "Test/Eye" } ],
                   "color": [ { "time": 0, "value": "#FFFFFF" }, { "time": 1.2, "value": "#FFFFFF80" } ],
                   "order": [ { "time": 0, "value": 1 }, { "time": 0.6, "value": 3 } ] },
        "ghost": { "position": [ { "time": 0, "value": [0, 0] }, { "time": 1.2, "value": [1, 1] } ] },
        "badge": { "color": [ { "time": 0, "value": "#FF000080" }, { "time": 1.2, "value": "#FF000080" } ],
                   "sprite": [ { "time": 0, "value": "Test/Wing" }, { "time": 0.7, "value": "Test/Wing" } ] }
      }
    }
  }
})";

TEST(AnimRigStillParts, KeptKeysGiveWhatAFreshLookGives) {
    const auto rig = engine::RigDefinition::Parse(kKeyedRig, "Keyed");
    ASSERT_NE(rig, nullptr);
    engine::RigInstance playing(rig);
    ASSERT_TRUE(playing.SetAnimation(0, "Busy", true));
    std::vector<float> steps(150, 1.0f / 60.0f);  // frame by frame over two loops
    for (float leap : {0.35f, 0.0f, 2.9f, 0.05f, 1.19f, 0.2f, 0.0001f, 5.0f}) steps.push_back(leap);
    float time = 0.0f;
    size_t n = 0;
    auto check = [&](const std::string& when) {
        engine::RigInstance once(rig);
        ASSERT_TRUE(once.SetAnimation(0, "Busy", true));
        once.Update(time);
        ExpectSamePoses(playing.Evaluate(), once.Evaluate(), when);
        const auto& all = playing.AllParts();
        const auto& fresh = once.AllParts();
        ASSERT_EQ(all.size(), fresh.size());
        for (size_t i = 0; i < all.size(); ++i) {
            EXPECT_EQ(*all[i].sprite, *fresh[i].sprite) << when << ", part " << *fresh[i].name;
            const bool carries = *fresh[i].name == "root" || *fresh[i].name == "bone";
            if (fresh[i].sprite->empty() && !carries) continue;  // hidden, carrying nothing: not placed
            for (int k = 0; k < 6; ++k) EXPECT_EQ(all[i].matrix[k], fresh[i].matrix[k]) << when << ", " << *fresh[i].name;
        }
    };
    for (float step : steps) {
        playing.Update(step);
        time += step;
        check("step " + std::to_string(n++) + " at " + std::to_string(time));
    }
    // Started again: back to the first keys.
    ASSERT_TRUE(playing.SetAnimation(0, "Busy", true));
    time = 0.0f;
    for (float step : {0.0f, 0.25f, 0.5f}) {
        playing.Update(step);
        time += step;
        check("again at " + std::to_string(time));
    }
}


// A drop that falls, hangs still from 0.5 s to 1 s and springs back, under a root that never moves, beside a
// wing that flaps all the time.
constexpr const char* kHangRig = R"({
  "name": "Hang",
  "pixelsPerUnit": 100,
  "parts": [
    { "name": "root" },
    { "name": "drop", "parent": "root", "sprite": "Test/Eye", "order": 1 },
    { "name": "wing", "parent": "root", "sprite": "Test/Wing", "order": 0 }
  ],
  "animations": {
    "Drip": {
      "duration": 1.5,
      "tracks": {
        "drop": { "position": [ { "time": 0, "value": [0, 0], "curve": "smooth" }, { "time": 0.5, "value": [0, -0.2] },
                                { "time": 1.0, "value": [0, -0.2], "curve": "step" }, { "time": 1.2, "value": [0, 0] } ] },
        "wing": { "rotation": [ { "time": 0, "value": 0 }, { "time": 1.5, "value": 30 } ] }
      }
    }
  }
})";

// An entry of the drawn parts keeps its stamp exactly while it stays as it was: a stamp seen before means the
// very same pose, and a part that hangs still is not worked out again while it hangs.
TEST(AnimRigStillParts, AStampStaysWhileItsPoseStays) {
    for (const auto& [json, animation] : {std::pair{kHangRig, "Drip"}, std::pair{kKeyedRig, "Busy"}}) {
        SCOPED_TRACE(animation);
        const auto rig = engine::RigDefinition::Parse(json, animation);
        ASSERT_NE(rig, nullptr);
        engine::RigInstance playing(rig);
        ASSERT_TRUE(playing.SetAnimation(0, animation, true));
        std::vector<engine::RigPartPose> before = playing.Evaluate();
        std::vector<uint64_t> stamps = playing.DrawnStamps();
        int kept = 0;
        for (int frame = 0; frame < 200; ++frame) {
            playing.Update(1.0f / 60.0f);
            const std::vector<engine::RigPartPose>& now = playing.Evaluate();
            const std::vector<uint64_t>& nowStamps = playing.DrawnStamps();
            ASSERT_EQ(nowStamps.size(), now.size());
            for (size_t j = 0; j < now.size() && j < before.size(); ++j) {
                if (nowStamps[j] != stamps[j]) continue;
                ++kept;
                SCOPED_TRACE("frame " + std::to_string(frame) + ", entry " + std::to_string(j));
                EXPECT_EQ(now[j].part, before[j].part);
                EXPECT_EQ(now[j].sprite, before[j].sprite);
                EXPECT_EQ(now[j].order, before[j].order);
                EXPECT_EQ(now[j].color, before[j].color);
                for (int k = 0; k < 6; ++k) EXPECT_EQ(now[j].matrix[k], before[j].matrix[k]);
            }
            if (std::string(animation) == "Drip") {
                // The drop (drawn last) between its hanging keys, after the frame that first reached them.
                const float t = playing.Time() - 1.5f * std::floor(playing.Time() / 1.5f);
                ASSERT_EQ(now.size(), 2u);
                if (t > 0.52f && t < 0.98f) {
                    EXPECT_EQ(nowStamps[1], stamps[1]) << "at " << t;
                }
                EXPECT_NE(nowStamps[0], stamps[0]) << "the wing flaps at " << t;
            }
            before = now;
            stamps = nowStamps;
        }
        EXPECT_GT(kept, 0);
    }
}

// Where an animation can take a part bounds where the part is at every time of it, turned or not.
TEST(AnimRigReach, EveryPartStaysWithinItsReach) {
    const auto rig = engine::RigDefinition::Parse(kKeyedRig, "Keyed");
    ASSERT_NE(rig, nullptr);
    for (const char* animation : {"", "Busy"}) {
        SCOPED_TRACE(animation);
        engine::RigInstance figure(rig);
        if (*animation != '\0') {
            ASSERT_TRUE(figure.SetAnimation(0, animation, true));
        }
        const std::vector<engine::RigPartReach> reach = figure.Reach();
        ASSERT_EQ(reach.size(), rig->parts.size());
        for (int step = 0; step <= 240; ++step) {
            engine::RigInstance at(rig);
            if (*animation != '\0') at.SetAnimation(0, animation, true);
            at.Update(step * 0.005f);
            at.Evaluate();
            const auto& parts = at.AllParts();
            for (size_t i = 0; i < parts.size(); ++i) {
                const float* m = parts[i].matrix;
                const std::string when = *parts[i].name + " at " + std::to_string(step * 0.005f);
                constexpr float kSlack = 1e-4f;
                EXPECT_GE(m[4], reach[i].min.x - kSlack) << when;
                EXPECT_LE(m[4], reach[i].max.x + kSlack) << when;
                EXPECT_GE(m[5], reach[i].min.y - kSlack) << when;
                EXPECT_LE(m[5], reach[i].max.y + kSlack) << when;
                EXPECT_LE(std::hypot(m[0], m[1]), reach[i].stretch + kSlack) << when;
                EXPECT_LE(std::hypot(m[2], m[3]), reach[i].stretch + kSlack) << when;
            }
        }
    }
}

}  // namespace
