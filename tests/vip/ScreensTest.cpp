// The screens of the endless treasure, the VIP pass and the event piggy bank as a player meets them on the map,
// saved as pictures (PLINKORY_SCREENS_DIR=docs/screens refreshes the README's).
#include "EndlessTreasure/EndlessTreasureManager.h"
#include "Scripts/PiggyBank/PiggyBankButton.h"
#include "Scripts/PiggyBank/PiggyBankManager.h"
#include "Subscriptions/Scripts/SubscriptionHelpPopUp.h"
#include "Subscriptions/Scripts/SubscriptionPrefabs.h"
#include "Subscriptions/Scripts/SubscriptionStore.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/storage/ObscuredPrefs.h"
#include "support/ArtifactDir.h"
#include "vip/VipTestSupport.h"

namespace vip_test {
namespace {

// Each test brings the map to one state, lets enough time pass for the screen to stand, and saves
// the current frame. The pictures are not compared with anything: the assertions on the shown
// popups and found objects are what keep a wrong screen from being saved under a name.
class ScreensTest : public VipTest {
protected:
    // A failed write is reported without ending the test, so the later pictures are still taken.
    void Save(const std::string& name) {
        const std::string path = (testsupport::ArtifactDir("vip-screens") / (name + ".png")).string();
        EXPECT_TRUE(host().SaveScreenshot(path)) << path;
    }
};

TEST_F(ScreensTest, TheLadderIsTheFirstPopupOfAVisitThatStartsTheEvent) {
    Level(60);
    // Without this the daily VIP offer would be due on the visit too, and the ladder is expected
    // alone.
    Vip().BuyPopUpShown();
    engine::ObscuredPrefs::SetBool("WelcomeSeen", true);
    // Offers wait until the session has been played for a while; 11 s is past that.
    StepSeconds(11.0);
    const std::vector<std::string> shown = VisitMap(2.5);
    ASSERT_EQ(shown, std::vector<std::string>{"EndlessTreasure"});
    Save("map-treasure-ladder");
}

TEST_F(ScreensTest, TheDailyVipOfferAndAfterThePurchaseTheWelcomeReward) {
    Level(20);
    const std::vector<std::string> shown = VisitMap(1.5);
    ASSERT_EQ(shown, std::vector<std::string>{"VipBuy"});
    Save("map-vip-buy");
    // The welcome reward belongs to a new visit, so the map is left before the purchase and
    // entered again after it.
    LeaveMap();
    BuyPass();
    ASSERT_EQ(VisitMap(1.5), std::vector<std::string>{"VipWelcome"});
    Save("map-vip-welcome");
}

TEST_F(ScreensTest, TheStoresVipSectionAndTheTerms) {
    Level(20);
    Vip().BuyPopUpShown();
    VisitMap(0.5);
    // The store section is placed straight under the map's popup parent, with no store opened
    // around it.
    engine::GameObject* section =
        engine::Resources::Instantiate(Subscriptions::SubscriptionStore::PREFAB_NAME, ShowAdPopup::Instance()->GetUIParent());
    ASSERT_NE(section, nullptr);
    StepSeconds(0.5);
    Save("map-vip-store");
    // Removed first, so that it does not appear behind the terms in the next picture.
    engine::Object::Destroy(section);
    Vip().ShowSubscriptionTosPopup();
    StepSeconds(1.0);
    Save("map-vip-terms");
}

TEST_F(ScreensTest, TheVipHelpAndAFailedPassPurchase) {
    Level(20);
    ASSERT_EQ(VisitMap(1.5), std::vector<std::string>{"VipBuy"});
    Vip().ShowHelpPopup();
    StepSeconds(1.0);
    Save("map-vip-help");
    auto* help = Subscriptions::SubscriptionPanel::FindOpen<Subscriptions::SubscriptionHelpPopUp>();
    ASSERT_NE(help, nullptr);
    help->Close();
    // The cancelled outcome must be scripted before the request, which then meets it and leads to
    // the failure popup.
    store().Script(Sku(), platform::SandboxOutcome{platform::SandboxOutcome::Kind::Cancel});
    Vip().RequestPurchase("test");
    StepSeconds(1.5);
    Save("map-vip-payment-failed");
}

TEST_F(ScreensTest, TheEventPiggyBankFull) {
    Level(20);
    Vip().BuyPopUpShown();
    PiggyBankManager::Instance()->Initialize();
    // 84 is over the 60 coins from which a tap opens the full panel, though below the 120 of a
    // full bank.
    PiggyBankManager::Instance()->piggyBankModel->Coins = 84.0f;
    VisitMap(0.5);
    PiggyBankButton* button = engine::FindObjectOfType<PiggyBankButton>();
    ASSERT_NE(button, nullptr);
    button->FireClick();
    StepSeconds(1.0);
    Save("map-piggy-event");
}

}  // namespace
}  // namespace vip_test
