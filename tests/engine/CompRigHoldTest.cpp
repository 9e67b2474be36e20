// A figure's parts keep the place they were last drawn at while they stay within a pixel of it: slow idle
// motion redraws a few times a second, never straying a whole pixel from the exact pose; whatever moves fast,
// changes picture or tint, and every frame that is read back, draws exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/RigDefinition.h"
#include "engine/components/SkeletonAnimation.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/RenderQueue.h"
#include "engine/render/Camera.h"
#include "engine/testing/Host.h"
#include "engine/core/GameObject.h"

#include "CompTestSupport.h"
#include "support/ParamNames.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// A big square body that sways by three degrees over three seconds (its corners move about 0.04 px a frame),
// and an eye that shuts at a quarter of a second.
constexpr const char* kSwayRig = R"({
  "name": "Sway",
  "pixelsPerUnit": 100,
  "parts": [
    { "name": "body", "sprite": "Test/Body", "scale": [5, 5], "order": 0 },
    { "name": "eye", "parent": "body", "sprite": "Test/Eye", "position": [0.1, 0.1], "scale": [0.2, 0.2], "order": 1 }
  ],
  "animations": {
    "Sway": {
      "duration": 3.0,
      "tracks": {
        "body": { "rotation": [ { "time": 0, "value": 0 }, { "time": 3, "value": 3 } ] },
        "eye": { "sprite": [ { "time": 0, "value": "Test/Eye" }, { "time": 0.25, "value": "Test/EyeShut" } ] }
      }
    }
  }
})";

// The farthest any corner of command `a` lies from the same corner of `b` (render pixels).
float CornerDistance(const engine::DrawCommand& a, const engine::DrawCommand& b) {
    auto corners = [](const engine::DrawCommand& c, Vec2 out[4]) {
        const float r = c.angle * engine::kDegToRad;
        const float cs = std::cos(r), sn = std::sin(r);
        const float ox = c.dst.x + c.centre.x, oy = c.dst.y + c.centre.y;
        int k = 0;
        for (float x : {c.dst.x, c.dst.x + c.dst.width}) {
            for (float y : {c.dst.y, c.dst.y + c.dst.height}) {
                out[k++] = {ox + (x - ox) * cs - (y - oy) * sn, oy + (x - ox) * sn + (y - oy) * cs};
            }
        }
    };
    Vec2 p[4], q[4];
    corners(a, p);
    corners(b, q);
    float far = 0.0f;
    for (int k = 0; k < 4; ++k) far = std::max(far, std::hypot(p[k].x - q[k].x, p[k].y - q[k].y));
    return far;
}

class CompRigHold : public ::testing::Test {
protected:
    comp_test::CompAssetsHost assets;
    engine::testing::Host host{assets.options};
    engine::Camera* camera = nullptr;
    engine::SkeletonAnimation* held = nullptr;   // the figure under test
    engine::SkeletonAnimation* exact = nullptr;  // its twin, always drawn as a read-back frame

    void SetUp() override {
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        const auto rig = engine::RigDefinition::Parse(kSwayRig, "Sway");
        ASSERT_NE(rig, nullptr);
        held = Figure("Held", rig);
        exact = Figure("Exact", rig);
        // Only this test's queues draw the figures.
        camera->SetCullingMask(0);
    }

    engine::SkeletonAnimation* Figure(const char* name, std::shared_ptr<const engine::RigDefinition> rig) {
        auto* figure = engine::GameObject::Create(name)->AddComponent<engine::SkeletonAnimation>();
        figure->SetRig(std::move(rig));
        figure->SetAnimation(0, "Sway", true);
        return figure;
    }

    engine::DrawList Drawn(engine::SkeletonAnimation* figure, bool readBack) {
        engine::RenderQueue queue;
        queue.SetExactFrame(readBack);
        figure->Submit(queue, *camera);
        engine::DrawList list;
        queue.Record(list);
        return list;
    }

    static bool SameList(const engine::DrawList& a, const engine::DrawList& b) { return a.Equals(b); }
    void Step() { host.Step(); }
};

TEST_F(CompRigHold, SlowMotionRedrawsOnlyWhenAPartStraysAWholePixel) {
    Step();
    engine::DrawList last = Drawn(held, false);
    int redrawn = 0;
    float farthest = 0.0f;
    constexpr int kFrames = 80;
    for (int frame = 0; frame < kFrames; ++frame) {
        Step();
        const engine::DrawList now = Drawn(held, false);
        const engine::DrawList truth = Drawn(exact, true);
        ASSERT_EQ(now.Size(), 2u);
        ASSERT_EQ(truth.Size(), 2u);
        for (size_t i = 0; i < now.Size(); ++i) farthest = std::max(farthest, CornerDistance(now[i], truth[i]));
        if (!SameList(now, last)) ++redrawn;
        // Asking again in the same frame gives the same picture (a whole redraw of a kept frame).
        EXPECT_TRUE(SameList(Drawn(held, false), now)) << "frame " << frame;
        last = now;
    }
    EXPECT_LT(farthest, engine::SkeletonAnimation::HOLD_PIXELS + 1e-3f);
    EXPECT_GE(redrawn, 1) << "the figure never moved";
    EXPECT_LE(redrawn, kFrames / 8);
}

struct DrawnAtOnce {
    std::string name;
    std::function<void(engine::SkeletonAnimation&)> change;  // done to both figures
    bool readBack = false;
    int onlyPart = -1;  // the one part the change concerns (the others may go on holding), or all
    friend void PrintTo(const DrawnAtOnce& c, std::ostream* os) { *os << c.name; }
};

class CompRigHoldChange : public CompRigHold, public ::testing::WithParamInterface<DrawnAtOnce> {};

TEST_P(CompRigHoldChange, IsDrawnTheFrameItHappens) {
    const DrawnAtOnce& c = GetParam();
    // A few frames in, the figure holds a pose that is no longer exact.
    for (int i = 0; i < 10; ++i) {
        Step();
        Drawn(held, false);
    }
    ASSERT_FALSE(SameList(Drawn(held, false), Drawn(exact, true))) << "no pose held to begin with";
    c.change(*held);
    c.change(*exact);
    const engine::DrawList now = Drawn(held, c.readBack);
    const engine::DrawList truth = Drawn(exact, true);
    if (c.onlyPart < 0) {
        EXPECT_TRUE(SameList(now, truth));
    } else {
        ASSERT_EQ(now.Size(), truth.Size());
        EXPECT_TRUE(now.Same(static_cast<size_t>(c.onlyPart), truth, static_cast<size_t>(c.onlyPart)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompRigHoldChange,
    ::testing::Values(
        DrawnAtOnce{"moved two pixels",
                    [](engine::SkeletonAnimation& f) { f.transform()->SetPosition(Vec3{0.02f, 0.0f, 0.0f}); }},
        DrawnAtOnce{"half faded", [](engine::SkeletonAnimation& f) { f.SetColor({1.0f, 1.0f, 1.0f, 0.5f}); }},
        DrawnAtOnce{"mirrored", [](engine::SkeletonAnimation& f) { f.SetFlipX(true); }},
        DrawnAtOnce{"on another order", [](engine::SkeletonAnimation& f) { f.SetSortingOrder(3); }},
        DrawnAtOnce{"eye shut", [](engine::SkeletonAnimation& f) { f.Advance(0.1f); }, false, 1},
        DrawnAtOnce{"read back", [](engine::SkeletonAnimation&) {}, true}),
    testsupport::CaseName{});

}  // namespace
