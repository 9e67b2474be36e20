// What a kept frame redraws: the rectangles found between two frames' draw lists, merged into a few, must hold
// every pixel whose picture differs; and commands that paint the same pixels count as no change.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/gfx/DirtyRegion.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/RenderQueue.h"
#include "engine/gfx/TextureCache.h"

namespace engine {
namespace {

constexpr int kW = 120;
constexpr int kH = 200;

bool Inside(const std::vector<IntRect>& rects, int x, int y) {
    return std::any_of(rects.begin(), rects.end(),
                       [&](const IntRect& r) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; });
}

struct MergeCase {
    const char* name;
    int rects;
    int maxSide;
    size_t maxRects;
    float fullShare;
};

class DirtyRegionMerge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(DirtyRegionMerge, KeepsEveryChangedPixelInFewRectsOnTheScreen) {
    const MergeCase& c = GetParam();
    const IntRect screen{0, 0, kW, kH};
    std::mt19937 random(3);
    for (int trial = 0; trial < 40; ++trial) {
        std::vector<IntRect> added;
        DirtyRegion region(screen);
        for (int i = 0; i < c.rects; ++i) {
            // Some hang over the screen's edges.
            const IntRect r{static_cast<int>(random() % (kW + 20)) - 10, static_cast<int>(random() % (kH + 20)) - 10,
                            1 + static_cast<int>(random() % c.maxSide), 1 + static_cast<int>(random() % c.maxSide)};
            added.push_back(r);
            region.Add(r);
        }
        region.Finish(c.maxRects, c.fullShare);
        const std::vector<IntRect>& out = region.Rects();
        ASSERT_LE(out.size(), c.maxRects);
        for (const IntRect& r : out) {
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= kW && r.y + r.h <= kH && r.w > 0 && r.h > 0);
        }
        for (const IntRect& r : added) {
            for (int y = std::max(0, r.y); y < std::min(kH, r.y + r.h); ++y) {
                for (int x = std::max(0, r.x); x < std::min(kW, r.x + r.w); ++x) {
                    ASSERT_TRUE(Inside(out, x, y)) << "pixel " << x << "," << y << " of trial " << trial;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DirtyRegion, DirtyRegionMerge,
                         ::testing::Values(MergeCase{"AFewSmallOnes", 5, 12, 24, 0.6f},
                                           MergeCase{"MoreThanMayStaySeparate", 60, 10, 8, 0.6f},
                                           MergeCase{"AWholeBoardOnTheMove", 200, 8, 24, 0.6f},
                                           MergeCase{"LargeOnesThatBecomeTheScreen", 12, 90, 24, 0.5f},
                                           MergeCase{"OneRectAtMost", 30, 20, 1, 1.0f}),
                         [](const ::testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

// Filled rectangles on a small canvas, painted in order, each by a number of its own colour. `id` follows a
// box through the edits (0: none), for the hints of where it stood in the last list.
struct Box {
    int x, y, w, h;
    uint8_t colour;
    int id = 0;
};

// What the boxes say of where they stood in `was`: nothing, the truth, or a wrong place (a box that stands
// elsewhere, or a list that is not `was`).
enum class Hints { None, Right, Wrong };

DrawList ListOf(const std::vector<Box>& boxes, Hints hints = Hints::None, const DrawList* was = nullptr,
                const std::vector<Box>* before = nullptr) {
    DrawList list;
    for (size_t k = 0; k < boxes.size(); ++k) {
        const Box& b = boxes[k];
        DrawCommand c;
        c.kind = DrawCommand::Kind::Fill;
        c.dst = {static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.w), static_cast<float>(b.h)};
        c.rgba[0] = b.colour;
        DrawList::Hint hint;
        if (hints != Hints::None && was != nullptr && before != nullptr && !before->empty()) {
            size_t at = before->size();
            for (size_t i = 0; i < before->size(); ++i) {
                if (b.id != 0 && (*before)[i].id == b.id) at = i;
            }
            if (hints == Hints::Right && at < before->size()) hint = {was->Serial(), static_cast<uint32_t>(at)};
            if (hints == Hints::Wrong) {
                hint = k % 3 == 0 ? DrawList::Hint{was->Serial() + 1000, static_cast<uint32_t>(at)}
                                  : DrawList::Hint{was->Serial(), static_cast<uint32_t>((k * 7) % (before->size() + 2))};
            }
        }
        list.Add(c, nullptr, hint);
    }
    return list;
}

std::vector<uint8_t> Paint(const std::vector<Box>& boxes) {
    std::vector<uint8_t> canvas(kW * kH, 0);
    for (const Box& b : boxes) {
        for (int y = std::max(0, b.y); y < std::min(kH, b.y + b.h); ++y) {
            for (int x = std::max(0, b.x); x < std::min(kW, b.x + b.w); ++x) canvas[y * kW + x] = b.colour;
        }
    }
    return canvas;
}

class DrawListChanges : public ::testing::TestWithParam<Hints> {};

TEST_P(DrawListChanges, EveryPixelThatDiffersLiesInAChangedRect) {
    // Random frames, each the last one with a few edits: moves, recolours, insertions, removals and swaps in
    // the order, at the ends as well as in the middle (where the list's pairing works differently). Hints of
    // where a command stood, right or wrong, may spare the lookup but never hide a change.
    std::mt19937 random(17);
    int nextId = 0;
    auto randomBox = [&] {
        return Box{static_cast<int>(random() % kW) - 8, static_cast<int>(random() % kH) - 8,
                   1 + static_cast<int>(random() % 30), 1 + static_cast<int>(random() % 30),
                   static_cast<uint8_t>(1 + random() % 5), ++nextId};  // few colours: equal commands repeat
    };
    const IntRect screen{0, 0, kW, kH};
    std::vector<Box> before;
    for (int i = 0; i < 40; ++i) before.push_back(randomBox());
    for (int frame = 0; frame < 300; ++frame) {
        std::vector<Box> after = before;
        const int edits = static_cast<int>(random() % 4);
        for (int e = 0; e < edits && !after.empty(); ++e) {
            const size_t at = random() % 3 == 0 ? (random() % 2 ? 0 : after.size() - 1) : random() % after.size();
            switch (random() % 5) {
                case 0: after[at].x += static_cast<int>(random() % 7) - 3; break;
                case 1: after[at].colour = static_cast<uint8_t>(1 + random() % 5); break;
                case 2: after.insert(after.begin() + static_cast<std::ptrdiff_t>(at), randomBox()); break;
                case 3: after.erase(after.begin() + static_cast<std::ptrdiff_t>(at)); break;
                default:
                    if (at + 1 < after.size()) std::swap(after[at], after[at + 1]);
                    break;
            }
        }
        const DrawList was = ListOf(before), now = ListOf(after, GetParam(), &was, &before);
        std::vector<IntRect> changed;
        now.ChangedSince(was, screen, changed);
        const std::vector<uint8_t> a = Paint(before), b = Paint(after);
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                if (a[y * kW + x] != b[y * kW + x]) {
                    ASSERT_TRUE(Inside(changed, x, y)) << "pixel " << x << "," << y << " in frame " << frame;
                }
            }
        }
        if (edits == 0) {
            EXPECT_TRUE(now.Equals(was));
            EXPECT_TRUE(changed.empty());
        }
        before = after;
    }
}

INSTANTIATE_TEST_SUITE_P(Hints, DrawListChanges, ::testing::Values(Hints::None, Hints::Right, Hints::Wrong),
                         [](const ::testing::TestParamInfo<Hints>& info) {
                             return std::string(info.param == Hints::None    ? "WithoutHints"
                                                : info.param == Hints::Right ? "WithRightHints"
                                                                             : "WithWrongHints");
                         });

TEST(DrawListRounding, AStraightQuadMovedWithinItsRoundedPixelsIsNoChange) {
    testing_support::SoftwareTarget target(60, 40);
    TextureCache cache(target.Renderer());
    const auto texture = cache.FromBitmap(Bitmap(20, 10, Rgba8{200, 30, 30, 255}));
    RenderQueue queue;
    auto record = [&](float x, float rotation) {
        ScreenQuadDraw quad;
        quad.texture = texture.get();
        quad.dst = {x, 5.2f, 20.0f, 10.0f};
        quad.rotation = rotation;
        queue.SubmitQuad(quad);
        DrawList list;
        queue.Record(list);
        return list;
    };
    auto picture = [&](const DrawList& list) {
        target.Clear(0, 0, 0);
        queue.Draw(target.Renderer(), target.Surface(), list);
        return target.Capture();
    };
    struct Case {
        float x;
        bool same;
    };
    const DrawList base = record(10.0f, 0.0f);
    const Bitmap basePicture = picture(base);
    for (const Case& c : {Case{10.3f, true}, Case{9.6f, true}, Case{10.5f, false}, Case{11.0f, false}}) {
        SCOPED_TRACE(c.x);
        const DrawList moved = record(c.x, 0.0f);
        EXPECT_EQ(moved.Equals(base), c.same);
        EXPECT_EQ(Bitmap::Compare(picture(moved), basePicture, 0).pixelsOverTolerance == 0, c.same);
    }
    // A turned quad is rasterised from its exact place: there the smallest move is a change.
    EXPECT_FALSE(record(10.3f, 20.0f).Equals(record(10.0f, 20.0f)));
}

}  // namespace
}  // namespace engine
