// What the map looks like, saved as test artifacts under the build folder (map-screens/): a fresh player near
// level 1, a closed gate, a gate opening, the play dialog, an announcement, the themes screen, and level 19,990.
// The README and docs/screens show copies of them.
#include "MapTestSupport.h"
#include "Orbline/Scripts/SceneScript/Map/MapLayout.h"
#include "Scripts/Map/ThemeUI.h"
#include "Scripts/Map/UnlockUI.h"
#include "ZorvLib/Lib/UI/Screen/ViewPortRectManager.h"
#include "engine/ui/RectTransform.h"

namespace map_test {
namespace {

class MapScreensTest : public MapTest {};

TEST_F(MapScreensTest, AtLevelOne) {
    Progress(1, 0);
    LoadMap();
    Wait(1.0f);
    Screenshot("map-level-1");
}

TEST_F(MapScreensTest, EarlyProgressWithStarsAndABox) {
    Progress(7, 2);
    LevelSelectController::LastVisit = 7;
    LoadMap();
    Wait(1.0f);
    Screenshot("map-level-7");
}

TEST_F(MapScreensTest, AtAClosedGateAndAsItOpens) {
    Progress(20, 3);
    LoadMap();
    Map()->MoveCam(LevelSelectController::maxCam);
    Wait(1.0f);
    Screenshot("map-gate");
    Win(20);
    LoadMap();
    Wait(3.6f);
    Screenshot("map-gate-opening");
}

TEST_F(MapScreensTest, DeepInTheMap) {
    Progress(19990, 0);
    LoadMap();
    Wait(1.0f);
    Screenshot("map-level-19990");
}

TEST_F(MapScreensTest, PanelsOverTheMap) {
    Progress(12, 3);
    LoadMap();
    LevelSelectController::ShowPlayDialog(11);
    Wait(1.0f);
    Screenshot("map-play-dialog");
    Map()->ClosePlayDialog();
    Wait(0.5f);
    UnlockUI::Instance()->UnlockCharacterTheme(CharacterTheme::Cat, nullptr);
    Wait(1.0f);
    Screenshot("map-announcement");
    UnlockUI::Instance()->Close();
    Wait(0.5f);
    ThemeUI::Instance()->ShowTheme(ThemeBrowser::TabType::DRAGON);
    Wait(0.6f);
    ThemeUI::Instance()->Next();
    Wait(0.2f);
    Screenshot("map-themes");
}

}  // namespace
}  // namespace map_test

namespace map_test {
namespace {

class MapScreenShapesTest : public MapTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    MapScreenShapesTest() : MapTest(GetParam().first, GetParam().second) {}
};

TEST_P(MapScreenShapesTest, TheMapFillsTheWidthOfEveryScreenShape) {
    Progress(7, 2);
    LoadMap();
    Wait(1.0f);
    // The map's width is the screen's: the camera sees 5.4 world units across, whatever the shape.
    const engine::Camera* camera = engine::Camera::main();
    EXPECT_NEAR(camera->worldBounds().width, MapLayout::MAP_WIDTH, 1e-3f);
    Screenshot("map-shape-" + std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second));
}

INSTANTIATE_TEST_SUITE_P(Shapes, MapScreenShapesTest,
                         ::testing::Values(std::pair{768, 1024}, std::pair{540, 960}, std::pair{540, 1170}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& info) {
                             return "Shape" + std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace map_test

namespace map_test {
namespace {

TEST_F(MapScreensTest, TheWayHome) {
    Progress(7, 2);
    LevelSelectController::LastVisit = 7;
    LoadMap();
    Wait(1.0f);
    Screenshot("map-way-home");
}

/// A landscape window: the letterbox keeps the world to a portrait band in the middle, and the map's screen
/// (counters, buttons, panels) keeps to the same band, with the marker in view.
struct LandscapeCase {
    const char* name;
    int width;
    int height;
};

void PrintTo(const LandscapeCase& c, std::ostream* os) { *os << c.name; }

class MapLandscapeTest : public MapTest, public ::testing::WithParamInterface<LandscapeCase> {
protected:
    MapLandscapeTest() : MapTest(GetParam().width, GetParam().height) {}
    /// The camera's band in screen pixels.
    static engine::Rect Band() {
        const engine::Rect r = engine::Camera::main()->rect();
        const float w = static_cast<float>(GetParam().width);
        const float h = static_cast<float>(GetParam().height);
        return {r.x * w, r.y * h, r.width * w, r.height * h};
    }
    static bool Inside(const engine::Rect& band, engine::Vec2 p) {
        return p.x >= band.xMin() - 0.5f && p.x <= band.xMax() + 0.5f && p.y >= band.yMin() - 0.5f &&
               p.y <= band.yMax() + 0.5f;
    }
};

TEST_P(MapLandscapeTest, TheScreenKeepsToTheLetterboxAndTheMarkerStaysInView) {
    ViewPortRectManager::Instance()->Initialize();
    Progress(7, 2);
    LevelSelectController::LastVisit = 7;
    LoadMap();
    Wait(1.0f);
    const engine::Rect band = Band();
    ASSERT_LT(band.width, static_cast<float>(GetParam().width) - 1.0f) << "the shape needs bars";
    for (const char* path : {"MapUI/Lives", "MapUI/Gems", "MapUI/HomeButton", "MapUI/ThemeButton",
                             "MapUI/TotalStarButton"}) {
        engine::GameObject* go = engine::GameObject::Find(path);
        ASSERT_NE(go, nullptr) << path;
        const engine::Rect r = engine::RectTransform::Of(go)->WorldRect();
        EXPECT_TRUE(Inside(band, {r.xMin(), r.yMin()}) && Inside(band, {r.xMax(), r.yMax()}))
            << path << " stands on a bar";
    }
    EXPECT_TRUE(Inside(band, ScreenOf(Marker()->transform()->position()))) << "the marker is out of view";
    Screenshot(std::string("map-landscape-") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MapLandscapeTest,
                         ::testing::Values(LandscapeCase{"4x3", 1024, 768}, LandscapeCase{"21x9", 1680, 720}),
                         [](const ::testing::TestParamInfo<LandscapeCase>& info) {
                             return std::string("Landscape") + info.param.name;
                         });

}  // namespace
}  // namespace map_test
