// Admin gifts from a delivered configuration: matched by identity, shown and granted once with OK (and never again
// after a restart), kept when the dialog is closed, expired by the corrected clock however the device clock is
// wound, and refused when malformed; the next gift of the same player follows the first.
#include <memory>
#include <string>
#include <vector>

#include "inventory/InventoryTestSupport.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Marrowby/ConfigDownloader.h"
#include "ZorvLib/Core/ZorvIdentifiers.h"
#include "ZorvLib/Lib/AdminGift/AdminGiftChecker.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogPrefabs.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/storage/ObscuredPrefs.h"

namespace inventory_test {
namespace {

class AdminGiftTest : public InventoryTest {
protected:
    AdminGiftTest() { StartUp(); }

    void StartUp() {
        ZorvDialogPrefabs::Register();
        engine::Resources::Instantiate(ZorvDialogPrefabs::DIALOG);
        ItemManager::Instance();
        Zorv::ConfigDownloader::Instance();
        AdminGiftChecker::Instance()->Initialize();
    }

    static std::string Me() { return Zorv::ZorvIdentifiers::Instance()->ZorvAdvertiserId(); }

    /// The configuration as the backend would deliver it, with `gifts` (JSON objects) as its list.
    static void Deliver(const std::string& gifts) {
        auto config = Zorv::ZorvJsonConvert::Deserialize<Zorv::ConfigDownloader::Config>(
            R"({"toAward":[)" + gifts + "]}", {});
        Zorv::ConfigDownloader::Instance()->ConfigDownloaded(std::make_shared<Zorv::ConfigDownloader::Config>(config));
    }

    static std::string Gift(const std::string& id, const std::string& extra = R"("AwardCoins":25)",
                            const std::string& expiry = "2024-03-11T12:00:00Z") {
        return R"({"Id":")" + id + R"(","Title":"From us","Message":"A present","AdvertiserId":")" + Me() +
               R"(","ExpiryUtc":")" + expiry + "\"," + extra + "}";
    }

    /// Asks for the gift as the map's pop-up chain does; the dialog it opened, when any.
    ZorvDialogUI* Offer(bool& answered) {
        answered = AdminGiftChecker::Instance()->AwardGiftIfAny();
        host().Step();
        return engine::GameObject::FindObjectOfType<ZorvDialogUI>();
    }

    int GemsAfterArrival() {
        StepSeconds(1.0);
        return ItemManager::Gems;
    }
};

TEST_F(AdminGiftTest, AGiftForThisPlayerIsGrantedOnceWithOkAndNeverAgainAfterARestart) {
    const int before = ItemManager::Gems;
    Deliver(Gift("g-1", R"("AwardCoins":25,"UnlockTillLevel":40)"));
    ASSERT_TRUE(AdminGiftChecker::Instance()->MyGiftAvailable);
    bool answered = false;
    ZorvDialogUI* dialog = Offer(answered);
    EXPECT_TRUE(answered);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->mainText->text(), "A present");
    dialog->ButtonClicked("OK");
    EXPECT_EQ(GemsAfterArrival(), before + 25);
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 40);
    EXPECT_FALSE(AdminGiftChecker::Instance()->MyGiftAvailable);
    EXPECT_EQ(engine::ObscuredPrefs::GetString(AdminGiftChecker::PP_GIFT_ID_USED, ""), R"(["g-1"])");

    // A kill right after the grant: the id was on disk with the gems.
    Kill();
    StartUp();
    Deliver(Gift("g-1"));
    EXPECT_FALSE(AdminGiftChecker::Instance()->MyGiftAvailable);
    EXPECT_GT(log.Count("Already used this gift: g-1"), 0);
    EXPECT_EQ(ItemManager::Gems, before + 25);
}

TEST_F(AdminGiftTest, ClosingTheDialogGrantsNothingAndAnyButtonCaptionStillGrants) {
    const int before = ItemManager::Gems;
    Deliver(Gift("g-2"));
    bool answered = false;
    Offer(answered)->Close();
    StepSeconds(1.0);
    EXPECT_EQ(ItemManager::Gems, before);
    EXPECT_TRUE(AdminGiftChecker::Instance()->MyGiftAvailable);
    // The OK button reports its own caption, whatever language it was drawn in.
    Offer(answered)->ButtonClicked("D'accord");
    EXPECT_EQ(GemsAfterArrival(), before + 25);
}

TEST_F(AdminGiftTest, IdentitiesOfOtherPlayersDoNotMatchAndAnyOneOfMineDoes) {
    Deliver(R"({"Id":"x","Message":"m","AdvertiserId":"someone-else","DeviceId":"other-device",)"
            R"("ExpiryUtc":"2024-03-11T12:00:00Z"})");
    EXPECT_FALSE(AdminGiftChecker::Instance()->MyGiftAvailable);
    Deliver(R"({"Id":"y","Message":"m","AdvertiserId":"someone-else","DeviceId":")" +
            Zorv::ZorvIdentifiers::Instance()->DeviceId() + R"(","ExpiryUtc":"2024-03-11T12:00:00Z"})");
    EXPECT_EQ(AdminGiftChecker::Instance()->MyGiftAvailable, !Zorv::ZorvIdentifiers::Instance()->DeviceId().empty());
}

TEST_F(AdminGiftTest, ExpiryFollowsTheCorrectedClockAndTheExactMomentIsStillValid) {
    Deliver(Gift("now", R"("AwardCoins":1)", "2024-03-10T12:00:00Z"));
    EXPECT_TRUE(AdminGiftChecker::Instance()->MyGiftAvailable);
    Deliver(Gift("past", R"("AwardCoins":1)", "2024-03-10T11:59:59Z"));
    EXPECT_FALSE(AdminGiftChecker::Instance()->MyGiftAvailable);
    EXPECT_GT(log.Count("Gift is expired: past"), 0);
    // Without an expiry the gift reads as long expired.
    Deliver(R"({"Id":"none","Message":"m","AdvertiserId":")" + Me() + R"(","AwardCoins":1})");
    EXPECT_FALSE(AdminGiftChecker::Instance()->MyGiftAvailable);
    // The device clock wound back two hours, which the network time measures: the expired gift stays expired.
    Deliver(Gift("past2", R"("AwardCoins":1)", "2024-03-10T11:00:00Z"));
    Advance(-7200.0);
    ZorvUnbiasedTime::Instance()->ntpTimeOffset = -7200.0f;
    AdminGiftChecker::Instance()->Check();
    EXPECT_FALSE(AdminGiftChecker::Instance()->MyGiftAvailable);
    EXPECT_GT(log.Count("Gift is expired: past2"), 0);
}

struct MalformedCase {
    const char* extra;
    const char* name;
};

class AdminGiftMalformedTest : public AdminGiftTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(AdminGiftMalformedTest, IsRefusedWithAnErrorLineAndKeepsNothingWaiting) {
    Deliver(Gift("bad", GetParam().extra));
    EXPECT_FALSE(AdminGiftChecker::Instance()->MyGiftAvailable);
    EXPECT_GT(log.Count("Admin gift refused, malformed"), 0);
}

INSTANTIATE_TEST_SUITE_P(Gifts, AdminGiftMalformedTest,
                         ::testing::Values(MalformedCase{R"("AwardCoins":-50)", "NegativeGems"},
                                           MalformedCase{R"("UnlockTillLevel":-1)", "NegativeLevel"},
                                           MalformedCase{R"("UnlockTillLevel":20001)", "LevelBeyondTheGame"}),
                         [](const ::testing::TestParamInfo<MalformedCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(AdminGiftTest, AGiftWithoutAMessageIsSkippedAndTheNextOneFollowsTheFirst) {
    const int before = ItemManager::Gems;
    Deliver(R"({"Id":"silent","Message":"","AdvertiserId":")" + Me() +
            R"(","AwardCoins":9,"ExpiryUtc":"2024-03-11T12:00:00Z"},)" + Gift("a", R"("AwardCoins":2)") + "," +
            Gift("b", R"("AwardCoins":3)"));
    bool answered = false;
    Offer(answered)->ButtonClicked("OK");
    EXPECT_EQ(GemsAfterArrival(), before + 2);
    // The check after the grant found the second one; it waits for the next request.
    EXPECT_TRUE(AdminGiftChecker::Instance()->MyGiftAvailable);
    StepSeconds(1.0);
    Offer(answered)->ButtonClicked("OK");
    EXPECT_EQ(GemsAfterArrival(), before + 5);
    EXPECT_FALSE(AdminGiftChecker::Instance()->MyGiftAvailable);
}

}  // namespace
}  // namespace inventory_test
