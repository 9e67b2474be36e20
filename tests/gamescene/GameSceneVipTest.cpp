// The VIP pass in a level. Its free continues: with the weekly pass bought through the store, the lost level's
// continue menu offers its continue for free under the pass's crown; taking it costs no gems and leaves one of the
// day's two, written to the pass's stored record; without a pass the same menu asks its gem price. And a pass
// purchase that fails in a level is told by the VIP's failure popup over the level, not by the common dialog.
#include <nlohmann/json.hpp>

#include "gamescene/GameSceneTestSupport.h"

#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Orbline/Scripts/Gameplay/Scene/ContinueMenuView.h"
#include "Scripts/ItemManager.h"
#include "Scripts/Purchasing/ZorvBillingExtensions.h"
#include "Subscriptions/Scripts/SubscriptionBuyPopUp.h"
#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "Subscriptions/Scripts/SubscriptionPaymentFailedPopup.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "engine/core/GameObject.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/SandboxShop.h"

namespace gamescene_test {
namespace {

using Subscriptions::SubscriptionManager;

class GameSceneVipTest : public GameSceneTest {
protected:
    /// Free continues left today as the stored record says; -1 when it holds none.
    static int StoredFreeContinues() {
        const std::string text = engine::ObscuredPrefs::GetString(SubscriptionManager::PP_PERKS_KEY, "");
        const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
        if (!record.is_object() || !record.contains("FreeContinuesInfo")) return -1;
        return record["FreeContinuesInfo"].value("Count", -1);
    }
    std::string GemsIcon() const {
        const engine::Image* icon = Level()->continueMenu->gemsIcon.get();
        return icon != nullptr && icon->sprite() != nullptr ? icon->sprite()->name() : "";
    }
};

TEST_F(GameSceneVipTest, AVipsContinueIsFreeAndTakingItLeavesOneOfTheDaysTwoSaved) {
    testsupport::SandboxShop shop(*host);
    LevelPlayerPrefs::SetMaxUnlockedLevel(40);
    SubscriptionManager& vip = *SubscriptionManager::Instance();
    shop.billing().PurchaseWeeklySubscription("test");
    shop.Step(3);
    ASSERT_TRUE(vip.IsWeeklySubscriptionSubscribed());
    ASSERT_EQ(StoredFreeContinues(), 2);
    ItemManager::Instance();
    ItemManager::Gems = 3;

    ASSERT_TRUE(LoseToTheContinueMenu());
    ContinueMenuView* menu = Level()->continueMenu.get();
    EXPECT_TRUE(Rules().continueOffer.freeContinue);
    EXPECT_EQ(menu->priceText->text(), "FREE");
    EXPECT_EQ(GemsIcon(), "Icons/Vip");
    EXPECT_TRUE(Screenshot("game-continue-vip.png"));
    const int shotsBefore = Rules().RemainBubbleShoot;
    ASSERT_TRUE(TapUi("GamePanels/ContinueMenu/Window/Gems"));
    ASSERT_TRUE(StepUntil([&] { return !menu->isOpen(); }, 120)) << "the free continue closes the menu";
    EXPECT_GT(Rules().RemainBubbleShoot, shotsBefore);
    EXPECT_EQ(ItemManager::Gems, 3) << "no gems spent";
    EXPECT_EQ(vip.FreeContinueCount(), 1);
    EXPECT_EQ(StoredFreeContinues(), 1);
}

TEST_F(GameSceneVipTest, WithoutAPassTheContinueAsksItsGemPrice) {
    testsupport::SandboxShop shop(*host);
    LevelPlayerPrefs::SetMaxUnlockedLevel(40);
    SubscriptionManager::Instance();
    ASSERT_TRUE(LoseToTheContinueMenu());
    EXPECT_FALSE(Rules().continueOffer.freeContinue);
    EXPECT_EQ(Level()->continueMenu->priceText->text(), std::to_string(Rules().continueOffer.continuePrice));
    EXPECT_EQ(GemsIcon(), "Icons/Gem");
}

TEST_F(GameSceneVipTest, APassPurchaseFailingInALevelIsToldByTheVipPopupOverTheLevel) {
    testsupport::SandboxShop shop(*host);
    LevelPlayerPrefs::SetMaxUnlockedLevel(40);
    SubscriptionManager& vip = *SubscriptionManager::Instance();
    OpenLevel(kWinLevel);
    ASSERT_TRUE(WaitForShot());
    vip.ShowSubscriptionBuyPopUp("store");
    ASSERT_NE(Subscriptions::SubscriptionPanel::FindOpen<Subscriptions::SubscriptionBuyPopUp>(), nullptr);
    shop.store().Script(ZorvBillingExtensions::Sku(SubscriptionManager::WEEKLY_PASS), platform::SandboxOutcome{platform::SandboxOutcome::Kind::Cancel});
    shop.billing().PurchaseWeeklySubscription(Subscriptions::SubscriptionBuyPopUp::PURCHASE_SOURCE);
    host->Step(30);
    auto* failed = Subscriptions::SubscriptionPanel::FindOpen<Subscriptions::SubscriptionPaymentFailedPopup>();
    ASSERT_NE(failed, nullptr);
    EXPECT_TRUE(failed->gameObject()->activeInHierarchy());
    for (ZorvDialogUI* dialog : engine::FindObjectsOfType<ZorvDialogUI>()) {
        EXPECT_TRUE(dialog->isClosing()) << "not the common dialog as well";
    }
    EXPECT_FALSE(vip.IsWeeklySubscriptionActive());
}

}  // namespace
}  // namespace gamescene_test
