// A VIP's free continues in a level: with the weekly pass bought through the store, the lost level's continue
// menu offers its continue for free under the pass's crown; taking it costs no gems and leaves one of the day's
// two, written to the pass's stored record. Without a pass the same menu asks its gem price.
#include <nlohmann/json.hpp>

#include "gamescene/GameSceneTestSupport.h"

#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Orbline/Scripts/Gameplay/Scene/ContinueMenuView.h"
#include "Scripts/ItemManager.h"
#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "engine/core/GameObject.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/SandboxShop.h"

namespace gamescene_test {
namespace {

using Subscriptions::SubscriptionManager;

class GameSceneVipContinueTest : public GameSceneTest {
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

TEST_F(GameSceneVipContinueTest, AVipsContinueIsFreeAndTakingItLeavesOneOfTheDaysTwoSaved) {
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

TEST_F(GameSceneVipContinueTest, WithoutAPassTheContinueAsksItsGemPrice) {
    testsupport::SandboxShop shop(*host);
    LevelPlayerPrefs::SetMaxUnlockedLevel(40);
    SubscriptionManager::Instance();
    ASSERT_TRUE(LoseToTheContinueMenu());
    EXPECT_FALSE(Rules().continueOffer.freeContinue);
    EXPECT_EQ(Level()->continueMenu->priceText->text(), std::to_string(Rules().continueOffer.continuePrice));
    EXPECT_EQ(GemsIcon(), "Icons/Gem");
}

}  // namespace
}  // namespace gamescene_test
