// The map treasure boxes: the table's answers and the box's look by progress.
#include "MapTestSupport.h"
#include "Scripts/GiftUI.h"
#include "Orbline/Scripts/SceneScript/Map/LevelButtonParent.h"
#include "Orbline/Scripts/SceneScript/Map/SelectLevel.h"
#include "Scripts/Map/MapAchievementBox.h"
#include "Scripts/Map/ZorvMapAchievementManager.h"
#include "engine/components/SimpleAnimation.h"

namespace map_test {
namespace {

// These tests check which levels carry a treasure box, then load the map at chosen progress and
// watch the box's animation and the player's gems. Progress, and Win where a level was just won,
// must come before LoadMap, because the box's look follows from them when the map is built. BoxOf
// then fetches the box from the loaded map, creating the level's button if needed, so a pointer
// from an earlier map must be fetched again after the next LoadMap.
class TreasureBoxTest : public MapTest {
protected:
    /// The first level with a box in the shipped table.
    static constexpr int BOX = 17;

    static MapAchievementBox* BoxOf(int level) {
        LevelButtonParent* holder = BranchPairSetup::Instance->GetLevel(level);
        // A holder may have no button yet; SetLevel makes one, so that child can be followed on
        // the next line.
        if (!holder->child) holder->SetLevel(level, true);
        return holder->child->myAchievementBox.get();
    }
};

TEST_F(TreasureBoxTest, TheTableNamesTheBoxLevelsAndNothingOutsideTheMap) {
    ZorvMapAchievementManager* boxes = ZorvMapAchievementManager::Instance();
    boxes->Initialize();
    ASSERT_TRUE(boxes->IsRead());
    ASSERT_EQ(boxes->achievements.size(), 1000u);
    const ZorvMapAchievement* first = boxes->GetAchievement(BOX);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->RewardGems, (std::array<int32_t, 3>{5, 10, 15}));
    EXPECT_EQ(first->OpeningAnim, "Opening");
    // With BOX at 17, level 37 has a box and 38 has none.
    EXPECT_TRUE(boxes->IsAchievementLevel(BOX + 20));
    EXPECT_FALSE(boxes->IsAchievementLevel(BOX + 21));
    // Levels outside the map never carry a box, whatever the table says.
    boxes->achievements.push_back({0, "Locked", "Unlocked", "Opening", {1, 1, 1}});
    boxes->achievements.push_back({20001, "Locked", "Unlocked", "Opening", {1, 1, 1}});
    EXPECT_FALSE(boxes->IsAchievementLevel(0));
    EXPECT_FALSE(boxes->IsAchievementLevel(20001));
    // The added row can be found by GetAchievement, so the refusals above come from
    // IsAchievementLevel's own limit on the level and not from a missing row.
    EXPECT_NE(boxes->GetAchievement(20001), nullptr);
}

TEST_F(TreasureBoxTest, ABoxStaysClosedWhileItsLevelIsTheHighestAndOpensOnlyRightAfterItsWin) {
    Progress(BOX);
    LoadMap();
    MapAchievementBox* box = BoxOf(BOX);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isOpening);
    EXPECT_TRUE(box->skeletonAnimation->IsPlaying("Locked"));
    // An opening would be over well within 5 s, so zero gems here means that none was started, not
    // that the payment is still on its way.
    Wait(5.0f);
    EXPECT_EQ(box->paidGems, 0);

    // Passed, but another level has been unlocked since: open, no opening, no reward.
    Progress(BOX + 2);
    LoadMap();
    box = BoxOf(BOX);
    EXPECT_FALSE(box->isOpening);
    EXPECT_TRUE(box->skeletonAnimation->IsPlaying("Unlocked"));
}

TEST_F(TreasureBoxTest, WinningTheBoxLevelAgainWhileTheNextIsStillTheHighestPaysAgain) {
    Progress(BOX + 1);
    ItemManager::Instance();
    const int before = OwnedGems();
    Win(BOX);
    LoadMap();
    // The opening, then the gems' fade-in and flight to the counter.
    constexpr float PAID = MapAchievementBox::OPENING_TIME + 0.5f + GiftUI::TRAVEL_TIME + 0.5f;
    Wait(PAID);
    const int first = OwnedGems() - before;
    // The table offers 5, 10 or 15 gems for this box, so the test asks only for some gain and
    // keeps the amount for the comparison below.
    EXPECT_GT(first, 0);
    Wait(4.0f);
    Win(BOX);
    LoadMap();
    Wait(PAID);
    // The total gain is compared with the first payment alone: if that was 10, the total must
    // exceed 10, which only a second payment brings about.
    EXPECT_GT(OwnedGems() - before, first) << "a replay of the box level pays once more";
}

TEST_F(TreasureBoxTest, TheOpeningPlaysItsAnimationsInTurn) {
    Progress(BOX);
    Win(BOX);
    LoadMap();
    Wait(0.2f);
    MapAchievementBox* box = BoxOf(BOX);
    ASSERT_TRUE(box->isOpening);
    // The waits add up: the box is opening at 0.2 s, plays "Opening" at 1.2 s and has moved on to
    // "Unlocked" by 2.2 s. A change in the animation's length can move these points.
    Wait(1.0f);
    EXPECT_TRUE(box->skeletonAnimation->IsPlaying("Opening"));
    Wait(1.0f);
    EXPECT_TRUE(box->skeletonAnimation->IsPlaying("Unlocked"));
    box->PlayAnim("NoSuchAnimation", true);
    EXPECT_TRUE(box->skeletonAnimation->IsPlaying("Unlocked")) << "an unknown animation changes nothing";
}

}  // namespace
}  // namespace map_test
