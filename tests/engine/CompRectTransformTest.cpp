// RectTransform layout: anchors, pivots, sizes and offsets; a parent's resize; the canvas over the screen and its
// scaler; the aspect ratio fitter.
#include <gtest/gtest.h>

#include "CompTestSupport.h"
#include "engine/testing/Host.h"
#include "engine/ui/AspectRatioFitter.h"

namespace {

using comp_test::MakeCanvas;
using comp_test::MakeRect;
using engine::Rect;
using engine::RectTransform;
using engine::Vec2;

class CompRectTransform : public ::testing::Test {
protected:
    // Built anew for each test, before Panel makes the first object.
    engine::testing::Host host;
    // The expected numbers rest on a parentless panel centred on the origin with y upwards: 400 by
    // 200 spans -200 to 200 and -100 to 100.
    RectTransform* Panel(Vec2 size) {
        auto* rt = RectTransform::Of(engine::GameObject::Create<RectTransform>("Panel"));
        rt->SetSizeDelta(size);
        return rt;
    }
};

TEST_F(CompRectTransform, AnchorsPivotAndSizeMakeTheRect) {
    RectTransform* parent = Panel({400, 200});
    auto* child = RectTransform::Of(engine::GameObject::Create<RectTransform>("Child", parent));
    // Stretched with 10-unit margins.
    child->SetAnchors({0, 0}, {1, 1});
    child->SetOffsets({10, 10}, {-10, -10});
    EXPECT_EQ(child->rect(), (Rect{-190, -90, 380, 180}));
    // The size delta is the upper offset less the lower one, -10 - 10 = -20; it is negative
    // because the child is smaller than its anchor area.
    EXPECT_EQ(child->sizeDelta(), (Vec2{-20, -20}));
    EXPECT_EQ(child->anchoredPosition(), (Vec2{0, 0}));
    EXPECT_EQ(child->offsetMin(), (Vec2{10, 10}));

    // Anchored to the top-right corner with its pivot there.
    child->SetAnchors({1, 1}, {1, 1});
    child->SetPivot({1, 1});
    child->SetSizeDelta({50, 30});
    child->SetAnchoredPosition({-5, -5});
    const Rect world = child->WorldRect();
    // The parent's top-right corner is (200, 100), so the child's pivot lands on (195, 95). The
    // rect starts at its lower-left corner, one full size further back: (145, 65).
    EXPECT_EQ(world, (Rect{200 - 5 - 50, 100 - 5 - 30, 50, 30}));
    // Axis 0 is the width. With both anchors on one point, nothing is added from the parent's
    // size.
    child->SetSizeWithCurrentAnchors(0, 80);
    EXPECT_EQ(child->rect().width, 80);
}

TEST_F(CompRectTransform, AParentsResizeKeepsEveryChildsAnchoredPositionAndSaysSo) {
    RectTransform* parent = Panel({400, 200});
    auto* top = RectTransform::Of(engine::GameObject::Create<RectTransform>("Top", parent));
    top->SetAnchors({0.5f, 1}, {0.5f, 1});
    top->SetSizeDelta({100, 20});
    top->SetAnchoredPosition({0, -15});
    auto* fill = RectTransform::Of(engine::GameObject::Create<RectTransform>("Fill", parent));
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});
    auto* grandchild = RectTransform::Of(engine::GameObject::Create<RectTransform>("Corner", fill));
    grandchild->SetAnchors({0, 0}, {0, 0});
    grandchild->SetAnchoredPosition({5, 5});
    int fillChanged = 0, topChanged = 0;
    // Subscribed after the set-up, so the size changes made above are not counted.
    fill->sizeChanged.Add(this, [&] { ++fillChanged; });
    top->sizeChanged.Add(this, [&] { ++topChanged; });

    parent->SetSizeDelta({600, 400});
    EXPECT_EQ(top->anchoredPosition(), (Vec2{0, -15}));
    // The parent's top edge rises from 100 to 200 and the anchor goes with it, giving 185.
    EXPECT_EQ(top->position().y, 200 - 15);
    EXPECT_EQ(fill->rect().width, 600);
    // The resize must pass through two levels: fill now starts at -300, and its own child is laid
    // out from there.
    EXPECT_EQ(grandchild->position().x, -300 + 5);
    // One notification, although width and height both changed.
    EXPECT_EQ(fillChanged, 1);
    EXPECT_EQ(topChanged, 0);  // a point anchor keeps its size
}

TEST_F(CompRectTransform, TransformMovesAreSeenAsAnchoredPositionsAndReparentingKeepsThem) {
    RectTransform* a = Panel({400, 200});
    RectTransform* b = Panel({100, 100});
    auto* child = RectTransform::Of(engine::GameObject::Create<RectTransform>("Child", a));
    child->SetAnchors({0, 0}, {0, 0});
    child->SetAnchoredPosition({20, 30});
    child->SetLocalPosition(engine::Vec3{-150, -50, 0});  // as a tween would
    // Local positions count from the parent's centre, anchored ones from the anchor, here the
    // corner (-200, -100): -150 + 200 = 50 and -50 + 100 = 50.
    EXPECT_EQ(child->anchoredPosition(), (Vec2{50, 50}));
    child->SetParent(b, false);
    EXPECT_EQ(child->anchoredPosition(), (Vec2{50, 50}));  // the local pose kept: the anchored position too
    // The corner of b is (-50, -50), so the same anchored position now means a local x of 0
    // instead of -150.
    EXPECT_EQ(child->localPosition().x, -50 + 50);
}

TEST_F(CompRectTransform, ARootCanvasCoversTheScreenAtItsScalersFactor) {
    auto* go = engine::GameObject::Create<RectTransform>("Canvas");
    auto* canvas = go->AddComponent<engine::Canvas>();
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0.0f);
    auto* corner = MakeRect("Corner", go->transform(), {100, 100}, {10, 10});
    host.Step();
    // The test screen is 540 by 960 and a match of 0 looks at the width alone: 540 / 1080 = 0.5.
    // The canvas rect stays in reference units, hence 1080 below.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_EQ(canvas->rectTransform()->rect().width, 1080.0f);
    EXPECT_EQ(corner->position().x, 50.0f);  // canvas units × 0.5 = screen pixels
    // The test adds no raycaster itself, so one has to come along with the components above.
    EXPECT_EQ(canvas->GetComponent<engine::GraphicRaycaster>() != nullptr, true);

    // Matching the height of a wider reference.
    scaler->SetReferenceResolution({540, 480});
    scaler->SetMatchWidthOrHeight(1.0f);
    host.Step();
    // A match of 1 looks at the height alone: 960 / 480 = 2. The width alone would give 540 / 540
    // = 1.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    EXPECT_FLOAT_EQ(scaler->ComputeScale(1080, 960), 2.0f);
    scaler->SetMatchWidthOrHeight(0.5f);
    // The width ratio is 1080 / 540 = 2 and the height ratio 480 / 480 = 1. Halfway is their
    // geometric mean, about 1.414, not the plain average 1.5.
    EXPECT_NEAR(scaler->ComputeScale(1080, 480), std::sqrt(2.0f), 1e-5f);  // between 2 and 1
}

TEST_F(CompRectTransform, TheAspectRatioFitterKeepsItsShape) {
    RectTransform* parent = Panel({400, 300});
    auto* child = RectTransform::Of(engine::GameObject::Create<RectTransform>("Photo", parent));
    auto* fitter = child->gameObject()->AddComponent<engine::AspectRatioFitter>();
    fitter->SetAspectRatio(2.0f);
    fitter->SetAspectMode(engine::AspectMode::FitInParent);
    // At 2:1 the full width needs a height of 200, which fits into 300; the full height would need
    // a width of 600 and stick out.
    EXPECT_EQ(child->rect().width, 400);
    EXPECT_EQ(child->rect().height, 200);
    fitter->SetAspectMode(engine::AspectMode::EnvelopeParent);
    // Enveloping takes the other choice: 600 by 300 covers the parent and overhangs its sides.
    EXPECT_EQ(child->rect().width, 600);
    EXPECT_EQ(child->rect().height, 300);
    fitter->SetAspectMode(engine::AspectMode::WidthControlsHeight);
    child->SetSizeWithCurrentAnchors(0, 500);
    // The width changes after the mode was set, so a frame runs before the height is read: 500 / 2
    // = 250.
    host.Step();
    EXPECT_EQ(child->rect().height, 250);
}

}  // namespace
