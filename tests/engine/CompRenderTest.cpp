// Sprites and cameras: sorting, conversions between world, viewport and screen, the main camera, the
// placeholder of a missing picture, reading the frame back.
#include <gtest/gtest.h>

#include "CompPictures.h"
#include "CompTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Presentation.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Host.h"

namespace {

using engine::Color;
using engine::Vec3;

class CompRender : public ::testing::Test {
protected:
    comp_test::CompAssetsHost assets;
    engine::testing::Host host{assets.options};

    engine::Camera* MakeCamera(float size = 4.8f) {
        engine::GameObject* go = engine::GameObject::Create("Camera");
        auto* camera = go->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(size);
        camera->SetBackgroundColor(Color::black());
        return camera;
    }

    // A plain square sprite (the row picture) in one colour at `x`.
    engine::SpriteRenderer* Square(const char* name, float x, Color color, int order) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(Vec3{x, 0, 0});
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        r->SetSprite("row");
        r->SetColor(color);
        r->SetSortingOrder(order);
        return r;
    }

    comp_test::Rgba ShotPixel(int x, int y) {
        const std::string shot = (host.DataDir() / "shot.png").string();
        EXPECT_TRUE(host.SaveScreenshot(shot));
        return comp_test::PixelOf(shot, x, y);
    }
};

TEST_F(CompRender, SortingOrderDecidesWhatDrawsOnTopWhateverTheCreationOrder) {
    MakeCamera();
    // The row picture is 40×40 design pixels at 100 per unit: 0.4 units, 40 screen pixels here.
    Square("Red", 0.0f, Color{1, 0, 0, 1}, 5);
    Square("Blue", 0.1f, Color{0, 0, 1, 1}, 1);
    engine::SpriteRenderer* green = Square("Green", 0.2f, Color{0, 1, 0, 1}, 3);
    host.Step();
    // Screen centre is (270, 480); x = 0.15 units lies under all three; red is on top. (The purple picture
    // tinted by a pure colour keeps only that channel.)
    const comp_test::Rgba top = ShotPixel(270 + 15, 480 + 10);
    EXPECT_GT(top.r, 100);
    EXPECT_LT(top.g, 20);
    EXPECT_LT(top.b, 20);
    // Only blue and green at x = 0.25: green (3) over blue (1).
    const comp_test::Rgba right = ShotPixel(270 + 25, 480 + 10);
    EXPECT_GT(right.g, 60);
    EXPECT_LT(right.b, 20);

    green->SetSortingLayerName("Background");  // a lower layer beats any order
    const comp_test::Rgba now = ShotPixel(270 + 25, 480 + 10);
    EXPECT_GT(now.b, 100);
    EXPECT_LT(now.g, 20);
}

TEST_F(CompRender, CamerasConvertBetweenWorldViewportAndScreen) {
    engine::Camera* camera = MakeCamera(5.0f);
    camera->transform()->SetPosition(Vec3{2, 1, -10});
    host.Step();
    EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 96.0f);  // 960 / 10
    const Vec3 screen = camera->WorldToScreenPoint({2, 1, 0});
    EXPECT_FLOAT_EQ(screen.x, 270.0f);
    EXPECT_FLOAT_EQ(screen.y, 480.0f);
    const Vec3 world = camera->ScreenToWorldPoint({270 + 96, 480 + 192, 7});
    EXPECT_FLOAT_EQ(world.x, 3.0f);
    EXPECT_FLOAT_EQ(world.y, 3.0f);
    EXPECT_FLOAT_EQ(world.z, 7.0f);
    const Vec3 vp = camera->WorldToViewportPoint({2, 1 + 5, 0});
    EXPECT_FLOAT_EQ(vp.x, 0.5f);
    EXPECT_FLOAT_EQ(vp.y, 1.0f);
    EXPECT_EQ(camera->ViewportToScreenPoint({1, 1, 0}), (Vec3{540, 960, 0}));

    // Half the screen: the lower half's viewport.
    camera->SetRect({0, 0, 1, 0.5f});
    EXPECT_EQ(camera->pixelHeight(), 480);
    EXPECT_FLOAT_EQ(camera->WorldToScreenPoint({2, 1, 0}).y, 240.0f);
}

TEST_F(CompRender, TheMainCameraIsTheTaggedOneElseTheFirst) {
    EXPECT_EQ(engine::Camera::main(), nullptr);
    engine::Camera* first = MakeCamera();
    engine::Camera* second = MakeCamera();
    EXPECT_EQ(engine::Camera::main(), first);
    second->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(engine::Camera::main(), second);
    second->SetEnabled(false);
    EXPECT_EQ(engine::Camera::main(), first);
    // A camera that draws nothing (a backdrop behind a letterbox) never stands in for the main one.
    first->SetCullingMask(0);
    EXPECT_EQ(engine::Camera::main(), nullptr);
    engine::Camera* third = MakeCamera();
    EXPECT_EQ(engine::Camera::main(), third);
}

TEST_F(CompRender, AMissingPictureDrawsThePlaceholderAndSaysSo) {
    MakeCamera();
    engine::GameObject* go = engine::GameObject::Create("Missing");
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->SetSprite("Bubbles/NoSuchBubble");
    ASSERT_NE(r->sprite(), nullptr);
    EXPECT_TRUE(r->sprite()->isPlaceholder());
    EXPECT_EQ(engine::SpriteLibrary::Load("Bubbles/NoSuchBubble"), r->sprite());  // one asset per name
    go->transform()->SetLocalScale(Vec3{10, 10, 1});  // 8 px at 100 per unit, ten times: 80 screen pixels
    host.Step();
    const comp_test::Rgba p = ShotPixel(270 - 30, 480 - 30);
    EXPECT_GT(p.r + p.g + p.b, 300);  // the magenta and white checks, not the black background
    const engine::Rect b = r->bounds();
    EXPECT_NEAR(b.width, 0.8f, 1e-4f);
}

TEST_F(CompRender, BoundsFollowPivotScaleAndRotation) {
    engine::SpriteRenderer* r = Square("Box", 1.0f, Color::white(), 0);
    EXPECT_NEAR(r->bounds().x, 0.8f, 1e-5f);
    EXPECT_NEAR(r->bounds().width, 0.4f, 1e-5f);
    r->transform()->SetLocalRotation(45.0f);
    EXPECT_NEAR(r->bounds().width, 0.4f * std::sqrt(2.0f), 1e-4f);
}

TEST_F(CompRender, AFrameCaptureReadsWhatTheFrameDrew) {
    MakeCamera();
    Square("Red", 0.0f, Color{1, 0, 0, 1}, 0);
    engine::CapturedPixels got;
    engine::FrameCapture::Capture({250, 460, 40, 40}, [&](const engine::CapturedPixels& p) { got = p; });
    const std::string png = (host.DataDir() / "capture.png").string();
    bool written = false;
    engine::FrameCapture::CaptureToPng({0, 0, 540, 960}, png, [&](bool ok) { written = ok; });
    EXPECT_EQ(engine::FrameCapture::PendingCount(), 2);
    host.Step();
    EXPECT_EQ(engine::FrameCapture::PendingCount(), 0);
    ASSERT_EQ(got.width, 40);
    ASSERT_EQ(got.height, 40);
    const size_t centre = (20 * 40 + 20) * 4;
    EXPECT_GT(got.rgba[centre], 100);  // red
    EXPECT_LT(got.rgba[centre + 2], 60);
    EXPECT_TRUE(written);
    EXPECT_EQ(comp_test::PixelOf(png, 0, 0).r, 0);
}

}  // namespace
