// The map's sections: lazily built level buttons (5 per 0.05 s of real time, never twice, at most one batch a
// frame), holders found by level or by name, and the visibility band around the camera.
#include <set>

#include "MapTestSupport.h"
#include "Orbline/Scripts/SceneScript/Map/LevelButtonParent.h"
#include "Orbline/Scripts/SceneScript/Map/MapLayout.h"
#include "Orbline/Scripts/SceneScript/Map/MyCamVisibility.h"
#include "Orbline/Scripts/SceneScript/Map/SelectLevel.h"

namespace map_test {
namespace {

// Checks how the map's sections of ten levels build their buttons, find their holders and decide
// whether they are near the camera. BranchPairSetup leads from a level to its MapWorld section,
// and the section to the level's holder, which exists before its button does. Buttons arrive in
// batches over later frames, so the tests step the host and then compare holders, the shared list
// of spawned buttons and MapWorld's static counters. Every test except the last needs the map
// loaded before it touches a section.
class MapSectionsTest : public MapTest {
protected:
    static MapWorld* Section(int level) { return BranchPairSetup::Instance->GetWorld(level); }
    static bool Shown(int level) { return Section(level)->content->activeSelf(); }
    // Counts entries instead of looking one up, so that a button built twice shows as 2. Entries
    // whose button is gone are skipped.
    static int SpawnedOf(int level) {
        int n = 0;
        for (const auto& b : BranchPairSetup::Instance->spawnedButtons) n += b && b->ID == level;
        return n;
    }
};

TEST_F(MapSectionsTest, ButtonsComeFiveAtATimeAfterEachPauseAndNeverTwice) {
    Progress(3);
    LoadMap();
    MapWorld* first = Section(1);
    ASSERT_TRUE(Shown(1)) << "the section of the highest unlocked level is shown at start";
    EXPECT_TRUE(BranchPairSetup::Instance->spawnedButtons.empty()) << "nothing is built before the first pause";
    int frames = 0;
    // The limit of 30 frames, half a second, ends the loop even if no button ever comes.
    while (BranchPairSetup::Instance->spawnedButtons.empty() && frames < 30) {
        host.Step();
        ++frames;
    }
    // LoadMap has already run one frame, hence the added one. A pause of 0.05 s is 3 frames at 60
    // a second, and the margin allows for a pause that ends between two frames.
    EXPECT_NEAR((frames + 1) * FRAME, MapWorld::BATCH_DELAY, 1.5f * FRAME);
    EXPECT_EQ(MapWorld::lastBatchCount, MapWorld::BATCH_SIZE);
    ASSERT_TRUE(WaitUntil([&] { return first->initialized; }, 1.0f));
    // The first section holds levels 1 to 10, so it takes two batches of five to complete.
    for (int level = 1; level <= 10; ++level) EXPECT_EQ(SpawnedOf(level), 1) << level;
    Wait(1.0f);  // the neighbouring sections in view finish too

    // Hidden and shown again: the same buttons.
    const size_t built = BranchPairSetup::Instance->spawnedButtons.size();
    first->InitializeLevels(false);
    EXPECT_FALSE(Shown(1));
    first->InitializeLevels(true);
    // Half a second is ten batch pauses, long enough for a second build to show up in the count.
    Wait(0.5f);
    EXPECT_EQ(BranchPairSetup::Instance->spawnedButtons.size(), built);
    for (int level = 1; level <= 10; ++level) {
        LevelButtonParent* holder = BranchPairSetup::Instance->GetLevel(level);
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->ID, level);
        // The holder and the spawned list must lead to the same object, as either may be used to
        // reach a button.
        EXPECT_EQ(holder->child.get(), BranchPairSetup::Instance->FindSpawnedLevelButton(level));
        EXPECT_EQ(holder->child->gameObject()->name(), std::to_string(level) + ".Button(Clone)");
    }
}

TEST_F(MapSectionsTest, ScrollingTheWholeMapNeverBuildsMoreThanOneBatchAFrameNorAButtonTwice) {
    Progress(400);
    LoadMap();
    int most = 0;
    unsigned long long seenFrame = 0;
    // Up the map faster than the buttons can follow, then back down.
    for (int step = 0; step < 240; ++step) {
        const float y = HolderPosition(400).y + static_cast<float>(step < 120 ? step : 240 - step) * 1.2f;
        Map()->MoveCam(std::min(y, LevelSelectController::maxCam));
        host.Step();
        // The batch fields are static and shared by all sections. A changed frame number means a
        // new batch, so each is read once, and the count takes in whatever all sections built in
        // that frame.
        if (MapWorld::lastBatchFrame != seenFrame) {
            seenFrame = MapWorld::lastBatchFrame;
            most = std::max(most, MapWorld::lastBatchCount);
        }
    }
    // Lets waiting batches finish, so that the list and the counter are compared at rest.
    Wait(2.0f);
    EXPECT_LE(most, MapWorld::BATCH_SIZE);
    std::set<int> levels;
    for (const auto& button : BranchPairSetup::Instance->spawnedButtons) {
        ASSERT_TRUE(button);
        // The insert answers false when the level is already in the set.
        EXPECT_TRUE(levels.insert(button->ID).second) << "level " << button->ID << " built twice";
    }
    // The list alone would miss a button that was built, destroyed and built again; the running
    // counter would then exceed the number of distinct levels.
    EXPECT_EQ(static_cast<long long>(levels.size()), MapWorld::buttonsBuilt);
    EXPECT_GT(levels.size(), 20u);
}

TEST_F(MapSectionsTest, SectionsFindTheirWorldAndHolderByLevelOrByName) {
    Progress(1);
    LoadMap();
    // Each pair is a level and the first level of its section. Level 11 starts the second section,
    // 0 falls back to the first, and 30000 to the last, which covers 19991 to 20000.
    const std::pair<int, int> worlds[] = {{0, 1}, {1, 1}, {10, 1}, {11, 11}, {19999, 19991}, {30000, 19991}};
    for (auto [level, min] : worlds) {
        MapWorld* world = BranchPairSetup::Instance->GetWorld(level);
        ASSERT_NE(world, nullptr) << level;
        EXPECT_EQ(world->minLevel, min) << level;
    }
    // A section never shown: its holders know their levels before any button is built, so a lookup says nothing.
    log.Clear();
    LevelButtonParent* far = BranchPairSetup::Instance->GetLevel(12345);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(far->ID, 12345);
    EXPECT_FALSE(far->child);
    EXPECT_EQ(far->gameObject()->name(), "12345.Holder");
    EXPECT_TRUE(log.Errors().empty());
    const engine::Vec2 spot = MapLayout::LevelPosition(12345);
    EXPECT_NEAR(far->transform()->position().x, spot.x, 1e-3f);
    // The margin is wider than for x because y is large this far up, and a float keeps fewer
    // decimals there.
    EXPECT_NEAR(far->transform()->position().y, spot.y, 1e-2f);
    // Far sections keep their content inactive and build nothing.
    EXPECT_FALSE(Section(12345)->content->activeSelf());
    EXPECT_EQ(BranchPairSetup::Instance->FindSpawnedLevelButton(12345), nullptr);
}

TEST_F(MapSectionsTest, AHolderCountThatDoesNotFitItsRangeIsLoggedAndUsedAsItIs) {
    Progress(1);
    LoadMap();
    MapWorld* world = Section(15);
    world->levels.clear();
    // The range 11 to 25 asks for 15 holders while the section has 10. With the list emptied
    // above, the check collects the holders again and meets the mismatch.
    world->maxLevel = 25;
    world->CheckLevelInitialized();
    EXPECT_EQ(world->levels.size(), 10u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "MapWorld1 Min =11 , Max =25 Buttons = 10"), 1);
    // A level past the map: its world is the last one, which has no such holder.
    EXPECT_EQ(BranchPairSetup::Instance->GetLevel(30000), nullptr);
    // Unlike the lookup of level 12345, one that finds no holder leaves an error and answers null.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "MapWorld1999 MapWorld: Cannot find level: 30000"), 1);
}

TEST_F(MapSectionsTest, TheVisibilityBandIsOneScreenAboveAndBelowTheView) {
    Progress(1);
    LoadMap();
    const float y = CameraY();
    // This is half the view's height, so the edge of the view lies one half away and a further
    // screen adds two: the band ends at three halves. At 540 x 960 that is 3 x 4.8 = 14.4 units.
    const float half = engine::Camera::main()->orthographicSize();
    const std::pair<float, bool> points[] = {
        {y, true},
        {y + 3.0f * half - 0.01f, true},
        {y + 3.0f * half + 0.01f, false},
        {y - 3.0f * half + 0.01f, true},
        {y - 3.0f * half - 0.01f, false},
    };
    for (auto [py, near] : points) EXPECT_EQ(MyCamVisibility::IsNearCamera(0.0f, py), near) << py - y;

    // A checker reports only changes.
    engine::GameObject* go = engine::GameObject::Create("Probe");
    auto* checker = go->AddComponent<MyCamVisibility>();
    int reports = 0;
    checker->VisibilityChanged.Add(go, [&] { ++reports; });
    go->transform()->SetPosition(engine::Vec3{0.0f, y, 0.0f});
    // The first check counts as a change, because the checker starts out as not visible; the
    // second finds nothing new and stays silent.
    checker->Check();
    checker->Check();
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(checker->isVisbile);
    go->transform()->SetPosition(engine::Vec3{0.0f, y + 100.0f, 0.0f});
    checker->Check();
    EXPECT_EQ(reports, 2);
    EXPECT_FALSE(checker->isVisbile);
}

TEST_F(MapSectionsTest, TheSectionOfTheWalkTargetIsBuiltEvenOffScreen) {
    Progress(30);
    LevelSelectController::LastVisit = 2;
    Win(30);  // the walk target 31 lies far above level 2's view
    // Win has set the last visit to 30, so it is put back to 2 to make the map open far below the
    // walk.
    LevelSelectController::LastVisit = 2;
    LoadMap();
    // Levels 30 and 31 lie in different sections, 21 to 30 and 31 to 40, and the walk needs the
    // buttons of both.
    EXPECT_TRUE(Shown(31));
    EXPECT_TRUE(Shown(30)) << "and the section of the level just won";
}

TEST_F(MapSectionsTest, ResetAllValueClearsThePerLevelFlags) {
    // The flags are raised first, since a flag that was already false would pass without any
    // reset.
    LevelSelectController::IsSecondWitchAttack = true;
    LevelSelectController::UsingLevelUp = true;
    LevelSelectController::FinishedSetup = true;
    BranchPairSetup::ResetAllValue();
    EXPECT_FALSE(MapHandOver::IsSecondWitchAttack) << "the level controller reads the same fields";
    EXPECT_FALSE(MapHandOver::UsingLevelUp);
    EXPECT_FALSE(LevelSelectController::FinishedSetup);
}

}  // namespace
}  // namespace map_test
