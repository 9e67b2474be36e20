// After a won level the map plays its unlock sequence: a gate opening on its timeline, a treasure box opening and
// paying, or one announcement, and then the marker's walk to the new level with the camera following.
#include "MapTestSupport.h"
#include "Orbline/Scripts/SceneScript/Map/MapLabel.h"
#include "Orbline/Scripts/SceneScript/Map/SelectLevel.h"
#include "Scripts/Map/GateItem.h"
#include "Scripts/Map/GateOpening.h"
#include "Scripts/GiftUI.h"
#include "Scripts/Map/MapAchievementBox.h"
#include "Scripts/Map/UnlockUI.h"
#include "engine/components/Animator.h"
#include "engine/ui/Text.h"

namespace map_test {
namespace {

class MapUnlockSequenceTest : public MapTest {
protected:
    static GateItem* Gate(int index) {
        for (GateItem* gate : engine::FindObjectsOfType<GateItem>(true)) {
            if (gate->myIndex == index) return gate;
        }
        return nullptr;
    }
    static float MarkerToTarget(int level) {
        const engine::Vec3 m = Marker()->transform()->position();
        const engine::Vec3 t = HolderPosition(level);
        return engine::Vec2::Distance({m.x, m.y}, {t.x, t.y});
    }
    static bool MarkerMoved(engine::Vec3 from) {
        return engine::Vec3::Distance(Marker()->transform()->position(), from) > 1e-4f;
    }
};

TEST_F(MapUnlockSequenceTest, WinningLevel20OpensTheGateThenWalksThroughItWithTheCamera) {
    Progress(20);
    LoadMap();
    Wait(0.2f);
    const float lockedLimit = LevelSelectController::maxCam;
    EXPECT_NEAR(lockedLimit, HolderPosition(20).y + Map()->maxCamDelta, 1e-4f);
    ASSERT_NE(Gate(0), nullptr);
    EXPECT_TRUE(Gate(0)->wall) << "a new player's first gate is closed";
    EXPECT_FALSE(Gate(1)->wall) << "only the first locked gate shows a wall";

    Win(20);
    LoadMap();
    // The scroll limit now stops at the level before the next closed gate.
    EXPECT_NEAR(LevelSelectController::maxCam, HolderPosition(40).y + Map()->maxCamDelta, 1e-4f);
    EXPECT_GT(LevelSelectController::maxCam, lockedLimit + 15.0f);
    const engine::Vec3 start = Marker()->transform()->position();
    EXPECT_NEAR(start.y, HolderPosition(20).y, 1e-4f) << "the marker starts on the level just won";
    ASSERT_NE(Gate(0), nullptr);

    // The wall stands for 2 s, then the opening replaces it.
    ASSERT_TRUE(WaitUntil([&] { return static_cast<bool>(Gate(0)->openingObject); }, 3.0f));
    EXPECT_NEAR(SinceLoad(), GateItem::OPEN_DELAY, 0.1f);
    EXPECT_FALSE(Gate(0)->wall->activeSelf());
    GateOpening* opening = Gate(0)->openingObject->GetComponent<GateOpening>();
    ASSERT_NE(opening, nullptr);
    EXPECT_FALSE(opening->anim->enabled());

    // The walk starts 0.5 s + 2.2 s after the map, and the camera follows the marker into the new region.
    ASSERT_TRUE(WaitUntil([&] { return MarkerMoved(start); }, 2.0f));
    EXPECT_NEAR(SinceLoad(), 2.7f, 0.08f);
    const float walkStart = SinceLoad();
    const float walk = LevelSelectController::WalkDuration(
        engine::Vec2::Distance({start.x, start.y}, {HolderPosition(21).x, HolderPosition(21).y}));
    EXPECT_GT(walk, 0.7f);
    EXPECT_LT(walk, 5.0f);
    // Frame by frame to the end of the timeline: when each moment comes, and the camera on the marker.
    float light = -1.0f, animation = -1.0f, sparkles = -1.0f, arrived = -1.0f;
    while (SinceLoad() < 7.2f) {
        host.Step();
        const float now = SinceLoad();
        if (light < 0 && opening->lightsSpawned == 1) light = now;
        if (animation < 0 && opening->anim->enabled()) animation = now;
        if (sparkles < 0 && opening->childrenSpawned == 1) sparkles = now;
        if (arrived < 0 && MarkerToTarget(21) < 1e-3f) arrived = now;
        if (arrived < 0) {
            EXPECT_NEAR(CameraY(), Marker()->transform()->position().y, 0.05f) << "at " << now;
        }
    }
    EXPECT_NEAR(light, 3.5f, 0.08f);
    EXPECT_NEAR(animation, 4.7f, 0.08f);
    EXPECT_TRUE(opening->anim->IsInState(GateOpening::OPEN_STATE));
    EXPECT_NEAR(sparkles, 6.7f, 0.08f);
    EXPECT_NEAR(arrived, walkStart + walk, 0.05f) << "the walk takes clamp(distance / 1.5, 0.7, 5) s";
    EXPECT_EQ(opening->lightsSpawned, 1);
    EXPECT_EQ(opening->childrenSpawned, 1);

    // Up at the next gate, now the first locked one: its wall.
    Map()->MoveCam(HolderPosition(40).y);
    Wait(0.2f);
    ASSERT_NE(Gate(1), nullptr);
    EXPECT_TRUE(Gate(1)->wall);
    EXPECT_FALSE(Gate(1)->openingObject);
    EXPECT_TRUE(LevelSelectController::FinishedMoveSquirrelIcon);
    EXPECT_EQ(LevelSelectController::LastVisit, 21);
    EXPECT_EQ(LevelSelectController::NewUnlockedLevel, -1);
}

TEST_F(MapUnlockSequenceTest, ReplayingLevel19OpensNothingAndWinningLevel20AgainOpensTheGateAgain) {
    Progress(21);
    Win(19);
    LoadMap();
    Wait(3.0f);
    EXPECT_FALSE(Gate(0)->wall) << "a passed gate shows only its arch";
    EXPECT_FALSE(Gate(0)->openingObject);

    Win(20);  // level 21 is still the highest: the opening plays again
    LoadMap();
    Wait(2.2f);
    EXPECT_TRUE(Gate(0)->openingObject);
}

TEST_F(MapUnlockSequenceTest, ATreasureBoxLevelPaysItsGiftAt4SecondsAndTheWalkWaitsForIt) {
    constexpr int BOX = 17;  // the first box of the shipped table
    Progress(BOX);
    ItemManager::Instance();
    const int before = OwnedGems();
    Win(BOX);
    LoadMap();
    const engine::Vec3 start = Marker()->transform()->position();
    SelectLevel* boxed = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (boxed = BranchPairSetup::Instance->FindSpawnedLevelButton(BOX)) != nullptr; }, 1.0f));
    ASSERT_TRUE(boxed->myAchievementBox);
    MapAchievementBox* box = boxed->myAchievementBox.get();
    EXPECT_TRUE(box->isOpening);
    EXPECT_FALSE(boxed->MapName->gameObject()->activeSelf()) << "a box level shows neither number nor stars";

    // The gems fly from the box to the counter (fade-in and flight) and count when they land.
    ASSERT_TRUE(WaitUntil([&] { return OwnedGems() != before; }, 7.0f));
    EXPECT_NEAR(SinceLoad(), MapAchievementBox::OPENING_TIME + 0.5f + GiftUI::TRAVEL_TIME, 0.15f);
    const int paid = OwnedGems() - before;
    EXPECT_TRUE(paid == 5 || paid == 10 || paid == 15) << paid;
    EXPECT_EQ(box->paidGems, paid);
    EXPECT_FALSE(MarkerMoved(start)) << "the marker waits for the box";
    EXPECT_FALSE(UnlockUI::Instance()->IsOpen()) << "a box level announces nothing";

    ASSERT_TRUE(WaitUntil([&] { return MarkerMoved(start); }, 4.0f));
    EXPECT_NEAR(SinceLoad(), 0.5f + 6.5f, 0.08f);
    ASSERT_TRUE(WaitUntil([] { return LevelSelectController::FinishedMoveSquirrelIcon; }, 6.0f));
    Wait(0.1f);

    // The next visit shows the box open and pays nothing.
    LoadMap();
    Wait(5.0f);
    EXPECT_EQ(OwnedGems(), before + paid);
    SelectLevel* again = BranchPairSetup::Instance->FindSpawnedLevelButton(BOX);
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(again->myAchievementBox);
    EXPECT_FALSE(again->myAchievementBox->isOpening);
    EXPECT_EQ(again->myAchievementBox->paidGems, 0);
}

TEST_F(MapUnlockSequenceTest, ThePlayDialogQueuedByTheWinMenuOpensAfterTheWalkWith007) {
    Progress(6);
    Win(6);
    LevelSelectController::ShowPlayDialog(7);  // the win menu's next level
    LoadMap();
    // Level 7 brings a booster: its announcement comes after 0.5 s and the walk waits until it closes.
    ASSERT_TRUE(WaitUntil([] { return UnlockUI::Instance()->IsOpen(); }, 1.0f));
    EXPECT_NEAR(SinceLoad(), 0.5f, 0.05f);
    EXPECT_FALSE(Map()->IsPlayDialogOpen());
    Wait(0.5f);
    UnlockUI::Instance()->Close();
    const engine::Vec3 start = Marker()->transform()->position();
    ASSERT_TRUE(WaitUntil([&] { return MarkerMoved(start); }, 1.5f));
    EXPECT_FALSE(Map()->IsPlayDialogOpen()) << "the dialog waits for the walk";
    ASSERT_TRUE(WaitUntil([] { return LevelSelectController::FinishedMoveSquirrelIcon; }, 6.0f));
    Wait(0.05f);
    ASSERT_TRUE(Map()->IsPlayDialogOpen());
    EXPECT_EQ(Map()->LevelText->text(), "007");
    EXPECT_EQ(Map()->highScoreText->text(), "0");
    for (const auto& star : Map()->HighestStars) EXPECT_FALSE(star->activeSelf()) << "level 7 has no stars yet";
    EXPECT_NEAR(MarkerToTarget(7), 0.0f, 1e-3f);
    EXPECT_FALSE(LevelSelectController::needShowPlayDialog) << "it opens once";
}

TEST_F(MapUnlockSequenceTest, AnAnnouncementClosingAfterTheMapIsGoneStartsNoWalk) {
    Progress(6);
    Win(6);
    LoadMap();
    ASSERT_TRUE(WaitUntil([] { return UnlockUI::Instance()->IsOpen(); }, 1.0f));
    std::function<void()> close = UnlockUI::Instance()->onClose;
    engine::SceneManager::LoadSceneNow(SceneList::HOME);
    host.Step();
    ASSERT_TRUE(close);
    close();  // the map controller is gone: nothing happens
    host.Step();
    EXPECT_FALSE(LevelSelectController::FinishedMoveSquirrelIcon) << "the cut-off walk runs again next time";
    LoadMap();
    EXPECT_FALSE(LevelSelectController::needUpdateMoveSquirrelIcon) << "re-armed and started at once";
    ASSERT_TRUE(WaitUntil([] { return UnlockUI::Instance()->IsOpen(); }, 1.0f));
}

TEST_F(MapUnlockSequenceTest, WithoutAMarkerThereIsNoWalkAndTheQueuedDialogStillOpens) {
    Progress(4);
    Win(4);
    LevelSelectController::ShowPlayDialog(5);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(SceneList::MAP));
    engine::Object::DestroyImmediate(Marker());
    ASSERT_TRUE(WaitUntil([] { return Map()->IsPlayDialogOpen(); }, 2.0f));
    EXPECT_TRUE(LevelSelectController::FinishedMoveSquirrelIcon);
    EXPECT_EQ(LevelSelectController::LastVisit, 5);
    EXPECT_EQ(LevelSelectController::NewUnlockedLevel, -1);
}

TEST_F(MapUnlockSequenceTest, ASocialLoginPutsTheMarkerOnTheHighestLevelAsAfterAWin) {
    Progress(20);
    LevelSelectController::LastVisit = 3;
    ASSERT_TRUE(testsupport::SandboxSocialLogin(host));
    LoadMap();
    EXPECT_FALSE(FacebookManager::needToShowLastLevel);
    EXPECT_EQ(LevelSelectController::NewUnlockedLevel, 20);
    EXPECT_EQ(LevelSelectController::LastVisit, 20);
    Wait(1.0f);
    EXPECT_NEAR(Marker()->transform()->position().y, HolderPosition(20).y, 1e-3f);
}

TEST_F(MapUnlockSequenceTest, WithoutAWalkTheMarkerStandsOnTheLastVisitAndTheCameraAboveIt) {
    Progress(12);
    LevelSelectController::LastVisit = 9;
    LoadMap();
    host.Step();
    EXPECT_NEAR(Marker()->transform()->position().y, HolderPosition(9).y, 1e-4f);
    EXPECT_NEAR(CameraY(), std::max(LevelSelectController::minCam, HolderPosition(9).y + 0.5f), 1e-4f);
    EXPECT_TRUE(Map()->FinishedPositioning);
}

}  // namespace
}  // namespace map_test
