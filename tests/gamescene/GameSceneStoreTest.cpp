// The level's pack buttons with a store: the continue menu shows the store's price and its pack button buys the
// continue through the purchase flow.
#include "gamescene/GameSceneTestSupport.h"

#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Orbline/Scripts/Gameplay/Scene/ContinueMenuView.h"
#include "Scripts/ItemManager.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "engine/ui/Text.h"
#include "support/SandboxShop.h"

namespace gamescene_test {
namespace {

class GameSceneStoreTest : public GameSceneTest {};

// Follows a purchase from the price label to the extra shots, checking on the way that the store
// was told of the grant.
TEST_F(GameSceneStoreTest, TheContinuePackShowsItsPriceAndBuysTheContinue) {
    // Set up before the level is lost, so the store is already connected when the continue menu
    // fills in its price.
    testsupport::SandboxShop shop(*host);
    ASSERT_TRUE(Zorv::BillingManager::IsBillingConnected());
    LevelPlayerPrefs::SetMaxUnlockedLevel(40);
    ASSERT_TRUE(LoseToTheContinueMenu());
    ContinueMenuView* menu = Level()->continueMenu.get();
    ASSERT_TRUE(menu->packButton->gameObject()->activeInHierarchy());
    EXPECT_EQ(menu->packPriceText->text(), Zorv::BillingManager::GetPrice(Rules().continueOffer.packId));
    EXPECT_EQ(menu->packPriceText->text().front(), '$');
    host->Step(40);
    EXPECT_TRUE(Screenshot("game-continue-pack-price.png"));
    // Read before the tap, because the purchase itself adds the shots that are compared at the
    // end.
    const int shotsBefore = Rules().RemainBubbleShoot;
    ASSERT_TRUE(TapUi("GamePanels/ContinueMenu/Window/Pack"));
    host->Step(3);
    // Looks at the newest store event only: the acknowledgement has to be the last step of the
    // purchase.
    EXPECT_EQ(shop.store().Trace().back().rfind("ack ", 0), 0u) << "granted and acknowledged";
    ASSERT_TRUE(StepUntil([&] { return !menu->isOpen(); }, 600)) << "the bought continue closes the menu";
    EXPECT_GT(Rules().RemainBubbleShoot, shotsBefore);
    // Exactly one award: the pack must not be granted twice for one tap.
    EXPECT_EQ(shop.billing().PastTransactions.Awarded().size(), 1u);
}

}  // namespace
}  // namespace gamescene_test
