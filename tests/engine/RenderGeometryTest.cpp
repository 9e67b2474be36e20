// Camera maths, the sorting-layer table and the geometry of sliced and filled UI images.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/gfx/ImageGeometry.h"
#include "engine/gfx/OrthoCamera.h"
#include "engine/gfx/SortingLayers.h"

namespace engine {
namespace {

using testing_support::LogRecorder;

// Checks calculations by their numbers instead of by pixels: conversions between world, viewport
// and screen, the order of the layer table, and the pieces that sliced and filled images are cut
// into. The camera tests share this portrait camera, which has 960 / 16 = 60 pixels per unit and
// sees x from -3.5 to 5.5 and y from -6 to 10. Screen y grows upwards in the camera tests, while
// the image rectangles have y growing downwards, so bottom and top swap between the two groups.
OrthoCamera PortraitCamera() {
    OrthoCamera camera;
    camera.SetScreenSize(540, 960);
    camera.orthographicSize = 8.0f;  // 16 units tall, 9 wide
    camera.position = {1.0f, 2.0f};
    return camera;
}

TEST(OrthoCamera, MapsWorldToScreenWithTheOriginAtTheBottomLeft) {
    const OrthoCamera camera = PortraitCamera();
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 60.0f);
    EXPECT_FLOAT_EQ(camera.Aspect(), 540.0f / 960.0f);
    struct Case {
        Vec2 world;
        Vec2 viewport;
        Vec2 screen;
    } cases[] = {
        {{1.0f, 2.0f}, {0.5f, 0.5f}, {270.0f, 480.0f}},      // the camera's centre
        {{-3.5f, -6.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},        // bottom-left corner
        {{5.5f, 10.0f}, {1.0f, 1.0f}, {540.0f, 960.0f}},     // top-right corner
        {{1.0f, 10.0f}, {0.5f, 1.0f}, {270.0f, 960.0f}},     // top edge
    };
    // Each point goes forward to viewport and screen and then back again, so an error in either
    // direction shows up even where the other would hide it. The tolerances grow with the size of
    // the numbers compared.
    for (const auto& c : cases) {
        const Vec2 v = camera.WorldToViewportPoint(c.world);
        const Vec2 s = camera.WorldToScreenPoint(c.world);
        EXPECT_NEAR(v.x, c.viewport.x, 1e-5f);
        EXPECT_NEAR(v.y, c.viewport.y, 1e-5f);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        const Vec2 back = camera.ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
        const Vec2 fromViewport = camera.ViewportToWorldPoint(v);
        EXPECT_NEAR(fromViewport.x, c.world.x, 1e-4f);
    }
    // The renderer's pixels run from the top: the top edge of the view is render row 0.
    const Vec2 render = camera.WorldToRender({1.0f, 10.0f});
    // The render row is the screen height minus screen y, here 960 - 960 = 0.
    EXPECT_NEAR(render.y, 0.0f, 1e-3f);
    const Vec3 withDepth = camera.WorldToScreenPoint(Vec3{1.0f, 2.0f, -7.0f});
    // Depth passes through unscaled; only x and y are converted.
    EXPECT_FLOAT_EQ(withDepth.z, -7.0f);
}

TEST(OrthoCamera, ViewportRectNarrowsWhatTheCameraSees) {
    OrthoCamera camera = PortraitCamera();
    // The fractions are measured from the bottom left, so this covers x from 270 to 540 and y from
    // 0 to 480.
    camera.viewport = {0.5f, 0.0f, 0.5f, 0.5f};  // the bottom-right quarter of the screen
    const Rect pixels = camera.PixelRect();
    EXPECT_FLOAT_EQ(pixels.x, 270.0f);
    EXPECT_FLOAT_EQ(pixels.width, 270.0f);
    EXPECT_FLOAT_EQ(pixels.height, 480.0f);
    // The camera still shows 16 units of height, now in 480 pixels, so the scale halves from 60 to
    // 30.
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 30.0f);
    const Vec2 centre = camera.WorldToScreenPoint(camera.position);
    // The middle of the narrowed area: 270 + 270 / 2 = 405, and 480 / 2 = 240 for y.
    EXPECT_NEAR(centre.x, 405.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 240.0f, 1e-3f);
    // Viewport coordinates are relative to the camera's own area: (405 - 270) / 270 = 0.5.
    // Measured against the whole screen it would be 0.75.
    EXPECT_NEAR(camera.ScreenToViewportPoint(centre).x, 0.5f, 1e-5f);
}

TEST(SortingLayers, OneOrderedTableWithTheBlockableCanvasOnTop) {
    for (const char* name : {"Default", "Background", "Animals", "ParticleEffects", "UI", "ZorvBlockableCanvas"}) {
        EXPECT_TRUE(SortingLayers::Exists(name)) << name;
    }
    // A lower index is drawn further back. These checks fix the relative order and not the
    // numbers, so layers can be inserted between them; for Animals only its presence is checked.
    EXPECT_LT(SortingLayers::IndexOf("Background"), SortingLayers::IndexOf("Default"));
    EXPECT_LT(SortingLayers::IndexOf("Default"), SortingLayers::IndexOf("ParticleEffects"));
    EXPECT_LT(SortingLayers::IndexOf("ParticleEffects"), SortingLayers::IndexOf("UI"));
    EXPECT_LT(SortingLayers::IndexOf("UI"), SortingLayers::IndexOf("ZorvBlockableCanvas"));
    // This layer must stay last in the table, so a new layer has to go somewhere before it.
    EXPECT_EQ(SortingLayers::IndexOf("ZorvBlockableCanvas"), static_cast<int>(SortingLayers::Names().size()) - 1);
    EXPECT_EQ(SortingLayers::NameOf(SortingLayers::IndexOf("UI")), "UI");
}

TEST(SortingLayers, UnknownLayerDrawsOnDefaultAndIsReportedOnce) {
    // Has to exist before the first lookup, since that is the one that writes the message.
    LogRecorder log;
    EXPECT_EQ(SortingLayers::IndexOf("NoSuchLayer"), SortingLayers::DefaultIndex());
    EXPECT_EQ(SortingLayers::IndexOf("NoSuchLayer"), SortingLayers::DefaultIndex());
    // Both lookups fell back to the default layer, yet only one message was logged, so a wrong
    // name used in every frame does not flood the log.
    EXPECT_EQ(log.Count("NoSuchLayer"), 1);
    // An index beyond the table gives the default layer's name instead of reading out of range.
    EXPECT_EQ(SortingLayers::NameOf(99), "Default");
}

TEST(ImageGeometry, SlicedKeepsCornersAndStretchesTheMiddle) {
    const IntRect region{0, 0, 60, 60};
    const SpriteBorder border{10, 10, 10, 10};
    // The last argument keeps border pixels at their texture size, so 10 texture pixels take 10 on
    // screen.
    const auto pieces = ImageGeometry::Sliced(region, border, Rect{100, 50, 200, 80}, 1.0f);
    // Pieces come row by row from the top left, which makes 0 the top-left corner, 4 the centre
    // and 8 the bottom-right corner.
    ASSERT_EQ(pieces.size(), 9u);
    // Top-left corner: 10×10 of texture to 10×10 of screen.
    EXPECT_FLOAT_EQ(pieces[0].src.width, 10.0f);
    EXPECT_FLOAT_EQ(pieces[0].dst.x, 100.0f);
    EXPECT_FLOAT_EQ(pieces[0].dst.width, 10.0f);
    // Centre: the middle 40×40 of texture stretched to 180×60.
    EXPECT_FLOAT_EQ(pieces[4].src.x, 10.0f);
    EXPECT_FLOAT_EQ(pieces[4].src.width, 40.0f);
    // 200 - 10 - 10 = 180 across, and 80 - 10 - 10 = 60 down.
    EXPECT_FLOAT_EQ(pieces[4].dst.width, 180.0f);
    EXPECT_FLOAT_EQ(pieces[4].dst.height, 60.0f);
    // Bottom-right corner ends at the rectangle's corner.
    EXPECT_FLOAT_EQ(pieces[8].dst.x + pieces[8].dst.width, 300.0f);
    EXPECT_FLOAT_EQ(pieces[8].dst.y + pieces[8].dst.height, 130.0f);
}

TEST(ImageGeometry, SlicedBordersShrinkWhenTheRectangleIsSmallerThanThem) {
    // The left and right borders want 20 + 20 = 40 pixels but the rectangle is only 20 wide, so
    // each has to shrink to 10.
    const auto pieces = ImageGeometry::Sliced({0, 0, 60, 60}, {20, 20, 20, 20}, Rect{0, 0, 20, 100}, 1.0f);
    float width = 0.0f;
    for (const auto& p : pieces) {
        // Adds up the top row only. Comparing floats exactly works here because the rectangle
        // itself starts at y = 0.
        if (p.dst.y == 0.0f) width += p.dst.width;
        EXPECT_GE(p.dst.x, 0.0f);
        EXPECT_LE(p.dst.x + p.dst.width, 20.0f + 1e-4f);
    }
    EXPECT_FLOAT_EQ(width, 20.0f);  // two 10-pixel corners, no middle column
}

// Source and destination are cut by the same share, so the picture is uncovered rather than
// squeezed. At 0.25 from the right, the source starts at 100 - 25 = 75 and the destination at 10 +
// 200 - 50 = 160. From the bottom, they start at 50 - 12.5 = 37.5, kept as a fraction, and at 20 +
// 100 - 25 = 95.
TEST(ImageGeometry, LinearFillShowsTheFilledPartFromItsOrigin) {
    const IntRect region{0, 0, 100, 50};
    const Rect dst{10, 20, 200, 100};
    struct Case {
        FillMethod method;
        FillOrigin origin;
        Rect src;
        Rect dst;
    } cases[] = {
        {FillMethod::Horizontal, 0, {0, 0, 25, 50}, {10, 20, 50, 100}},     // from the left
        {FillMethod::Horizontal, 1, {75, 0, 25, 50}, {160, 20, 50, 100}},   // from the right
        {FillMethod::Vertical, 0, {0, 37.5f, 100, 12.5f}, {10, 95, 200, 25}},  // from the bottom
        {FillMethod::Vertical, 1, {0, 0, 100, 12.5f}, {10, 20, 200, 25}},   // from the top
    };
    for (const auto& c : cases) {
        ImagePiece piece;
        ASSERT_TRUE(ImageGeometry::FilledLinear(region, dst, c.method, c.origin, 0.25f, piece));
        EXPECT_FLOAT_EQ(piece.src.x, c.src.x);
        EXPECT_FLOAT_EQ(piece.src.y, c.src.y);
        EXPECT_FLOAT_EQ(piece.src.width, c.src.width);
        EXPECT_FLOAT_EQ(piece.src.height, c.src.height);
        EXPECT_FLOAT_EQ(piece.dst.x, c.dst.x);
        EXPECT_FLOAT_EQ(piece.dst.y, c.dst.y);
        EXPECT_FLOAT_EQ(piece.dst.width, c.dst.width);
        EXPECT_FLOAT_EQ(piece.dst.height, c.dst.height);
    }
    ImagePiece none;
    // An empty fill returns false, which tells the caller that there is no piece to draw.
    EXPECT_FALSE(ImageGeometry::FilledLinear(region, dst, FillMethod::Horizontal, 0, 0.0f, none));
}

TEST(ImageGeometry, RadialFillSweepsFromItsOriginInTheChosenDirection) {
    const Rect dst{0, 0, 100, 100};
    // A quarter clockwise from the top: centre, top middle, top-right corner, right middle.
    const auto quarter = ImageGeometry::FilledRadial({0, 0, 100, 100}, dst, 2, 0.25f, true);
    // The points form a fan: the centre first, then the outline in sweep order, with a point at
    // each corner passed so that the shape follows the rectangle and not a circle.
    ASSERT_EQ(quarter.size(), 4u);
    EXPECT_NEAR(quarter[0].position.x, 50.0f, 1e-3f);
    EXPECT_NEAR(quarter[1].position.x, 50.0f, 1e-3f);
    EXPECT_NEAR(quarter[1].position.y, 0.0f, 1e-3f);
    EXPECT_NEAR(quarter[2].position.x, 100.0f, 1e-3f);
    EXPECT_NEAR(quarter[2].position.y, 0.0f, 1e-3f);
    EXPECT_NEAR(quarter[3].position.x, 100.0f, 1e-3f);
    EXPECT_NEAR(quarter[3].position.y, 50.0f, 1e-3f);
    // Counter-clockwise goes to the left instead.
    const auto other = ImageGeometry::FilledRadial({0, 0, 100, 100}, dst, 2, 0.25f, false);
    // The same quarter swept the other way ends at the middle of the left edge.
    EXPECT_NEAR(other.back().position.x, 0.0f, 1e-3f);
    EXPECT_TRUE(ImageGeometry::FilledRadial({0, 0, 100, 100}, dst, 0, 0.0f, true).empty());
    // A full turn passes all four corners.
    EXPECT_EQ(ImageGeometry::FilledRadial({0, 0, 100, 100}, dst, 0, 0.999f, true).size(), 7u);
}

}  // namespace
}  // namespace engine
