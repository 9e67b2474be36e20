// The letterbox of the main camera: the shape arithmetic over a table of screens, the manager over scene loads on a
// scripted display, and what the frame really shows at wide and very tall shapes.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ZorvLib/Lib/UI/Screen/StatusBarManager.h"
#include "ZorvLib/Lib/UI/Screen/ViewPortRectManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/Bitmap.h"
#include "support/ArtifactDir.h"
#include "support/ParamNames.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/Host.h"
#include "platform/screen/Display.h"
#include "platform/screen/TestDisplay.h"

namespace launch_test {
namespace {

// ---- the shape arithmetic ---------------------------------------------------------------------------------------

struct ShapeCase {
    const char* name;
    int width;
    int height;
    // True when height over width falls outside the limits, so that bars are needed.
    bool adjusted;
    // The expected viewport in fractions of the screen, rounded to about four decimals, which is
    // why the checks allow 5e-4.
    float x, y, w, h;
};

// The table is built on the first call and shared by both shape tests. The rows at exactly 1.3 and
// 2.35 pin the limits as inclusive: a screen right on one gets no bars. Rows with a zero or
// negative side must come out as a whole screen, with no division by zero showing through.
const std::vector<ShapeCase>& ShapeCases() {
    static const std::vector<ShapeCase> cases = {
        {"4:3 tablet, portrait", 1536, 2048, false, 0.0f, 0.0f, 1.0f, 1.0f},
        {"4:3 tablet, landscape", 2048, 1536, true, 0.2115f, 0.0f, 0.577f, 1.0f},
        {"9:16 phone", 1080, 1920, false, 0.0f, 0.0f, 1.0f, 1.0f},
        {"16:9 landscape", 1920, 1080, true, 0.2837f, 0.0f, 0.4327f, 1.0f},
        {"21:9 phone, portrait", 1080, 2520, false, 0.0f, 0.0f, 1.0f, 1.0f},
        {"21:9 landscape", 2520, 1080, true, 0.3352f, 0.0f, 0.3297f, 1.0f},
        {"taller than 2.35 : 1", 1080, 2640, true, 0.0f, 0.0193f, 1.0f, 0.9614f},
        {"a strip", 100, 1000, true, 0.0f, 0.3825f, 1.0f, 0.235f},
        {"exactly 2.35 : 1", 1000, 2350, false, 0.0f, 0.0f, 1.0f, 1.0f},
        {"exactly 1.3 : 1", 1000, 1300, false, 0.0f, 0.0f, 1.0f, 1.0f},
        {"square", 1000, 1000, true, 0.1154f, 0.0f, 0.7692f, 1.0f},
        {"no width", 0, 1920, false, 0.0f, 0.0f, 1.0f, 1.0f},
        {"no height", 1080, 0, false, 0.0f, 0.0f, 1.0f, 1.0f},
        {"nothing", 0, 0, false, 0.0f, 0.0f, 1.0f, 1.0f},
        {"negative", -1080, 1920, false, 0.0f, 0.0f, 1.0f, 1.0f},
    };
    return cases;
}

TEST(ViewPortShapeTest, BarsAppearOnlyBeyondTheTallAndWideLimits) {
    for (const ShapeCase& c : ShapeCases()) {
        SCOPED_TRACE(c.name);
        // Starts from the whole screen, so a row without bars passes whether the call writes these
        // values or leaves them alone.
        engine::Vec2 position{0.0f, 0.0f};
        engine::Vec2 size{1.0f, 1.0f};
        EXPECT_EQ(ViewPortRectManager::ComputeViewPort(c.width, c.height, position, size), c.adjusted);
        EXPECT_NEAR(position.x, c.x, 5e-4f);
        EXPECT_NEAR(position.y, c.y, 5e-4f);
        EXPECT_NEAR(size.x, c.w, 5e-4f);
        EXPECT_NEAR(size.y, c.h, 5e-4f);
    }
}

TEST(ViewPortShapeTest, TheKeptBandIsCentredAndHasTheLimitShape) {
    for (const ShapeCase& c : ShapeCases()) {
        if (!c.adjusted) continue;
        SCOPED_TRACE(c.name);
        // No starting viewport is given here: when the call returns true it must have filled in
        // both position and size.
        engine::Vec2 position;
        engine::Vec2 size;
        ASSERT_TRUE(ViewPortRectManager::ComputeViewPort(c.width, c.height, position, size));
        // Equal bars on both sides, inside the screen.
        EXPECT_NEAR(position.x * 2.0f + size.x, 1.0f, 1e-5f);
        EXPECT_NEAR(position.y * 2.0f + size.y, 1.0f, 1e-5f);
        EXPECT_GT(size.x, 0.0f);
        EXPECT_GT(size.y, 0.0f);
        // The band's shape in pixels, not in fractions. For 2048 x 1536 it is 1536 / (0.5769 *
        // 2048) = 1.3, the lower limit.
        const float bandRatio = (size.y * static_cast<float>(c.height)) / (size.x * static_cast<float>(c.width));
        // Rows that reach this point are either under 1.3 or over 2.35, so a test against 2 is
        // enough to tell which limit applies: 2640 > 2160 picks the tall one, 1536 > 4096 fails
        // and picks the wide one.
        const float limit = c.height > c.width * 2 ? ViewPortRectManager::MAX_TALL_RATIO
                                                   : ViewPortRectManager::MIN_TALL_RATIO;
        EXPECT_NEAR(bandRatio, limit, 1e-3f);
    }
}

// ---- the manager over scene loads -------------------------------------------------------------------------------

constexpr int TAGGED_SCENE = 1;
constexpr int OTHER_TAGGED_SCENE = 2;
constexpr int UNTAGGED_SCENE = 3;
constexpr int NO_CAMERA_SCENE = 4;
// Given to the scene cameras so that a test can see the black camera take over the same size.
constexpr float SCENE_ORTHO_SIZE = 6.5f;

void BuildCameraScene(const char* name, bool tagged) {
    engine::GameObject* go = engine::GameObject::Create(name);
    if (tagged) go->SetTag("MainCamera");
    go->AddComponent<engine::Camera>()->SetOrthographicSize(SCENE_ORTHO_SIZE);
}

// Runs the manager against a display whose size the tests set by hand, with four small scenes that
// differ in whether they have a camera and whether it is tagged. Log entries are collected so that
// warnings can be counted.
class ViewPortRectManagerTest : public ::testing::Test {
protected:
    ViewPortRectManagerTest() {
        engine::Log::SetConsole(false);
        listener = engine::Log::AddListener([this](const engine::LogEntry& entry) {
            // The listener and Warnings share this lock, so an entry logged from another thread
            // cannot change the list while it is being counted.
            std::lock_guard lock(mutex);
            lines.push_back(entry);
        });
        platform::Display::SetCurrent(display);
        engine::SceneRegistry::Clear();
        engine::SceneRegistry::Register(TAGGED_SCENE, "Tagged", [] { BuildCameraScene("Main Camera", true); });
        engine::SceneRegistry::Register(OTHER_TAGGED_SCENE, "OtherTagged",
                                        [] { BuildCameraScene("Second Camera", true); });
        engine::SceneRegistry::Register(UNTAGGED_SCENE, "Untagged", [] { BuildCameraScene("Plain Camera", false); });
        engine::SceneRegistry::Register(NO_CAMERA_SCENE, "NoCamera", [] { engine::GameObject::Create("Canvas"); });
    }
    // The listener holds this fixture's address and writes to its members, so it must be gone
    // before they are destroyed; lines and mutex go before host does, and anything logged after
    // that would reach dead objects.
    ~ViewPortRectManagerTest() override {
        platform::Display::SetCurrent(nullptr);
        engine::SceneRegistry::Clear();
        engine::Log::RemoveListener(listener);
        engine::Log::SetConsole(true);
    }

    // Loads the scene and runs one frame. A failed ASSERT leaves only this helper, not the test
    // that called it.
    void Load(int index) {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(index));
        host.Step();
    }
    // Asks the manager instead of searching the scene, so the tests check the camera it would
    // really fit. It is null when the scene has none.
    static engine::Camera* SceneCamera() { return ViewPortRectManager::Instance()->MainCamera(); }
    int Warnings(const std::string& fragment) {
        std::lock_guard lock(mutex);
        int n = 0;
        for (const auto& line : lines) {
            // The whole condition is a bool, which adds 1 for a matching warning and 0 for other
            // lines.
            n += line.level == engine::LogLevel::Warning && line.text.find(fragment) != std::string::npos;
        }
        return n;
    }
    static void ExpectRect(engine::Rect r, float x, float y, float w, float h) {
        EXPECT_NEAR(r.x, x, 5e-4f);
        EXPECT_NEAR(r.y, y, 5e-4f);
        EXPECT_NEAR(r.width, w, 5e-4f);
        EXPECT_NEAR(r.height, h, 5e-4f);
    }

    std::shared_ptr<platform::TestDisplay> display = std::make_shared<platform::TestDisplay>();
    engine::testing::Host host;
    std::mutex mutex;
    std::vector<engine::LogEntry> lines;
    int listener = 0;
};

TEST_F(ViewPortRectManagerTest, TheViewportIsAppliedAtTheNextSceneLoadAndAfterEveryLaterOne) {
    // 2640 / 1080 is 2.444, over the 2.35 limit: the band keeps 2.35 / 2.444 = 0.9614 of the
    // height, with bars of (1 - 0.9614) / 2 = 0.0193 above and below.
    display->size = {1080, 2640};
    Load(TAGGED_SCENE);
    ViewPortRectManager* manager = ViewPortRectManager::Instance();
    manager->Initialize();
    ASSERT_TRUE(manager->needAdjustment);
    // Worked out now, applied only when a scene has loaded.
    ExpectRect(SceneCamera()->rect(), 0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FALSE(manager->blackCam);

    Load(OTHER_TAGGED_SCENE);
    engine::Camera* main = SceneCamera();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->gameObject()->name(), "Second Camera");
    ExpectRect(main->rect(), 0.0f, 0.0193f, 1.0f, 0.9614f);

    ASSERT_TRUE(manager->blackCam);
    engine::Camera* black = manager->blackCam.get();
    // The black camera sits on the manager's own object, not in the scene, which is how the same
    // one can still be there after the next load.
    EXPECT_EQ(black->gameObject(), manager->gameObject());
    EXPECT_EQ(black->clearFlags(), engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(black->backgroundColor().r, 0.0f);
    EXPECT_EQ(black->backgroundColor().g, 0.0f);
    EXPECT_EQ(black->backgroundColor().b, 0.0f);
    EXPECT_EQ(black->backgroundColor().a, 1.0f);
    // An empty mask draws no layer at all: the camera is there only to clear the whole screen to
    // opaque black, bars included.
    EXPECT_EQ(black->cullingMask(), 0u);
    EXPECT_FLOAT_EQ(black->orthographicSize(), SCENE_ORTHO_SIZE);
    ExpectRect(black->rect(), 0.0f, 0.0f, 1.0f, 1.0f);
    const std::vector<engine::Camera*> order = engine::Camera::allCameras();
    ASSERT_EQ(order.size(), 2u);
    // The black camera has to come before the scene's. Its clear covers the full screen, so drawn
    // later it would wipe out the picture in the band.
    EXPECT_EQ(order.front(), black);

    // A later scene gets the same viewport, and the black camera is the one made before.
    Load(TAGGED_SCENE);
    ExpectRect(SceneCamera()->rect(), 0.0f, 0.0193f, 1.0f, 0.9614f);
    EXPECT_EQ(manager->blackCam.get(), black);
    EXPECT_EQ(engine::Camera::allCameras().size(), 2u);
}

// Here no scene is loaded after the size changes: a single frame must be enough for the manager to
// notice and to refit both the camera and the canvases.
TEST_F(ViewPortRectManagerTest, AWindowThatChangesShapeTakesTheBarsAndTheScreensAlongAtTheNextFrame) {
    display->size = {540, 960};
    ViewPortRectManager* manager = ViewPortRectManager::Instance();
    manager->Initialize();
    Load(TAGGED_SCENE);
    ExpectRect(SceneCamera()->rect(), 0.0f, 0.0f, 1.0f, 1.0f);
    ExpectRect(engine::Canvas::screenViewport(), 0.0f, 0.0f, 1.0f, 1.0f);

    // Turned to landscape: a portrait band in the middle, for the world and for the canvases alike.
    display->size = {2048, 1536};
    // 1536 / 2048 is 0.75, so the band becomes 0.75 / 1.3 = 0.577 wide.
    host.Step();
    ExpectRect(SceneCamera()->rect(), 0.2115f, 0.0f, 0.577f, 1.0f);
    ExpectRect(engine::Canvas::screenViewport(), 0.2115f, 0.0f, 0.577f, 1.0f);

    // And back: no bars left behind.
    display->size = {540, 960};
    host.Step();
    // Going back must restore the whole screen on the camera already in use, not just stop fitting
    // new ones.
    ExpectRect(SceneCamera()->rect(), 0.0f, 0.0f, 1.0f, 1.0f);
    ExpectRect(engine::Canvas::screenViewport(), 0.0f, 0.0f, 1.0f, 1.0f);
}

TEST_F(ViewPortRectManagerTest, ASceneWithoutATaggedCameraFitsItsOwnCameraNotTheBlackOne) {
    display->size = {2520, 1080};
    ViewPortRectManager::Instance()->Initialize();
    Load(NO_CAMERA_SCENE);  // the black camera is made here, and it is the only camera
    ASSERT_TRUE(ViewPortRectManager::Instance()->blackCam);
    // The black camera exists by now, yet it must not be reported as the main one; if it were, it
    // would be shrunk to the band and the bars would no longer be cleared.
    EXPECT_EQ(SceneCamera(), nullptr);
    ExpectRect(ViewPortRectManager::Instance()->blackCam->rect(), 0.0f, 0.0f, 1.0f, 1.0f);

    Load(UNTAGGED_SCENE);
    engine::Camera* main = SceneCamera();
    ASSERT_NE(main, nullptr);
    // With no tagged camera the manager falls back to the scene's untagged one, and still passes
    // over its own.
    EXPECT_EQ(main->gameObject()->name(), "Plain Camera");
    ExpectRect(main->rect(), 0.3352f, 0.0f, 0.3297f, 1.0f);
    ExpectRect(ViewPortRectManager::Instance()->blackCam->rect(), 0.0f, 0.0f, 1.0f, 1.0f);
}

// The sizes include two close to the limits: 2048 / 1536 is 1.333, just above 1.3, and 2520 / 1080
// is 2.333, just below 2.35.
TEST_F(ViewPortRectManagerTest, AScreenThatNeedsNoBarsGetsNoBlackCamera) {
    for (const platform::Display::PixelSize size : {platform::Display::PixelSize{1080, 1920},
                                                    platform::Display::PixelSize{1536, 2048},
                                                    platform::Display::PixelSize{1080, 2520}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        display->size = size;
        ViewPortRectManager* manager = ViewPortRectManager::Instance();
        // The manager lives on from one size to the next, so the shape is worked out by force; an
        // unforced call would keep the one from the previous pass.
        manager->CalculateViewPortRect(true);
        manager->Initialize();
        Load(TAGGED_SCENE);
        EXPECT_FALSE(manager->needAdjustment);
        ExpectRect(SceneCamera()->rect(), 0.0f, 0.0f, 1.0f, 1.0f);
        EXPECT_FALSE(manager->blackCam);
        // Only the new scene's camera is left: the previous scene's is gone and no black one has
        // been added.
        EXPECT_EQ(engine::Camera::allCameras().size(), 1u);
    }
}

TEST_F(ViewPortRectManagerTest, AScreenWithoutSizeLeavesTheViewportUnknownUntilItHasOne) {
    display->size = {0, 0};
    ViewPortRectManager* manager = ViewPortRectManager::Instance();
    manager->Initialize();
    EXPECT_FALSE(manager->needAdjustment);
    // Empty optionals mean that the shape is not known yet, which is different from a known whole
    // screen. That is what lets a later unforced call do the work.
    EXPECT_FALSE(manager->position.has_value());
    EXPECT_FALSE(manager->size.has_value());
    EXPECT_EQ(Warnings("the screen has no size (0 x 0)"), 1);
    Load(TAGGED_SCENE);
    ExpectRect(SceneCamera()->rect(), 0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FALSE(manager->blackCam);

    // Once the window has a size, an unforced call works it out.
    display->size = {2048, 1536};
    manager->CalculateViewPortRect(false);
    ASSERT_TRUE(manager->position.has_value());
    EXPECT_TRUE(manager->needAdjustment);
    // The calculation alone does not touch the camera here; the load that follows applies it.
    Load(TAGGED_SCENE);
    ExpectRect(SceneCamera()->rect(), 0.2115f, 0.0f, 0.577f, 1.0f);
}

TEST_F(ViewPortRectManagerTest, AnUnforcedRefreshKeepsTheShapeItKnowsAndAForcedOneLooksAgain) {
    display->size = {2048, 1536};
    ViewPortRectManager* manager = ViewPortRectManager::Instance();
    manager->Initialize();
    // No frame is run after this change, so the manager's own check for a new window shape does
    // not get in the way of the unforced call.
    display->size = {1080, 2640};
    manager->CalculateViewPortRect(false);
    // Both values must be present before they are read through the pointers below.
    ASSERT_TRUE(manager->position && manager->size);
    ExpectRect({manager->position->x, manager->position->y, manager->size->x, manager->size->y}, 0.2115f, 0.0f,
               0.577f, 1.0f);

    // The forced call replaces the stored landscape values, and the next load shows 0.9614 of the
    // height instead of 0.577 of the width.
    manager->CalculateViewPortRect(true);
    Load(TAGGED_SCENE);
    ExpectRect(SceneCamera()->rect(), 0.0f, 0.0193f, 1.0f, 0.9614f);

    // Back to an ordinary phone: new scenes keep their whole screen.
    display->size = {1080, 1920};
    manager->CalculateViewPortRect(true);
    EXPECT_FALSE(manager->needAdjustment);
    Load(TAGGED_SCENE);
    ExpectRect(SceneCamera()->rect(), 0.0f, 0.0f, 1.0f, 1.0f);
}

TEST_F(ViewPortRectManagerTest, InitializingTwiceWatchesSceneLoadsOnce) {
    // A shape with bars is needed here, because a second handler would give itself away by adding
    // a second black camera.
    display->size = {1080, 2640};
    ViewPortRectManager* manager = ViewPortRectManager::Instance();
    manager->Initialize();
    manager->Initialize();
    Load(TAGGED_SCENE);
    EXPECT_EQ(engine::Camera::allCameras().size(), 2u);  // one black camera, not one per handler
}

TEST_F(ViewPortRectManagerTest, TheStatusBarHookChangesNothing) {
    StatusBarManager* bar = StatusBarManager::Instance();
    bar->Initialize();
    bar->Show(false);
    bar->BarStyle(StatusBarManager::Style::LightContent);
    bar->BarAnim(StatusBarManager::Anim::Slide);
    EXPECT_TRUE(StatusBarManager::HasInstance());
    EXPECT_TRUE(bar->gameObject()->persistent());
    // No scene has been loaded, so a camera in this list could only come from the status bar
    // calls.
    EXPECT_EQ(engine::Camera::allCameras().size(), 0u);
}

// ---- what the frame shows ---------------------------------------------------------------------------------------

struct Pixel {
    uint8_t r = 0, g = 0, b = 0;
};

/// The pixel at (x, y) of a PNG, origin top-left; none when the file does not load or the point is off it (a
/// black default would pass for a bar).
std::optional<Pixel> ReadPixel(const std::string& file, int x, int y) {
    const std::optional<engine::Bitmap> image = engine::Bitmap::Load(file);
    if (!image || x < 0 || y < 0 || x >= image->Width() || y >= image->Height()) return std::nullopt;
    const engine::Rgba8 p = image->At(x, y);
    return Pixel{p.r, p.g, p.b};
}

// A window size with points to look at: those in bars must be black, and the one in band must show
// the scene's colour.
struct FrameCase {
    const char* name;
    int width;
    int height;
    // Probes in the bars and in the kept band (pixels, origin top-left).
    std::vector<std::pair<int, int>> bars;
    std::pair<int, int> band;
};

class ViewPortFrameTest : public ::testing::TestWithParam<FrameCase> {
protected:
    // The log and the scene list are put back however the test ends.
    ViewPortFrameTest() : host(Options()) {
        engine::SceneRegistry::Clear();
        engine::SceneRegistry::Register(TAGGED_SCENE, "Tagged", [] {
            engine::GameObject* go = engine::GameObject::Create("Main Camera");
            go->SetTag("MainCamera");
            auto* camera = go->AddComponent<engine::Camera>();
            camera->SetBackgroundColor({1.0f, 0.5f, 0.0f, 1.0f});
        });
    }
    ~ViewPortFrameTest() override {
        engine::SceneRegistry::Clear();
        engine::Log::SetConsole(true);
    }
    // This runs while host is being initialized, before the constructor body, so the console is
    // already quiet when the host starts up.
    static engine::testing::HostOptions Options() {
        engine::Log::SetConsole(false);
        engine::testing::HostOptions options;
        options.width = GetParam().width;
        options.height = GetParam().height;
        return options;
    }

    engine::testing::Host host;
};

TEST_P(ViewPortFrameTest, TheBarsAreBlackAndTheBandShowsTheScene) {
    const FrameCase& c = GetParam();
    // Must come before the load, since the viewport is applied when a scene has loaded.
    ViewPortRectManager::Instance()->Initialize();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(TAGGED_SCENE));
    host.Step();
    const std::string file =
        (testsupport::ArtifactDir("screen-shapes") / (std::string("letterbox-") + c.name + ".png")).string();
    ASSERT_TRUE(host.SaveScreenshot(file));
    for (const auto& [x, y] : c.bars) {
        const std::optional<Pixel> p = ReadPixel(file, x, y);
        ASSERT_TRUE(p) << "no pixel at " << x << "," << y;
        // The channels are unsigned, so their sum is 0 only when each of them is 0.
        EXPECT_EQ(p->r + p->g + p->b, 0) << "bar at " << x << "," << y;
    }
    const std::optional<Pixel> band = ReadPixel(file, c.band.first, c.band.second);
    ASSERT_TRUE(band);
    EXPECT_EQ(band->r, 255);
    // The scene's green is 0.5, and 0.5 * 255 = 127.5 may round either way, hence the tolerance of
    // 1.
    EXPECT_NEAR(band->g, 128, 1);
    EXPECT_EQ(band->b, 0);
}

// The inner probes sit close to the band's edge. At 640 x 480 the band is 0.5769 * 640 = 369
// pixels wide and starts near x = 135, so 120 is still bar. At 840 x 360 it starts near 281, so
// 250 is bar. At 300 x 900 it is 705 pixels high and starts near y = 97, leaving 2 and 897 in the
// bars.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ViewPortFrameTest,
    ::testing::Values(FrameCase{"4x3-landscape", 640, 480, {{2, 240}, {637, 240}, {120, 5}}, {320, 240}},
                      FrameCase{"21x9-landscape", 840, 360, {{2, 180}, {837, 180}, {250, 10}}, {420, 180}},
                      FrameCase{"tall", 300, 900, {{150, 2}, {150, 897}}, {150, 450}}),
    testsupport::CaseName{});

}  // namespace
}  // namespace launch_test
