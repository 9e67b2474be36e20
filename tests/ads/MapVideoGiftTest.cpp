// The video gift on the real map: offered over the stars button once a video is ready past level 16, opening its
// pre-roll panel on a tap, and absent on the desktop, which has no ad network. Pictures under the build folder
// (map-screens/map-video-gift*.png).
#include <memory>

#include "Scripts/Ads/AdvManager.h"
#include "Scripts/Ads/RewardVideoGiftButton.h"
#include "ZorvLib/Core/ZorvSetting.h"
#include "map/MapTestSupport.h"
#include "platform/ads/SandboxAds.h"

namespace ads_test {
namespace {

class MapVideoGiftTest : public map_test::MapTest {
protected:
    ~MapVideoGiftTest() override { Zorv::AdvManager::Reset(); }

    static RewardVideoGiftButton* Button() {
        RewardVideoGiftButton* found = nullptr;
        for (RewardVideoGiftButton* b : engine::FindObjectsOfType<RewardVideoGiftButton>(true)) found = b;
        return found;
    }
};

TEST_F(MapVideoGiftTest, AReadyVideoPutsTheGiftOnTheMapAndATapOpensThePreRoll) {
    auto sandbox = std::make_shared<platform::SandboxAds>();
    platform::Ads::SetCurrent(sandbox);
    sandbox->MakeReady(platform::AdKind::Rewarded);
    Progress(20, 2);
    LevelSelectController::LastVisit = 20;
    LoadMap();
    Wait(1.0f);
    RewardVideoGiftButton* button = Button();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->gameObject()->activeInHierarchy());
    Screenshot("map-video-gift");
    Zorv::ZorvSetting::Instance()->Initialize();  // as the launch does: the pre-roll is on for a new player
    button->FireClick();
    Wait(1.0f);
    ASSERT_TRUE(button->preRoll);
    EXPECT_TRUE(button->preRoll->gameObject()->activeInHierarchy());
    Screenshot("map-video-gift-pre-roll");
}

TEST_F(MapVideoGiftTest, OnTheDesktopTheMapOffersNoVideoGift) {
    Progress(20, 2);
    LoadMap();
    Wait(1.0f);
    RewardVideoGiftButton* button = Button();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace ads_test
