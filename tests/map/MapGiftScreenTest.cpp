// The map's gift screen: gifts fly over the map to its counters (gems to the gem counter, boosters to the panel
// that drops in), and what a killed run left in the air is flown again when the map opens.
#include "MapTestSupport.h"
#include "Scripts/BoostManager.h"
#include "Scripts/GiftManager.h"
#include "Scripts/GiftUI.h"
#include "Scripts/MoveMe.h"
#include "engine/storage/ObscuredPrefs.h"

namespace map_test {
namespace {

class MapGiftScreenTest : public MapTest {};

TEST_F(MapGiftScreenTest, GiftsFlyOverTheMapToTheirCountersAndLand) {
    Progress(80);
    LoadMap();
    Wait(3.0f);
    ASSERT_TRUE(GiftUI::HasInstance());
    const int gems = OwnedGems();
    const int bombs = BoostManager::Instance()->GetBoostCount(BoostType::Bomb);
    using G = GiftManager::GiftType;
    GiftManager::Instance()->GiveGift(GiftManager::GiftReward(G::GEMS, 40), ReasonLabel::AdminGift,
                                      engine::Vec3{270.0f, 400.0f, 0.0f});
    GiftManager::Instance()->GiveGift(GiftManager::GiftReward(G::BOMB, 3), ReasonLabel::AdminGift,
                                      engine::Vec3{200.0f, 300.0f, 0.0f});
    GiftManager::Instance()->GiveGift(GiftManager::GiftReward(G::FIREBALL, 2), ReasonLabel::AdminGift,
                                      engine::Vec3{340.0f, 300.0f, 0.0f});
    Wait(1.55f);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<MoveMe>().size(), 3u) << "all three in the air";
    EXPECT_TRUE(GiftUI::Instance()->topBoostUI->gameObject()->activeSelf());
    Screenshot("map-gift-flight");
    Wait(0.75f);
    EXPECT_EQ(OwnedGems(), gems + 40);
    EXPECT_EQ(BoostManager::Instance()->GetBoostCount(BoostType::Bomb), bombs + 3);
    EXPECT_TRUE(GiftUI::Instance()->pendingRewards.empty());
}

TEST_F(MapGiftScreenTest, WhatTheLastRunLeftInTheAirIsFlownAgainWhenTheMapOpens) {
    Progress(10);
    ItemManager::Instance();
    engine::ObscuredPrefs::SetString(GiftUI::PP_KEY_PENDING_GIFTS, R"([{"type":1,"Id":null,"quantity":12,"reason":6}])");
    const int gems = OwnedGems();
    LoadMap();
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<MoveMe>().size(), 1u);
    Wait(2.5f);
    EXPECT_EQ(OwnedGems(), gems + 12);
    EXPECT_TRUE(GiftUI::Instance()->pendingRewards.empty());
}

}  // namespace
}  // namespace map_test
