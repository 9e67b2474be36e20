// A figure's parts drawn as they were last drawn are queued again from what the queue kept of them. Whatever
// changes a part's draw (its picture, tint, order, the figure's place, settings or rig, the camera, the
// queue or the library forgetting) must be drawn anew: a figure that keeps draws and its twin that keeps none
// must queue the very same commands in every frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/anim/RigDefinition.h"
#include "engine/components/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/RenderQueue.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/testing/Host.h"

#include "CompTestSupport.h"
#include "support/ParamNames.h"

namespace {

using engine::Vec3;

// A body that sways slowly (its draw holds for frames at a time) over a still shadow; an eye that shuts at
// 0.25 s and opens at 0.5 s; a cheek that fades from 0.3 s and goes in front of the eye at 0.4 s.
constexpr const char* kRig = R"({
  "name": "Kept",
  "pixelsPerUnit": 100,
  "parts": [
    { "name": "shadow", "sprite": "Test/Eye", "position": [0.3, -0.2], "scale": [2, 1], "order": -1 },
    { "name": "body", "sprite": "Test/Body", "scale": [3, 3], "order": 0 },
    { "name": "eye", "parent": "body", "sprite": "Test/Eye", "position": [0.1, 0.1], "scale": [0.2, 0.2], "order": 1 },
    { "name": "cheek", "parent": "body", "sprite": "Test/Wing", "position": [-0.1, 0.0], "scale": [0.2, 0.2], "order": 1 }
  ],
  "animations": {
    "Sway": {
      "duration": 3.0,
      "tracks": {
        "body": { "rotation": [ { "time": 0, "value": 0 }, { "time": 3, "value": 3 } ] },
        "eye": { "sprite": [ { "time": 0, "value": "Test/Eye" }, { "time": 0.25, "value": "Test/EyeShut" },
                             { "time": 0.5, "value": "Test/Eye" } ] },
        "cheek": { "color": [ { "time": 0, "value": "#FFFFFF" }, { "time": 0.3, "value": "#FFFFFF" },
                              { "time": 0.6, "value": "#FFFFFF80" } ],
                   "order": [ { "time": 0, "value": 1 }, { "time": 0.4, "value": 2 } ] }
      }
    },
    "Stretch": {
      "duration": 1.0,
      "tracks": { "body": { "scale": [ { "time": 0, "value": [1, 1] }, { "time": 1, "value": [1.2, 1] } ] } }
    }
  }
})";

// Another rig with the same pictures in another arrangement.
constexpr const char* kOtherRig = R"({
  "name": "Other",
  "pixelsPerUnit": 100,
  "parts": [
    { "name": "body", "sprite": "Test/Body", "position": [0.2, 0.1], "scale": [2, 2], "order": 0 },
    { "name": "eye", "parent": "body", "sprite": "Test/Eye", "position": [0.1, 0.1], "scale": [0.2, 0.2], "order": 1 }
  ],
  "animations": { "Sway": { "duration": 3.0, "tracks": {
    "body": { "rotation": [ { "time": 0, "value": 0 }, { "time": 3, "value": 3 } ] } } } }
})";

struct World {
    engine::Camera* camera = nullptr;
    engine::Transform* elsewhere = nullptr;  // a parent a figure may be moved under
};

struct Change {
    std::string name;
    std::function<void(engine::SkeletonAnimation&, World&)> figure = {};  // done to both figures
    std::function<void(World&)> once = {};                                 // done once, to what they share
    int unseen = 0;  // frames after the change in which the figures are not drawn
    std::function<void(engine::SkeletonAnimation&)> back = {};  // done to both figures after those frames
    friend void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }
};

class CompRigKeptBase : public ::testing::Test {
protected:
    comp_test::CompAssetsHost assets;
    engine::testing::Host host{assets.options};
    World world;
    engine::SkeletonAnimation* keeping = nullptr;
    engine::SkeletonAnimation* fresh = nullptr;  // its twin, which works every draw out anew

    void SetUp() override {
        world.camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        world.camera->SetCullingMask(0);  // only this test's queues draw the figures
        engine::GameObject* elsewhere = engine::GameObject::Create("Elsewhere");
        elsewhere->transform()->SetPosition(Vec3{-0.3f, 0.2f, 0.0f});
        world.elsewhere = elsewhere->transform();
        const auto rig = engine::RigDefinition::Parse(kRig, "Kept");
        ASSERT_NE(rig, nullptr);
        keeping = Figure("Keeping", rig);
        fresh = Figure("Fresh", rig);
        fresh->SetKeepingDraws(false);
        ASSERT_TRUE(keeping->keepingDraws());
    }

    static engine::SkeletonAnimation* Figure(const char* name, std::shared_ptr<const engine::RigDefinition> rig) {
        auto* figure = engine::GameObject::Create(name)->AddComponent<engine::SkeletonAnimation>();
        figure->SetRig(std::move(rig));
        figure->SetAnimation(0, "Sway", true);
        return figure;
    }

    engine::DrawList Drawn(engine::SkeletonAnimation* figure) {
        engine::RenderQueue queue;
        world.camera->Sync();  // as the render pass does before the renderers submit
        figure->Submit(queue, *world.camera);
        engine::DrawList list;
        queue.Record(list);
        return list;
    }

    // Both figures drawn in this frame: the same commands, and the same again when drawn twice.
    void ExpectSameDraws(const std::string& when) {
        const engine::DrawList kept = Drawn(keeping);
        const engine::DrawList made = Drawn(fresh);
        ASSERT_GE(made.Size(), 2u) << when;
        EXPECT_TRUE(kept.Equals(made)) << when;
        EXPECT_TRUE(Drawn(keeping).Equals(made)) << when << ", drawn again";
    }
};

class CompRigKept : public CompRigKeptBase, public ::testing::WithParamInterface<Change> {};

TEST_P(CompRigKept, KeptPartsDrawWhatFreshOnesDraw) {
    const Change& c = GetParam();
    // Over the eye's shutting and opening, the cheek's fade and its move in front.
    for (int frame = 0; frame < 40; ++frame) {
        host.Step();
        ExpectSameDraws("frame " + std::to_string(frame));
    }
    if (c.figure) {
        c.figure(*keeping, world);
        c.figure(*fresh, world);
    }
    if (c.once) c.once(world);
    for (int frame = 0; frame < c.unseen; ++frame) {
        host.Step();
        if (keeping->enabled()) {  // the render pass leaves disabled renderers alone
            Drawn(keeping);
            Drawn(fresh);
        }
    }
    if (c.back) {
        c.back(*keeping);
        c.back(*fresh);
    }
    for (int frame = 0; frame < 20; ++frame) {
        ExpectSameDraws("frame " + std::to_string(frame) + " after the change");
        host.Step();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompRigKept,
    ::testing::Values(
        Change{"nothing", {}, {}},
        Change{"moved a little", [](auto& f, World&) { f.transform()->SetPosition(Vec3{0.003f, 0.0f, 0.0f}); }, {}},
        Change{"moved", [](auto& f, World&) { f.transform()->SetPosition(Vec3{0.05f, 0.0f, 0.0f}); }, {}},
        Change{"scaled", [](auto& f, World&) { f.transform()->SetLocalScale(Vec3{1.5f, 1.5f, 1.0f}); }, {}},
        Change{"turned", [](auto& f, World&) { f.transform()->SetLocalRotation(20.0f); }, {}},
        Change{"re-parented", [](auto& f, World& w) { f.transform()->SetParent(w.elsewhere, false); }, {}},
        Change{"faded", [](auto& f, World&) { f.SetColor({1.0f, 1.0f, 1.0f, 0.5f}); }, {}},
        Change{"hidden and shown", [](auto& f, World&) { f.SetColor({1.0f, 1.0f, 1.0f, 0.0f}); }, {}, 3,
               [](auto& f) { f.SetColor({1.0f, 1.0f, 1.0f, 1.0f}); }},
        Change{"mirrored", [](auto& f, World&) { f.SetFlipX(true); }, {}},
        Change{"on another order", [](auto& f, World&) { f.SetSortingOrder(3); }, {}},
        Change{"on another layer", [](auto& f, World&) { f.SetSortingLayerName("Animals"); }, {}},
        Change{"disabled a while", [](auto& f, World&) { f.SetEnabled(false); }, {}, 5,
               [](auto& f) { f.SetEnabled(true); }},
        Change{"another animation", [](auto& f, World&) { f.SetAnimation(0, "Stretch", true); }, {}},
        Change{"the same animation again", [](auto& f, World&) { f.SetAnimation(0, "Sway", true); }, {}},
        Change{"another rig",
               [](auto& f, World&) {
                   f.SetRig(engine::RigDefinition::Parse(kOtherRig, "Other"));
                   f.SetAnimation(0, "Sway", true);
               },
               {}},
        Change{"camera moved", {}, [](World& w) { w.camera->transform()->SetPosition(Vec3{0.4f, 0.0f, 0.0f}); }},
        Change{"camera zoomed", {}, [](World& w) { w.camera->SetOrthographicSize(3.0f); }},
        Change{"rasters dropped", {}, [](World&) { engine::SpriteLibrary::ReleaseRasters(); }},
        Change{"queue forgot", {}, [](World&) { engine::RenderQueue::ForgetKept(); }}),
    testsupport::CaseName{});

// A figure brought back on after a while off (its time went on) draws its parts where they are now.
TEST_F(CompRigKeptBase, PartsAreDrawnAnewAfterTheFigureWasOffScreen) {
    for (int frame = 0; frame < 5; ++frame) {
        host.Step();
        ExpectSameDraws("before");
    }
    for (auto* f : {keeping, fresh}) f->transform()->SetPosition(Vec3{40.0f, 0.0f, 0.0f});
    for (int frame = 0; frame < 20; ++frame) {
        host.Step();
        EXPECT_EQ(Drawn(keeping).Size(), 0u);
        Drawn(fresh);
    }
    for (auto* f : {keeping, fresh}) f->transform()->SetPosition(Vec3{0.0f, 0.0f, 0.0f});
    for (int frame = 0; frame < 5; ++frame) {
        ExpectSameDraws("back, frame " + std::to_string(frame));
        host.Step();
    }
}

}  // namespace
