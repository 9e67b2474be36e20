// A figure's parts whose own pose holds still are drawn from what the last frame made of them, as long as the
// figure, its parents, its settings and the camera stay as they were. These cases change one of those after
// some frames and check that the still part is drawn exactly where a figure that keeps nothing draws it.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/anim/RigDefinition.h"
#include "engine/components/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/RenderQueue.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Host.h"

#include "CompTestSupport.h"
#include "support/ParamNames.h"

namespace {

using engine::Vec3;

// A shadow that never moves under a body that sways slowly.
constexpr const char* kStillShadowRig = R"({
  "name": "Shadow",
  "pixelsPerUnit": 100,
  "parts": [
    { "name": "shadow", "sprite": "Test/Eye", "position": [0.3, -0.2], "scale": [2, 1], "order": 0 },
    { "name": "body", "sprite": "Test/Body", "scale": [3, 3], "order": 1 }
  ],
  "animations": {
    "Sway": {
      "duration": 3.0,
      "tracks": { "body": { "rotation": [ { "time": 0, "value": 0 }, { "time": 3, "value": 3 } ] } }
    }
  }
})";

struct Change {
    std::string name;
    // Done to both figures' objects (the figure and its parent) and once to the camera.
    std::function<void(engine::SkeletonAnimation&, engine::Transform& parent)> figure;
    std::function<void(engine::Camera&)> camera;
    friend void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }
};

class CompRigStill : public ::testing::TestWithParam<Change> {
protected:
    comp_test::CompAssetsHost assets;
    engine::testing::Host host{assets.options};
    engine::Camera* camera = nullptr;
    engine::SkeletonAnimation* kept = nullptr;   // drawn every frame, so that it keeps what it can
    engine::SkeletonAnimation* fresh = nullptr;  // drawn as a read-back frame, which keeps nothing

    void SetUp() override {
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->SetCullingMask(0);  // only this test's queues draw the figures
        const auto rig = engine::RigDefinition::Parse(kStillShadowRig, "Shadow");
        ASSERT_NE(rig, nullptr);
        kept = Figure("Kept", rig);
        fresh = Figure("Fresh", rig);
    }

    static engine::SkeletonAnimation* Figure(const char* name, std::shared_ptr<const engine::RigDefinition> rig) {
        engine::GameObject* parent = engine::GameObject::Create(std::string(name) + "Parent");
        parent->transform()->SetPosition(Vec3{0.5f, 0.25f, 0.0f});
        auto* figure = engine::GameObject::Create(name, parent->transform())->AddComponent<engine::SkeletonAnimation>();
        figure->SetRig(std::move(rig));
        figure->SetAnimation(0, "Sway", true);
        return figure;
    }

    engine::DrawList Drawn(engine::SkeletonAnimation* figure, bool readBack) {
        engine::RenderQueue queue;
        queue.SetExactFrame(readBack);
        camera->Sync();  // as the render pass does before the renderers submit
        figure->Submit(queue, *camera);
        engine::DrawList list;
        queue.Record(list);
        return list;
    }
};

TEST_P(CompRigStill, TheStillPartIsDrawnWhereTheChangeTakesIt) {
    const Change& c = GetParam();
    for (int i = 0; i < 10; ++i) {
        host.Step();
        const engine::DrawList a = Drawn(kept, false);
        const engine::DrawList b = Drawn(fresh, true);
        ASSERT_EQ(a.Size(), 2u);
        ASSERT_TRUE(a.Same(0, b, 0)) << "the shadow strayed before any change, frame " << i;
    }
    const engine::DrawList before = Drawn(kept, false);
    if (c.figure) {
        c.figure(*kept, *kept->transform()->parent());
        c.figure(*fresh, *fresh->transform()->parent());
    }
    if (c.camera) c.camera(*camera);
    const engine::DrawList now = Drawn(kept, false);
    const engine::DrawList truth = Drawn(fresh, true);
    ASSERT_EQ(now.Size(), truth.Size());
    ASSERT_GE(now.Size(), 1u);
    EXPECT_FALSE(now.Same(0, before, 0)) << "the change did not touch the shadow";
    EXPECT_TRUE(now.Same(0, truth, 0));
    // And the frames after it, still again.
    host.Step();
    const engine::DrawList later = Drawn(kept, false);
    EXPECT_TRUE(later.Same(0, Drawn(fresh, true), 0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompRigStill,
    ::testing::Values(
        Change{"parent moved", [](auto&, engine::Transform& p) { p.SetPosition(Vec3{0.52f, 0.25f, 0.0f}); }, {}},
        Change{"parent scaled", [](auto&, engine::Transform& p) { p.SetLocalScale(Vec3{1.5f, 1.5f, 1.0f}); }, {}},
        Change{"parent turned", [](auto&, engine::Transform& p) { p.SetLocalRotation(30.0f); }, {}},
        Change{"figure moved", [](engine::SkeletonAnimation& f, auto&) { f.transform()->SetLocalPosition(Vec3{0.1f, 0, 0}); }, {}},
        Change{"faded", [](engine::SkeletonAnimation& f, auto&) { f.SetColor({1, 1, 1, 0.5f}); }, {}},
        Change{"mirrored", [](engine::SkeletonAnimation& f, auto&) { f.SetFlipX(true); }, {}},
        Change{"camera zoomed", {}, [](engine::Camera& cam) { cam.SetOrthographicSize(3.0f); }},
        Change{"camera moved", {}, [](engine::Camera& cam) { cam.transform()->SetPosition(Vec3{0.4f, 0.0f, 0.0f}); }}),
    testsupport::CaseName{});

// Rasters dropped by the library (a low-memory notice) are made again for the next draw, never read from the
// pointers kept to them.
TEST(CompRasterEpoch, DroppedRastersAreMadeAgainForTheNextDraw) {
    comp_test::CompAssetsHost assets;
    engine::testing::Host host{assets.options};
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->SetCullingMask(0);
    auto make = [](const char* name) {
        auto* r = engine::GameObject::Create(name)->AddComponent<engine::SpriteRenderer>();
        r->SetSprite("Test/Body");
        return r;
    };
    auto draw = [&](engine::SpriteRenderer* r) {
        engine::RenderQueue queue;
        r->Submit(queue, *camera);
        engine::DrawList list;
        queue.Record(list);
        return list;
    };
    engine::SpriteRenderer* drawnBefore = make("Before");
    host.Step();
    ASSERT_EQ(draw(drawnBefore).Size(), 1u);
    const uint64_t epoch = engine::SpriteLibrary::RasterEpoch();
    engine::SpriteLibrary::ReleaseRasters();
    EXPECT_NE(engine::SpriteLibrary::RasterEpoch(), epoch);
    const engine::DrawList again = draw(drawnBefore);
    const engine::DrawList truth = draw(make("After"));
    ASSERT_EQ(again.Size(), 1u);
    ASSERT_EQ(truth.Size(), 1u);
    EXPECT_TRUE(again.Same(0, truth, 0));
}

}  // namespace
