// The home screen in a landscape window: it keeps to the letterbox's band, as the world does, and lays itself out
// for that band's shape, so that no part of it stands on a bar or over another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/HomeScene.h"
#include "ZorvLib/Core/ZorvSetting.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Singletons/ZorvTween.h"
#include "ZorvLib/Lib/UI/Canvas/SetCanvasSetting.h"
#include "ZorvLib/Lib/UI/Screen/ViewPortRectManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/Host.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "support/ArtifactDir.h"

namespace screens_test {
namespace {

// One window to test. The name ends up in the test's name and in the screenshot's file name, so it
// should stay within letters, digits and underscores, which is what GoogleTest accepts in test
// names.
struct WindowCase {
    const char* name;
    int width;
    int height;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WindowCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

engine::testing::HostOptions Window(const WindowCase& c) {
    engine::testing::HostOptions options;
    options.width = c.width;
    options.height = c.height;
    options.assetsDir = PLINKORY_ASSETS_DIR;
    return options;
}

// The host is built from the parameter in the initialiser list, so the window already has its size
// when the constructor body creates the services and registers the scene.
class HomeLandscapeTest : public ::testing::TestWithParam<WindowCase> {
protected:
    HomeLandscapeTest() : host(Window(GetParam())) {
        Zorv::ZorvSetting::Instance()->Initialize();
        Zorv::ZorvUpdateManager::Instance();
        Zorv::ZorvTween::Instance();
        TextStrings::Instance()->Initialize("EN");
        engine::SceneRegistry::Register(3, "Home", &HomeScene::Build);
    }
    // The registry is static and would otherwise carry this Home entry into the next test.
    ~HomeLandscapeTest() override { engine::SceneRegistry::Clear(); }

    // A missing object is reported as a failure with its path, and an empty rect is returned so
    // that the test goes on to check the other parts.
    static engine::Rect RectOf(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        return go != nullptr ? engine::RectTransform::Of(go)->WorldRect() : engine::Rect{};
    }
    // The comparisons are strict, so parts that only touch do not overlap: one ending at x = 100
    // and one starting at x = 100 give 100 < 100, which is false.
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
    }

    engine::testing::Host host;
};

TEST_P(HomeLandscapeTest, TheHomeScreenKeepsToTheBandWithNothingOverAnything) {
    // The viewport manager is set up before the scene loads, and 30 frames pass before anything is
    // measured.
    ViewPortRectManager::Instance()->Initialize();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(3));
    host.Step(30);
    const engine::Rect v = engine::Canvas::screenViewport();
    const float w = static_cast<float>(GetParam().width);
    const float h = static_cast<float>(GetParam().height);
    // The viewport is given in fractions of the window, while the parts are measured in pixels, so
    // it is scaled first. A width of 0.4 in the 1680 pixel window would become 672.
    const engine::Rect band{v.x * w, v.y * h, v.width * w, v.height * h};
    // If the band filled the whole window, the check against the bars below would prove little, so
    // the test stops here in that case.
    ASSERT_LT(band.width, w - 1.0f) << "a landscape window gets bars";

    const std::vector<std::string> parts = {"HomeCanvas/Lives",
                                            "HomeCanvas/Gems",
                                            "HomeCanvas/Logo",
                                            "HomeCanvas/MagicBubble",
                                            "HomeCanvas/PlayArea/PlayButton",
                                            "HomeCanvas/PlayArea/SettingsButton",
                                            "HomeCanvas/PlayArea/HelpButton",
                                            "HomeCanvas/PlayArea/LanguageButton"};
    // The inner loop starts at i + 1, so each pair is compared once and no part with itself: 28
    // pairs for the eight parts. The half pixel of slack allows for rounding at the band's edges.
    for (size_t i = 0; i < parts.size(); ++i) {
        const engine::Rect a = RectOf(parts[i]);
        EXPECT_TRUE(a.xMin() >= band.xMin() - 0.5f && a.xMax() <= band.xMax() + 0.5f) << parts[i] << " on a bar";
        for (size_t j = i + 1; j < parts.size(); ++j) {
            EXPECT_FALSE(Overlap(a, RectOf(parts[j]))) << parts[i] << " over " << parts[j];
        }
    }
    EXPECT_TRUE(host.SaveScreenshot((testsupport::ArtifactDir("screens") /
                                     (std::string("home-landscape-") + GetParam().name + ".png")).string()));
}

// The two windows have width to height ratios of about 1.33 and 2.33, so the layout is tried in a
// nearly square window and in a very wide one.
INSTANTIATE_TEST_SUITE_P(Windows, HomeLandscapeTest,
                         ::testing::Values(WindowCase{"4x3", 1024, 768}, WindowCase{"21x9", 1680, 720}),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                             return std::string("Landscape") + info.param.name;
                         });

}  // namespace
}  // namespace screens_test

namespace screens_test {
namespace {

TEST(CanvasMatchTest, TheMatchFollowsTheBandTheCanvasCovers) {
    engine::testing::Host host;
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Canvas");
    go->AddComponent<engine::Canvas>();
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    // The value 0.4 is neither 0 nor 1, the two that SetCanvasSetting picks below, so the scene's
    // own match can be told from a chosen one. It is set before that component is added, so it is
    // there to be taken as the scene's.
    scaler->SetMatchWidthOrHeight(0.4f);
    go->AddComponent<SetCanvasSetting>();
    host.Step();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0.4f) << "540 x 960 is a shape in between: the scene's match";

    // A squat band of the screen (540 x 384) follows the height, a tall one (216 x 960) the width; back on the
    // whole screen the scene's own match returns, not the last one chosen.
    engine::Canvas::SetScreenViewport({0.0f, 0.3f, 1.0f, 0.4f});
    // The match is read only after a frame has run on the new viewport. The ratios are about 1.41
    // for this band, 0.225 for the tall one and 0.56 for the whole screen.
    host.Step();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 1.0f);
    engine::Canvas::SetScreenViewport({0.3f, 0.0f, 0.4f, 1.0f});
    host.Step();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0.0f);
    engine::Canvas::SetScreenViewport({});
    host.Step();
    // The last match chosen was 0, so a component that had overwritten its memory of the scene's
    // value would show 0 here.
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0.4f);
}

}  // namespace
}  // namespace screens_test
