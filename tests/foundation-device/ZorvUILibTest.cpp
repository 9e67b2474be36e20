// Screen-shape maths: the factor between the 4:3 and 16:9 ends, the tall-screen offset bands, rectangles from
// corners and the 2D look rotation.
#include <gtest/gtest.h>

#include "DeviceTestSupport.h"
#include "ZorvLib/Lib/Helper/ZorvUILib.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using Zorv::ZorvUILib;
using ARRange = ZorvUILib::ARRange;

void ExpectRect(const engine::Rect& got, const engine::Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.width, want.width, 1e-3f);
    EXPECT_NEAR(got.height, want.height, 1e-3f);
}

class ZorvUILibTest : public ::testing::Test {
protected:
    ZorvUILibTest() {
        ZorvUILib::ResetCache();
        ZorvUILib::SetScreenSizeSource([this] { return screen; });
    }
    ~ZorvUILibTest() override {
        ZorvUILib::SetScreenSizeSource(nullptr);
        ZorvUILib::ResetCache();
    }
    void Screen(int width, int height) { screen = {width, height}; }

    ZorvUILib::ScreenSize screen{1080, 1920};
    device_test::LogRecorder log;
};

struct ShapeCase {
    int width, height;
    ARRange band;
    float factor;
    float lerped;  // LerpResolution(10, 20)
};

TEST_F(ZorvUILibTest, ScreenShapeFactorAndBand) {
    const ShapeCase cases[] = {
        {1536, 2048, ARRange::IPAD_IPHONE, 0.0f, 10.0f},
        {1080, 1920, ARRange::IPAD_IPHONE, 0.9999995f, 20.0f},
        {1080, 2400, ARRange::MORE_IPHONE, 1.0f, 20.0f},
        {768, 1010, ARRange::LOWER_IPAD, 0.0f, 10.0f},
        {1000, 1330, ARRange::IPAD_IPHONE, -0.0075f, 10.0f},
        {1000, 1555, ARRange::IPAD_IPHONE, 0.4987f, 14.987f},
        {1000, 1787, ARRange::IPAD_IPHONE, 1.0207f, 20.0f},
        {1000, 1788, ARRange::MORE_IPHONE, 1.0f, 20.0f},
    };
    for (const ShapeCase& c : cases) {
        Screen(c.width, c.height);
        EXPECT_NEAR(ZorvUILib::GetMyLerpResolution(true), c.factor, 1e-4f) << c.width << "x" << c.height;
        EXPECT_EQ(ZorvUILib::ScreenAspectRatio(), c.band) << c.width << "x" << c.height;
        EXPECT_NEAR(ZorvUILib::LerpResolution(10.0f, 20.0f), c.lerped, 1e-3f) << c.width << "x" << c.height;
    }
}

TEST_F(ZorvUILibTest, TheFactorIsCachedUntilRefreshed) {
    EXPECT_EQ(ZorvUILib::ScreenAspectRatio(), ARRange::LOWER_IPAD) << "before any computation";
    Screen(1536, 2048);
    EXPECT_NEAR(ZorvUILib::GetMyLerpResolution(false), 0.0f, 1e-5f);
    Screen(1080, 1920);
    EXPECT_NEAR(ZorvUILib::GetMyLerpResolution(false), 0.0f, 1e-5f);
    EXPECT_NEAR(ZorvUILib::LerpResolution(10.0f, 20.0f), 10.0f, 1e-4f);
    EXPECT_NEAR(ZorvUILib::GetMyLerpResolution(true), 1.0f, 1e-5f);
}

struct BandCase {
    int width, height;
    float offset;
    float errorY;
};

TEST_F(ZorvUILibTest, TallScreenOffsetsByAspectBand) {
    const BandCase cases[] = {
        {1080, 1920, 0.0f, 0.0f},        // 1.778
        {1000, 1799, 0.0f, 0.0f},        // just below 1.8
        {1080, 1944, 10.0f, 0.044375f},  // exactly 1.8
        {1080, 2052, 10.0f, 0.044375f},  // exactly 1.9
        {1000, 1901, 25.0f, 0.1109375f},
        {1080, 2160, 25.0f, 0.1109375f},  // exactly 2.0
        {1080, 2400, 40.0f, 0.1775f},     // 2.222
        {1000, 3000, 40.0f, 0.1775f},     // exactly 3.0
        {1000, 3001, 0.0f, 0.0f},
        {1536, 2048, 0.0f, 0.0f},
    };
    for (const BandCase& c : cases) {
        Screen(c.width, c.height);
        EXPECT_EQ(ZorvUILib::MinUIOffset(), Vec2(0.0f, c.offset)) << c.width << "x" << c.height;
        EXPECT_EQ(ZorvUILib::MaxUIOffset(), Vec2(0.0f, c.offset == 0.0f ? 0.0f : -c.offset))
            << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(ZorvUILib::GAMEPLAY_ERRORY(), c.errorY) << c.width << "x" << c.height;
    }
    EXPECT_FLOAT_EQ(ZorvUILib::MAP_OFFSET(), 0.8f);
    EXPECT_FALSE(ZorvUILib::IsIphoneX());
}

TEST_F(ZorvUILibTest, AScreenWithoutSizeCountsAsSixteenByNine) {
    Screen(0, 0);
    EXPECT_NEAR(ZorvUILib::GetMyLerpResolution(true), 1.0f, 1e-5f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no size"), 1);
}

TEST_F(ZorvUILibTest, NewColorScalesChannels) {
    const engine::Color c = ZorvUILib::newColor(255, 128, 0);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_NEAR(c.g, 0.50196f, 1e-5f);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
}

TEST_F(ZorvUILibTest, RectanglesFromCorners) {
    Screen(1080, 1920);
    const std::array<Vec3, 4> corners = {Vec3(1, 2), Vec3(1, 5), Vec3(4, 5), Vec3(4, 2)};
    EXPECT_EQ(ZorvUILib::GetWorldRect(corners, false), engine::Rect(1, 5, 3, 3));
    EXPECT_EQ(ZorvUILib::GetWorldRect(corners, true), engine::Rect(1, 1915, 3, 3));
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());

    // Mirrored corners: logged, the sides taken as their lengths.
    const std::array<Vec3, 4> mirrored = {Vec3(4, 5), Vec3(4, 2), Vec3(1, 2), Vec3(1, 5)};
    EXPECT_EQ(ZorvUILib::GetWorldRect(mirrored, false), engine::Rect(4, 2, 3, 3));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "negative side"), 1);
}

TEST_F(ZorvUILibTest, ScreenRectThroughAnOrthographicCamera) {
    Screen(1080, 1920);
    // Size 8: the camera sees 16 units of height (120 px per unit) and 9 of width.
    const ZorvUILib::CameraView camera{Vec3(0, 0, -10), 8.0f};
    const std::array<Vec3, 4> corners = {Vec3(-1, -1), Vec3(-1, 1), Vec3(1, 1), Vec3(1, -1)};
    ExpectRect(ZorvUILib::GetScreenRect(corners, false, camera), engine::Rect(420, 1080, 240, 240));
    ExpectRect(ZorvUILib::GetScreenRect(corners, true, camera), engine::Rect(420, 840, 240, 240));

    ZorvUILib::CameraView half{Vec3(2, 0, -10), 8.0f, engine::Rect(0.5f, 0.0f, 0.5f, 1.0f)};
    EXPECT_EQ(ZorvUILib::WorldToScreenPoint(half, Vec3(2, 0)), Vec2(810, 960));
}

struct LookCase {
    Vec3 position, up, lookAt;
    float z, w;
};

TEST_F(ZorvUILibTest, LookRotationReducedToTheZTurn) {
    const float h = 0.70710677f;
    const LookCase cases[] = {
        {Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 5), 0.0f, 1.0f},
        {Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(3, 0, 0), 0.0f, h},
        {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 0, 1), -h, h},
        {Vec3(2, 2, 0), Vec3(-1, 0, 0), Vec3(2, 2, 1), h, h},
        {Vec3(1, 1, 1), Vec3(0, 1, 0), Vec3(1, 1, 1), 0.0f, 1.0f},
    };
    for (const LookCase& c : cases) {
        const ZorvUILib::Quaternion q = ZorvUILib::Get2DLookAt(c.position, c.up, c.lookAt);
        EXPECT_EQ(q.x, 0.0f);
        EXPECT_EQ(q.y, 0.0f);
        EXPECT_NEAR(q.z, c.z, 1e-5f);
        EXPECT_NEAR(q.w, c.w, 1e-5f);
    }
}

}  // namespace
