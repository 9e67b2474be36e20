// Where the levels stand on the map, and the region pictures that follow the camera.
#include "MapTestSupport.h"
#include "Orbline/Scripts/SceneScript/Map/MapBackdrop.h"
#include "Orbline/Scripts/SceneScript/Map/MapLayout.h"
#include "Scripts/Map/TabManager.h"
#include "Scripts/Theme/BubbleThemeManager.h"
#include "Scripts/Map/TabVisibilityItem.h"
#include "Scripts/Map/MapThemeStage.h"
#include "Scripts/Theme/Extensions.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace map_test {
namespace {

// Pins the map's geometry and the parts that read it. The first test uses only MapLayout's static
// arithmetic and needs no running map. The second loads the map, moves the camera and reads back
// which region pictures the backdrop shows after a frame. The third loads no map at all: it builds
// a tab browser from bare objects and calls it directly. The last two build on the MapTest
// fixture, so each starts from reset statics.
TEST(MapLayoutTest, LevelsClimbThePathRegionByRegion) {
    EXPECT_EQ(MapLayout::RegionOf(1), 0);
    EXPECT_EQ(MapLayout::RegionOf(20), 0);
    EXPECT_EQ(MapLayout::RegionOf(21), 1);
    EXPECT_EQ(MapLayout::SectionOf(10), 0);
    EXPECT_EQ(MapLayout::SectionOf(11), 1);
    EXPECT_EQ(MapLayout::SectionOf(25000), MapLayout::SECTION_COUNT - 1);
    // Starts far below the map, so that level 1 passes the climb check whatever its height is.
    float previous = -1e9f;
    for (int level = 1; level <= 60; ++level) {
        const engine::Vec2 p = MapLayout::LevelPosition(level);
        EXPECT_GT(p.y, previous) << level;
        // The sway is given in pixels and positions are in world units, hence the division. The
        // absolute value covers swings to both sides, and the small margin is for float rounding.
        EXPECT_LE(std::fabs(p.x), MapLayout::PATH_SWAY_PIXELS / MapLayout::PIXELS_PER_UNIT + 1e-4f);
        // Every level lies inside its own section's half of its region.
        const int section = MapLayout::SectionOf(level);
        EXPECT_LT(std::fabs(p.y - MapLayout::SectionCentreY(section)), MapLayout::SECTION_HEIGHT / 2.0f) << level;
        previous = p.y;
    }
    // The gate between two regions has room: the levels on either side of it stand well apart.
    const float across = MapLayout::LevelPosition(21).y - MapLayout::LevelPosition(20).y;
    // The step from 19 to 20 stays inside region 0, while 20 to 21 crosses into region 1, so only
    // the second one holds the gate's gap.
    const float along = MapLayout::LevelPosition(20).y - MapLayout::LevelPosition(19).y;
    EXPECT_GT(across, 2.5f * along);
    // Level 20000 is 19980 levels above level 20, which is 999 whole regions of 20, so both hold
    // the same slot in their regions. The margin is wider here because a float this large keeps
    // fewer decimals.
    EXPECT_NEAR(MapLayout::LevelPosition(20000).y, MapLayout::LevelPosition(20).y + 999 * MapLayout::REGION_HEIGHT,
                1e-2f);
}

class MapBackdropTest : public MapTest {};

TEST_F(MapBackdropTest, RegionPicturesFollowTheCameraWithTheShoreBelow) {
    Progress(200, 0);
    // Set before loading, so that the map opens at level 1 and not up near level 200.
    LevelSelectController::LastVisit = 1;
    LoadMap();
    auto* backdrop = engine::FindObjectOfType<MapBackdrop>();
    ASSERT_NE(backdrop, nullptr);
    auto regions = backdrop->shownRegions();
    EXPECT_EQ(regions[0], 0) << "at the bottom of the map a 16:9 screen sees the first region only";
    // The value -2 marks a picture slot that shows nothing; -1 cannot serve for that, since it
    // names the shore below region 0.
    EXPECT_EQ(regions[1], -2);
    // Below the first region (a taller screen sees it) the shore continues in the first region's look.
    Map()->MoveCam(-100.0f);
    // Each step keeps the camera at or above minCam, so the limit has to go down as well, or the
    // step could lift the camera off MAP_BASE_Y again.
    LevelSelectController::minCam = -100.0f;
    Map()->MoveCam(MapLayout::MAP_BASE_Y);
    host.Step();
    regions = backdrop->shownRegions();
    EXPECT_EQ(regions[0], -1);
    EXPECT_EQ(regions[1], 0);
    EXPECT_EQ(MapBackdrop::PictureOf(-1), "Map/Regions/Beach");
    EXPECT_EQ(MapBackdrop::PictureOf(1), "Map/Regions/Meadow");
    EXPECT_EQ(MapBackdrop::PictureOf(9), "Map/Regions/Meadow") << "the looks come round again";

    // At 540 x 960 the view is 5.4 units wide and 9.6 high, so it reaches 4.8 below the camera.
    // Standing 2 units above region 3's bottom, it still shows 2.8 units of region 2.
    Map()->MoveCam(MapLayout::RegionBottom(3) + 2.0f);
    host.Step();
    regions = backdrop->shownRegions();
    EXPECT_EQ(regions[0], 2);
    EXPECT_EQ(regions[1], 3);
}

class TabTest : public MapTest {};

TEST_F(TabTest, TheBrowserWithoutAPanelOffersEveryUnlockedCharacterAndKeepsItsName) {
    // With no map loaded, the managers the browser draws on are started by hand.
    TextStrings::Instance();
    UnlockManager::Instance()->Initialize();
    Progress(3);
    BubbleThemeManager::Instance()->Initialize();
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Tabs");
    auto* tabs = go->AddComponent<TabManager>();
    auto widget = [&](const char* name) {
        return engine::GameObject::Create<engine::RectTransform>(name, go->transform());
    };
    // The widget fields have to be filled before Show, which sets them.
    tabs->selectObj = widget("Select");
    tabs->selectedObj = widget("Selected");
    engine::GameObject* label = widget("Name");
    label->AddComponent<engine::Text>();
    tabs->nameText = label->AddComponent<ZorvText>();
    tabs->selectedTab = ThemeBrowser::TabType::CHARACTER;
    tabs->Show();
    EXPECT_EQ(tabs->nameText->Get(), Extensions::GetName(CharacterTheme::Random));
    EXPECT_TRUE(tabs->selectObj->activeSelf()) << "no mark of the chosen one here";
    EXPECT_FALSE(tabs->selectedObj->activeSelf());
    tabs->Close();

    // A tab-bound item shows only with its tab.
    engine::GameObject* item = widget("DragonsOnly");
    auto* only = item->AddComponent<TabVisibilityItem>();
    only->me = ThemeBrowser::TabType::DRAGON;
    only->TabValueChanged(ThemeBrowser::TabType::CHARACTER);
    EXPECT_FALSE(item->activeSelf());
    // The first call has made the item's own object inactive, so the handler must also work from
    // there to bring it back.
    only->TabValueChanged(ThemeBrowser::TabType::DRAGON);
    EXPECT_TRUE(item->activeSelf());
    EXPECT_TRUE(only->IsItMe(ThemeBrowser::TabType::DRAGON));
}

}  // namespace
}  // namespace map_test
