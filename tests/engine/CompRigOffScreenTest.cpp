// A figure that no camera could see any part of is neither posed nor drawn, yet lives on as ever: its time,
// its events and its ends come on the same frames as on screen, it comes back into view in its exact pose
// whatever changed meanwhile, and no part that would show is ever left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/RigDefinition.h"
#include "engine/components/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/RenderQueue.h"
#include "engine/render/Camera.h"
#include "engine/testing/Host.h"

#include "CompTestSupport.h"
#include "support/ParamNames.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// A body with a flapping wing on an arm that swings; "Flap" loops with two events, "Drop" plays once.
constexpr const char* kFlapRig = R"({
  "name": "Flap",
  "pixelsPerUnit": 100,
  "parts": [
    { "name": "body", "sprite": "Test/Body", "scale": [2, 2], "order": 0 },
    { "name": "arm", "parent": "body", "position": [0.3, 0.1] },
    { "name": "wing", "parent": "arm", "sprite": "Test/Wing", "pivot": [0.1, 0.5], "position": [0.4, 0], "order": 1 }
  ],
  "animations": {
    "Flap": {
      "duration": 0.5,
      "tracks": {
        "arm": { "rotation": [ { "time": 0, "value": 0 }, { "time": 0.25, "value": 60, "curve": "smooth" },
                               { "time": 0.5, "value": 0 } ] },
        "wing": { "scale": [ { "time": 0, "value": [1, 1] }, { "time": 0.25, "value": [1.5, 0.5] },
                             { "time": 0.5, "value": [1, 1] } ] }
      },
      "events": [ { "time": 0.1, "name": "Up" }, { "time": 0.3, "name": "Down" } ]
    },
    "Drop": {
      "duration": 0.7,
      "loop": false,
      "tracks": { "body": { "position": [ { "time": 0, "value": [0, 0] }, { "time": 0.7, "value": [0, -1] } ] } },
      "events": [ { "time": 0.7, "name": "Landed" } ]
    }
  }
})";

class CompRigOffScreen : public ::testing::Test {
protected:
    comp_test::CompAssetsHost assets;
    engine::testing::Host host{assets.options};
    engine::Camera* camera = nullptr;
    std::shared_ptr<const engine::RigDefinition> rig;

    void SetUp() override {
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->SetCullingMask(0);  // only this test's queues draw the figures
        rig = engine::RigDefinition::Parse(kFlapRig, "Flap");
        ASSERT_NE(rig, nullptr);
    }

    engine::SkeletonAnimation* Figure(const char* name, Vec3 at, const char* animation, bool loop) {
        engine::GameObject* parent = engine::GameObject::Create(std::string(name) + "Parent");
        auto* figure = engine::GameObject::Create(name, parent->transform())->AddComponent<engine::SkeletonAnimation>();
        figure->SetRig(rig);
        figure->SetAnimation(0, animation, loop);
        figure->transform()->SetPosition(at);
        return figure;
    }

    engine::DrawList Drawn(engine::SkeletonAnimation* figure, bool readBack) {
        engine::RenderQueue queue;
        queue.SetExactFrame(readBack);
        camera->Sync();
        figure->Submit(queue, *camera);
        engine::DrawList list;
        queue.Record(list);
        return list;
    }
};

// One line per thing heard: "<frame> <what>".
struct Heard {
    std::vector<std::string> lines;
    void Listen(engine::SkeletonAnimation* figure, const int& frame) {
        figure->onEvent.Add(this, [this, &frame](const engine::ClipEvent& e) {
            lines.push_back(std::to_string(frame) + " event " + e.name);
        });
        figure->onComplete.Add(this, [this, &frame](const std::string& name) {
            lines.push_back(std::to_string(frame) + " complete " + name);
        });
    }
};

TEST_F(CompRigOffScreen, EventsAndEndsComeOnTheSameFramesOnAndOffScreen) {
    struct Case {
        const char* animation;
        bool loop;
    };
    for (const Case c : {Case{"Flap", true}, Case{"Drop", false}}) {
        SCOPED_TRACE(c.animation);
        int frame = 0;
        engine::SkeletonAnimation* seen = Figure("Seen", {0, 0, 0}, c.animation, c.loop);
        engine::SkeletonAnimation* unseen = Figure("Unseen", {40, 0, 0}, c.animation, c.loop);
        Heard onScreen, offScreen;
        onScreen.Listen(seen, frame);
        offScreen.Listen(unseen, frame);
        for (frame = 0; frame < 90; ++frame) {
            host.Step();
            EXPECT_GT(Drawn(seen, false).Size(), 0u);
            EXPECT_EQ(Drawn(unseen, false).Size(), 0u);
        }
        EXPECT_TRUE(unseen->instance()->AllParts().empty()) << "a figure never in view was posed";
        EXPECT_EQ(unseen->instance()->Time(), seen->instance()->Time());
        EXPECT_GE(onScreen.lines.size(), 2u);
        EXPECT_EQ(offScreen.lines, onScreen.lines);
        seen->onEvent.Remove(&onScreen);
        seen->onComplete.Remove(&onScreen);
        unseen->onEvent.Remove(&offScreen);
        unseen->onComplete.Remove(&offScreen);
        engine::GameObject::Destroy(seen->transform()->parent()->gameObject());
        engine::GameObject::Destroy(unseen->transform()->parent()->gameObject());
        host.Step();
    }
}

struct WhileAway {
    std::string name;
    // Done to both figures while the first is out of view.
    std::function<void(engine::SkeletonAnimation&)> change;
    friend void PrintTo(const WhileAway& c, std::ostream* os) { *os << c.name; }
};

class CompRigComingBack : public CompRigOffScreen, public ::testing::WithParamInterface<WhileAway> {};

// What the figure kept from its last frame in view is stale once it comes back: it must draw its exact pose.
TEST_P(CompRigComingBack, DrawsItsExactPoseOnTheFirstFrameBack) {
    engine::SkeletonAnimation* away = Figure("Away", {0, 0, 0}, "Flap", true);
    engine::SkeletonAnimation* twin = Figure("Twin", {0, 0, 0}, "Flap", true);
    for (int i = 0; i < 20; ++i) {
        host.Step();
        Drawn(away, false);
    }
    away->transform()->parent()->SetPosition(Vec3{30, 0, 0});
    for (int i = 0; i < 7; ++i) {
        host.Step();
        ASSERT_EQ(Drawn(away, false).Size(), 0u);
    }
    if (GetParam().change) {
        GetParam().change(*away);
        GetParam().change(*twin);
    }
    host.Step();
    ASSERT_EQ(Drawn(away, false).Size(), 0u);
    away->transform()->parent()->SetPosition(Vec3{0, 0, 0});
    const engine::DrawList back = Drawn(away, false);
    const engine::DrawList truth = Drawn(twin, true);
    ASSERT_GT(truth.Size(), 0u);
    EXPECT_TRUE(back.Equals(truth));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompRigComingBack,
    ::testing::Values(WhileAway{"nothing but time", {}},
                      WhileAway{"another animation", [](auto& f) { f.SetAnimation(0, "Drop", false); }},
                      WhileAway{"mirrored", [](auto& f) { f.SetFlipX(true); }},
                      WhileAway{"faded", [](auto& f) { f.SetColor({1, 1, 1, 0.5f}); }},
                      WhileAway{"grown", [](auto& f) { f.transform()->SetLocalScale(Vec3{1.5f, 1.5f, 1}); }},
                      WhileAway{"turned", [](auto& f) { f.transform()->SetLocalRotation(40.0f); }},
                      WhileAway{"paused", [](auto& f) { f.SetTimeScale(0.0f); }}),
    testsupport::CaseName{});

// The corners of command `c` (render pixels).
void Corners(const engine::DrawCommand& c, Vec2 out[4]) {
    const float r = c.angle * engine::kDegToRad;
    const float cs = std::cos(r), sn = std::sin(r);
    const float ox = c.dst.x + c.centre.x, oy = c.dst.y + c.centre.y;
    int k = 0;
    for (float x : {c.dst.x, c.dst.x + c.dst.width}) {
        for (float y : {c.dst.y, c.dst.y + c.dst.height}) {
            out[k++] = {ox + (x - ox) * cs - (y - oy) * sn, oy + (x - ox) * sn + (y - oy) * cs};
        }
    }
}

// A row of parts that sway under a bone, one blinking; "Reach" stretches the bone so that the row spans twice as far.
constexpr const char* kRowRig = R"({
  "name": "Row",
  "pixelsPerUnit": 100,
  "parts": [
    { "name": "bone" },
    { "name": "a", "parent": "bone", "sprite": "Test/Body", "order": 0 },
    { "name": "b", "parent": "bone", "sprite": "Test/Wing", "position": [0.6, 0], "order": 1 },
    { "name": "c", "parent": "bone", "sprite": "Test/Body", "position": [1.2, 0], "order": 2 },
    { "name": "d", "parent": "bone", "sprite": "Test/Eye", "position": [1.8, 0], "order": 3 },
    { "name": "e", "parent": "d", "sprite": "Test/Wing", "position": [0.6, 0], "order": 4 }
  ],
  "animations": {
    "Sway": {
      "duration": 2.0,
      "tracks": {
        "bone": { "rotation": [ { "time": 0, "value": 0 }, { "time": 1, "value": 4, "curve": "smooth" },
                                { "time": 2, "value": 0 } ] },
        "d": { "sprite": [ { "time": 0, "value": "Test/Eye" }, { "time": 0.3, "value": "Test/EyeShut" },
                           { "time": 0.5, "value": "Test/Eye" } ] }
      }
    },
    "Reach": {
      "duration": 1.0,
      "tracks": { "bone": { "scale": [ { "time": 0, "value": [1, 1] }, { "time": 1, "value": [2, 1] } ] } }
    }
  }
})";

struct AtTheEdge {
    std::string name;
    // Done to the figure (and to every fresh one made to compare) from frame 12 on.
    std::function<void(engine::SkeletonAnimation&)> change;
    Vec3 cameraMove;  // where the camera goes at that frame
    friend void PrintTo(const AtTheEdge& c, std::ostream* os) { *os << c.name; }
};

class CompRigAtTheEdge : public CompRigOffScreen, public ::testing::WithParamInterface<AtTheEdge> {};

// A figure across the view's right edge, sliding in and out again: every frame it draws what a figure made
// afresh at that time and place draws, within the pixel a part may be held by, and exactly when read back;
// a part that comes into view draws from its first frame there.
TEST_P(CompRigAtTheEdge, DrawsWhatAFreshFigureDraws) {
    const AtTheEdge& c = GetParam();
    rig = engine::RigDefinition::Parse(kRowRig, "Row");
    ASSERT_NE(rig, nullptr);
    camera->Sync();
    const engine::Rect view = camera->ortho().WorldBounds();
    // Parts a and b inside, the rest beyond the edge.
    const float x0 = view.x + view.width - 0.9f;
    engine::SkeletonAnimation* figure = Figure("Edge", {x0, 0, 0}, "Sway", true);
    figure->SetEnabled(false);  // its time moves by the steps below alone
    std::string animation = "Sway";
    std::vector<float> steps;  // since the animation began
    const bool changes = static_cast<bool>(c.change);
    size_t mostDrawn = 0, fewestDrawn = 100;
    for (int frame = 0; frame < 40; ++frame) {
        const float dt = 1.0f / 60.0f + 0.004f * static_cast<float>(frame % 3);
        // In by a fifth of a unit a frame for twenty frames, then out again.
        const float x = x0 - 0.2f * static_cast<float>(frame < 20 ? frame : 40 - frame);
        if (frame == 12) {
            if (changes) c.change(*figure);
            if (!(c.cameraMove == Vec3{})) camera->transform()->SetPosition(c.cameraMove);
            if (figure->AnimationName() != animation) {
                animation = figure->AnimationName();
                steps.clear();
            }
        }
        figure->transform()->SetPosition(Vec3{x, 0, 0});
        figure->Advance(dt);
        steps.push_back(dt);
        engine::SkeletonAnimation* fresh = Figure("Fresh", {x, 0, 0}, animation.c_str(), true);
        if (frame >= 12 && changes) c.change(*fresh);
        fresh->transform()->SetPosition(Vec3{x, 0, 0});
        if (fresh->AnimationName() != animation) fresh->SetAnimation(0, animation, true);
        for (float step : steps) fresh->Advance(step);
        const bool readBack = frame % 5 == 4;
        const engine::DrawList got = Drawn(figure, readBack);
        const engine::DrawList want = Drawn(fresh, true);
        SCOPED_TRACE("frame " + std::to_string(frame));
        ASSERT_EQ(got.Size(), want.Size());
        mostDrawn = std::max(mostDrawn, want.Size());
        fewestDrawn = std::min(fewestDrawn, want.Size());
        if (readBack) {
            EXPECT_TRUE(got.Equals(want));
        } else {
            for (size_t i = 0; i < got.Size(); ++i) {
                EXPECT_EQ(got[i].texture, want[i].texture) << "command " << i;
                Vec2 p[4], q[4];
                Corners(got[i], p);
                Corners(want[i], q);
                for (int k = 0; k < 4; ++k) {
                    EXPECT_LT(std::hypot(p[k].x - q[k].x, p[k].y - q[k].y),
                              engine::SkeletonAnimation::HOLD_PIXELS + 1e-3f)
                        << "command " << i << ", corner " << k;
                }
            }
        }
        engine::GameObject::Destroy(fresh->transform()->parent()->gameObject());
        host.Step();
    }
    // The row was cut short at the edge, and also seen whole.
    EXPECT_LT(fewestDrawn, 5u);
    EXPECT_EQ(mostDrawn, 5u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompRigAtTheEdge,
    ::testing::Values(AtTheEdge{"sliding", {}, {0, 0, 0}},
                      AtTheEdge{"stretched by another animation", [](auto& f) { f.SetAnimation(0, "Reach", true); },
                                {0, 0, 0}},
                      AtTheEdge{"grown", [](auto& f) { f.transform()->SetLocalScale(Vec3{1.6f, 1.6f, 1}); }, {0, 0, 0}},
                      AtTheEdge{"mirrored", [](auto& f) { f.SetFlipX(true); }, {0, 0, 0}},
                      AtTheEdge{"looked at from further right", {}, {0.7f, 0.1f, 0}}),
    testsupport::CaseName{});


// Every game figure, in every animation at several times, looked at by a small camera placed all round it:
// whenever a part of it lies inside that camera's view (as a camera four times as wide sees it), the figure
// draws for the small camera.
TEST(CompRigReach, NoFigureThatShowsIsLeftOut) {
    engine::testing::Host host;
    auto* wide = engine::GameObject::Create("Wide")->AddComponent<engine::Camera>();
    auto* narrow = engine::GameObject::Create("Narrow")->AddComponent<engine::Camera>();
    for (engine::Camera* c : {wide, narrow}) c->SetCullingMask(0);
    constexpr float kZoom = 4.0f;
    narrow->SetOrthographicSize(1.25f);
    wide->SetOrthographicSize(1.25f * kZoom);
    const std::filesystem::path rigs = std::filesystem::path(PLINKORY_ASSETS_DIR) / "Rigs";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(rigs)) {
        if (entry.path().extension() != ".json") continue;
        names.push_back(std::filesystem::relative(entry.path(), rigs).replace_extension().generic_string());
    }
    std::sort(names.begin(), names.end());
    ASSERT_GE(names.size(), 20u);
    int looked = 0, shown = 0;
    std::vector<std::string> missed;
    for (size_t n = 0; n < names.size(); ++n) {
        const std::string& name = names[n];
        auto* figure = engine::GameObject::Create("Figure")->AddComponent<engine::SkeletonAnimation>();
        ASSERT_TRUE(figure->SetRig(name)) << name;
        figure->SetFlipX(n % 2 == 1);  // the mirrored half too
        std::vector<std::string> animations;
        for (const auto& [animation, _] : figure->instance()->Definition()->animations) animations.push_back(animation);
        for (const std::string& animation : animations) {
            ASSERT_TRUE(figure->SetAnimation(0, animation, true));
            const float duration = figure->instance()->Definition()->Find(animation)->duration;
            for (int step = 0; step < 4; ++step) {
                figure->Advance(duration / 4.0f + 0.013f);
                for (int ray = 0; ray < 8; ++ray) {
                    for (float distance : {1.0f, 1.8f, 2.6f, 3.4f}) {
                        const float a = ray * 0.785398f + 0.3f;
                        const Vec3 at{distance * std::cos(a), distance * std::sin(a), 0.0f};
                        wide->transform()->SetPosition(at);
                        narrow->transform()->SetPosition(at);
                        wide->Sync();
                        narrow->Sync();
                        engine::RenderQueue all;
                        all.SetExactFrame(true);
                        figure->Submit(all, *wide);
                        engine::DrawList list;
                        all.Record(list);
                        // The narrow view in the wide camera's pixels, a pixel in from its edges.
                        const float w = static_cast<float>(wide->pixelWidth()), h = static_cast<float>(wide->pixelHeight());
                        const float x0 = w / 2 - w / (2 * kZoom) + 1, x1 = w / 2 + w / (2 * kZoom) - 1;
                        const float y0 = h / 2 - h / (2 * kZoom) + 1, y1 = h / 2 + h / (2 * kZoom) - 1;
                        // Parts, not only figures: a figure across the edge may leave out only parts wholly beyond it.
                        int partsInside = 0;
                        for (size_t i = 0; i < list.Size(); ++i) {
                            Vec2 c[4];
                            Corners(list[i], c);
                            float lx = c[0].x, hx = c[0].x, ly = c[0].y, hy = c[0].y;
                            for (const Vec2& p : c) {
                                lx = std::min(lx, p.x), hx = std::max(hx, p.x), ly = std::min(ly, p.y), hy = std::max(hy, p.y);
                            }
                            if (hx > x0 && lx < x1 && hy > y0 && ly < y1) ++partsInside;
                        }
                        const bool inside = partsInside > 0;
                        engine::RenderQueue seen;
                        seen.SetExactFrame(true);
                        const int drawn = figure->Submit(seen, *narrow);
                        seen.Discard();
                        ++looked;
                        shown += inside ? 1 : 0;
                        if (drawn < partsInside && missed.size() < 10) {
                            missed.push_back(name + " " + animation + " step " + std::to_string(step) + " ray " +
                                             std::to_string(ray) + " at " + std::to_string(distance));
                        }
                    }
                }
            }
        }
        engine::GameObject::Destroy(figure->gameObject());
        host.Step();
    }
    EXPECT_TRUE(missed.empty()) << ::testing::PrintToString(missed);
    // The cameras caught the figures both in and out of view.
    EXPECT_GT(shown, looked / 10);
    EXPECT_LT(shown, looked - looked / 10);
}

}  // namespace
