// The real launch on screens of other shapes: the launch works the viewport out in its ninth batch, and the scenes
// loaded after it (home, then the map) get it. The frames are saved as test artifacts under the build folder
// (screen-shapes/).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Scenes/SceneList.h"
#include "ZorvLib/Core/ZorvEngineClock.h"
#include "ZorvLib/Lib/UI/Screen/ViewPortRectManager.h"
#include "ZorvLib/Starter/Loader.h"
#include "ZorvLib/Starter/LoaderBatches.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/Host.h"
#include "support/ResetGameStatics.h"
#include "support/ArtifactDir.h"

namespace launch_test {
namespace {

// A window size and what the launch should make of it. The last four numbers are fractions of the
// screen, so 0, 0, 1, 1 is the whole window.
struct LaunchShape {
    const char* name;
    int width;
    int height;
    bool bars;
    float x, y, w, h;  // the main camera's viewport once the map has loaded
};

class ScreenShapeLaunchTest : public ::testing::TestWithParam<LaunchShape> {
protected:
    // The frozen clock and the fixed seed give each shape the same time and the same start for its
    // random draws, which keeps the saved frames comparable between runs. Scenes left by an
    // earlier test are cleared before the game's own list is registered.
    ScreenShapeLaunchTest() : host(Options()) {
        engine::Log::SetConsole(false);
        Zorv::ZorvEngineClock::Install();
        engine::Clock::FreezeAtMs(1'710'072'000'000);
        engine::Random::Seed(20240310);
        testsupport::ResetGameStatics();
        engine::SceneRegistry::Clear();
        SceneList::RegisterAll();
    }
    // The host still exists while this body runs, since members are destroyed after it. Scenes,
    // statics and console output are put back so that a later test in the same process does not
    // inherit them.
    ~ScreenShapeLaunchTest() override {
        engine::SceneRegistry::Clear();
        testsupport::ResetGameStatics();
        engine::Log::SetConsole(true);
    }
    static engine::testing::HostOptions Options() {
        engine::testing::HostOptions options;
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.assetsDir = PLINKORY_ASSETS_DIR;
        return options;
    }
    // The name joins screen and shape, as in home-4x3.png, so the shapes do not overwrite one
    // another. A failed save is recorded but lets the viewport checks go on.
    void Screenshot(const std::string& screen) {
        const std::string file =
            (testsupport::ArtifactDir("screen-shapes") / (screen + "-" + GetParam().name + ".png")).string();
        EXPECT_TRUE(host.SaveScreenshot(file)) << file;
    }

    engine::testing::Host host;
};

TEST_P(ScreenShapeLaunchTest, TheMapAfterTheLaunchKeepsItsCameraInTheBand) {
    const LaunchShape& shape = GetParam();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(SceneList::BOOT));
    ASSERT_TRUE(host.StepUntil([] { return engine::FindObjectOfType<Loader>(true) == nullptr; }, 900));
    // Asked before Instance(), which makes a manager on demand and would hide a launch that had
    // not made one.
    ASSERT_TRUE(ViewPortRectManager::HasInstance());
    ViewPortRectManager* manager = ViewPortRectManager::Instance();
    EXPECT_EQ(manager->needAdjustment, shape.bars);
    // The home screen has no camera of its own: only the black one, where bars are needed.
    EXPECT_EQ(static_cast<bool>(manager->blackCam), shape.bars);
    Screenshot("home");

    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(SceneList::MAP));
    host.Step(60);
    engine::Camera* main = manager->MainCamera();
    ASSERT_NE(main, nullptr);
    // The tag marks the scene's own camera, which is the one the viewport belongs to.
    EXPECT_TRUE(main->gameObject()->CompareTag("MainCamera"));
    const engine::Rect r = main->rect();
    EXPECT_NEAR(r.x, shape.x, 1e-3f);
    EXPECT_NEAR(r.y, shape.y, 1e-3f);
    EXPECT_NEAR(r.width, shape.w, 1e-3f);
    EXPECT_NEAR(r.height, shape.h, 1e-3f);
    Screenshot("map");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeLaunchTest,
                         ::testing::Values(LaunchShape{"3x4", 720, 960, false, 0.0f, 0.0f, 1.0f, 1.0f},
                                           LaunchShape{"4x3", 960, 720, true, 0.2115f, 0.0f, 0.5769f, 1.0f},
                                           LaunchShape{"9x21", 450, 1050, false, 0.0f, 0.0f, 1.0f, 1.0f},
                                           LaunchShape{"21x9", 1050, 450, true, 0.3352f, 0.0f, 0.3297f, 1.0f},
                                           LaunchShape{"9x24", 400, 1066, true, 0.0f, 0.0591f, 1.0f, 0.8818f}),
                         [](const ::testing::TestParamInfo<LaunchShape>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace launch_test
