// The map's pop-up chain over scripted series of visits: the parental notice alone on the first Android visit,
// the welcome pack on the visit that opens its level, the gaps between offers, the endless-treasure start screen
// that leaves the gap unstamped, and no chain interstitial below level 100 for a player who has paid.
#include <algorithm>

#include "EndlessTreasure/EndlessTreasureManager.h"
#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"
#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "engine/storage/ObscuredPrefs.h"
#include "platform/device/Device.h"
#include "platform/device/TestDevice.h"
#include "vip/VipTestSupport.h"

namespace vip_test {
namespace {

using Visits = std::vector<std::vector<std::string>>;

class MapPopupChainTest : public VipTest {
protected:
    ~MapPopupChainTest() override { platform::Device::SetCurrent(nullptr); }

    /// A quiet start: the session has been played long enough for offers and today's VIP popup was seen.
    void Settle(int level) {
        Level(level);
        Vip().BuyPopUpShown();
        StepSeconds(11.0);
    }
    /// `count` visits, each `gap` seconds of device time after the last.
    Visits Series(int count, double gap) {
        Visits out;
        for (int i = 0; i < count; ++i) {
            out.push_back(VisitMap());
            LeaveMap();
            Advance(gap);
        }
        return out;
    }
    static int Count(const Visits& visits, const std::string& name) {
        int n = 0;
        for (const auto& visit : visits) n += static_cast<int>(std::count(visit.begin(), visit.end(), name));
        return n;
    }
};

TEST_F(MapPopupChainTest, TheFirstAndroidVisitShowsOnlyTheParentalNotice) {
    auto device = std::make_shared<platform::TestDevice>();
    device->platform = platform::RuntimePlatform::Android;
    platform::Device::SetCurrent(device);
    Level(20);
    const std::vector<std::string> first = VisitMap();
    EXPECT_EQ(first, std::vector<std::string>{"ParentalControl"});
    EXPECT_TRUE(engine::ObscuredPrefs::GetBool(ShowAdPopup::PP_PARENTAL_REQ, false));
    LeaveMap();  // the player agrees; the notice stopped the game's time while it stood
    const std::vector<std::string> second = VisitMap();
    EXPECT_EQ(second, std::vector<std::string>{"VipBuy"}) << "the next visit runs the chain: today's VIP offer first";
}

TEST_F(MapPopupChainTest, TheWelcomePackComesOnTheVisitThatOpensLevelThirteen) {
    Settle(13);
    // What the win of level 12 leaves for the map: the marker walks on to the level it opened.
    LevelSelectController::LastVisit = 12;
    MapHandOver::needUpdateMoveSquirrelIcon = true;
    MapHandOver::NewUnlockedLevel = 13;
    const std::vector<std::string> shown = VisitMap();
    EXPECT_EQ(shown, std::vector<std::string>{"WelcomePack"});
    LeaveMap();
    Advance(61.0);
    MapHandOver::NewUnlockedLevel = -1;
    const std::vector<std::string> next = VisitMap();
    EXPECT_EQ(std::count(next.begin(), next.end(), "WelcomePack"), 0) << "only on the visit that opened the level";
}

TEST_F(MapPopupChainTest, OffersKeepASixtySecondGap) {
    Settle(20);
    const Visits visits = Series(3, 30.0);  // at 0 s, 30 s and 60 s
    EXPECT_FALSE(visits[0].empty()) << "the first visit shows an offer";
    EXPECT_TRUE(visits[1].empty()) << "30 s later: within the gap";
    EXPECT_TRUE(visits[2].empty()) << "60 s later: not more than the gap";
    EXPECT_FALSE(VisitMap().empty()) << "90 s after the first offer";
}

TEST_F(MapPopupChainTest, TheTreasureStartScreenLeavesTheGapUnstamped) {
    Settle(60);
    engine::ObscuredPrefs::SetBool("WelcomeSeen", true);
    const Visits visits = Series(2, 5.0);
    EXPECT_EQ(visits[0], std::vector<std::string>{"EndlessTreasure"});
    EXPECT_FALSE(visits[1].empty()) << "5 s later another offer may come: the start screen stamped no gap";
    EXPECT_EQ(Count(visits, "EndlessTreasure"), 1) << "the start screen opens once per event";
}

TEST_F(MapPopupChainTest, APayerNeverGetsTheChainsInterstitialBelowLevelOneHundred) {
    Settle(99);
    Zorv::LocalAnalytics::Instance()->ReportPurchase(1, ZorvUnbiasedTime::UtcNow());
    EXPECT_EQ(ShowAdPopup::MIN_LEVEL_FOR_AD(), 100);
    const Visits payer = Series(20, 61.0);
    EXPECT_EQ(Count(payer, "Interstitial"), 0);
    EXPECT_GE(Count(payer, "ProductOffer:Gold") + Count(payer, "ProductOffer:Product"), 1)
        << "the product offer still comes on its own 600 s gap";
}

TEST_F(MapPopupChainTest, APlayerWhoNeverPaidGetsTheInterstitialAtItsChance) {
    Settle(99);
    EXPECT_EQ(ShowAdPopup::MIN_LEVEL_FOR_AD(), 6);
    const Visits visits = Series(20, 61.0);
    // Drawn at 90 % a visit: none in 20 would be a one-in-10^20 run.
    EXPECT_GE(Count(visits, "Interstitial"), 10);
}

}  // namespace
}  // namespace vip_test
