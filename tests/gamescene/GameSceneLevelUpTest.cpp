// The level-up offer in a level: its panel slides in once a stuck player has used half of the level's shots,
// its button offers the level-up product and holds play while the offer stands, and a bought level-up turns every
// queued bubble into a booster bubble and keeps the shots at their floor.
#include <algorithm>

#include "gamescene/GameSceneTestSupport.h"

#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/LevelUp/LevelUpBoostVisibility.h"
#include "Scripts/LevelUp/LevelUpButton.h"
#include "Scripts/LevelUp/LevelUpMonitor.h"
#include "Scripts/LevelUp/LevelUpShop.h"
#include "Scripts/Shop/PopupCanvas.h"
#include "Scripts/Shop/ShopUI.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "support/SandboxShop.h"

namespace gamescene_test {
namespace {

// Shot counts are written straight into the rules through RemainBubbleShoot, and stepping the host
// then lets the panel and the button react, so no test has to shoot its way down. Offer and Button
// search for their objects at each call, which means a level must be open before they are used. A
// sandbox shop takes the store's place where a test needs billing. MapHandOver::UsingLevelUp is
// static and outlives a level, so the tests that end with it set clear it.
class GameSceneLevelUpTest : public GameSceneTest {
protected:
    // The launch brings up the throttled tick the panel runs on.
    GameSceneLevelUpTest() { Zorv::ZorvUpdateManager::Instance()->Initialize(); }

    /// The fixture level, started for the fourth time: 5 extra shots and the offer allowed.
    void OpenStuckLevel() {
        // These starts are recorded before the level opens, so that OpenLevel makes the fourth,
        // the one that brings 30 + 5 = 35 shots.
        for (int i = 0; i < 3; ++i) LevelUpMonitor::LevelStarted(kWinLevel);
        OpenLevel(kWinLevel);
        ASSERT_TRUE(WaitForShot());
        host->Step(90);
    }
    static LevelUpBoostVisibility* Offer() { return engine::FindObjectOfType<LevelUpBoostVisibility>(true); }
    static LevelUpButton* Button() { return engine::FindObjectOfType<LevelUpButton>(true); }
    static bool PanelShown() { return Offer()->content->gameObject()->activeInHierarchy(); }
    static bool IsBooster(int code) {
        return code == BubbleIds::BOMB || code == BubbleIds::MAGIC;
    }
};

TEST_F(GameSceneLevelUpTest, ThePanelShowsOnceHalfOfTheShotsAreUsed) {
    OpenStuckLevel();
    ASSERT_NE(Offer(), nullptr);
    EXPECT_TRUE(Offer()->canShowLevelUp);
    EXPECT_EQ(Offer()->origBubble, 35) << "30 shots and 5 for the fourth start";
    // Half of 35 is 17.5. With 18 left only 17 are used and the panel stays away; with 17 left 18
    // are used and it comes.
    Rules().RemainBubbleShoot = 18;
    host->Step(40);
    EXPECT_FALSE(PanelShown());
    Rules().RemainBubbleShoot = 17;
    host->Step(40);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(Screenshot("game-level-up.png"));
}

TEST_F(GameSceneLevelUpTest, AFirstStartOfAnEarlyLevelNeverShowsThePanel) {
    OpenLevel(kWinLevel);
    ASSERT_TRUE(WaitForShot());
    host->Step(90);
    EXPECT_FALSE(Offer()->canShowLevelUp);
    // Two shots left is far past the halfway mark, so it is canShowLevelUp that keeps the panel
    // away here, not the shot count.
    Rules().RemainBubbleShoot = 2;
    host->Step(40);
    EXPECT_FALSE(PanelShown());
}

TEST_F(GameSceneLevelUpTest, WithoutAStoreTheButtonAsksToEnableBillingAndPlayGoesOn) {
    OpenStuckLevel();
    Rules().RemainBubbleShoot = 10;
    host->Step(40);
    ASSERT_TRUE(PanelShown());
    Button()->FireClick();
    host->Step(2);
    EXPECT_TRUE(Rules().IsGameTouchActive);
    // An empty offer handle shows that the click left no level-up dialog behind to hold the
    // touches.
    EXPECT_FALSE(Button()->offer);
}

TEST_F(GameSceneLevelUpTest, TheOfferHoldsTouchesUntilItIsClosedByItsCloseButton) {
    // Connected before the level opens and kept until the test ends; with no shop, as in the test
    // above, a click yields no offer.
    testsupport::SandboxShop shop(*host);
    ASSERT_TRUE(Zorv::BillingManager::IsBillingConnected());
    OpenStuckLevel();
    Rules().RemainBubbleShoot = 10;
    host->Step(40);
    Button()->FireClick();
    host->Step(2);
    ASSERT_TRUE(Button()->offer);
    EXPECT_FALSE(Rules().IsGameTouchActive);
    // The floor is set while the offer stands, before anything is bought: 10 shots left plus one
    // gives 11.
    EXPECT_EQ(Rules().LevelUpMinBalls, 11);
    host->Step(30);
    EXPECT_TRUE(Screenshot("game-level-up-offer.png"));
    ASSERT_TRUE(Button()->offer->closeButton);
    Button()->offer->closeButton->Click();
    host->Step(30);
    EXPECT_FALSE(Rules().IsGameTouchActive) << "touches come back a second after the offer went";
    host->Step(60);
    EXPECT_TRUE(Rules().IsGameTouchActive);
}

TEST_F(GameSceneLevelUpTest, ABoughtLevelUpMakesEveryQueuedBubbleABoosterAndKeepsTheShotFloor) {
    OpenStuckLevel();
    Rules().RemainBubbleShoot = 10;
    // The floor follows the shots left, so it is refreshed after the count is set to 10 and before
    // it drops to 3.
    Rules().RefreshLevelUpMinBalls();
    MapHandOver::UsingLevelUp = true;
    host->Step(40);
    EXPECT_EQ(Button()->ValidBoosters, (std::vector<int>{BubbleIds::BOMB, BubbleIds::MAGIC}));
    EXPECT_TRUE(Rules().HasLoadedBoostBall(Button()->ValidBoosters));
    EXPECT_TRUE(Rules().HasWaitingBoostBall(Button()->ValidBoosters));
    EXPECT_FALSE(Button()->IsInteractable());
    // Below the floor of 11, so a single frame must lift the count from 3 back to 11.
    Rules().RemainBubbleShoot = 3;
    host->Step(1);
    EXPECT_EQ(Rules().RemainBubbleShoot, 11);
    MapHandOver::UsingLevelUp = false;
}

TEST_F(GameSceneLevelUpTest, TheShopsLevelUpRowSellsInALevelAndItsPurchaseKeepsTheShotFloor) {
    testsupport::SandboxShop shop(*host);
    ASSERT_TRUE(Zorv::BillingManager::IsBillingConnected());
    OpenLevel(kWinLevel);
    ASSERT_TRUE(WaitForShot());
    // This level has no recorded earlier starts and no used shots, so the row sells without the
    // panel's conditions for a stuck player.
    PopupCanvas::Show(PopupCanvas::PopupType::DIAMOND_SHOP);
    host->Step(60);
    engine::GameObject* row = engine::GameObject::Find("PopupCanvas/GemShop/Window/List/Rows/RowLevelUp");
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->activeInHierarchy()) << "a level is in play";
    auto* item = row->GetComponent<LevelUpShop>();
    EXPECT_EQ(item->productId, "LevelUp1") << "the player never paid";
    EXPECT_EQ(item->price->Get(), Zorv::BillingManager::GetPrice("LevelUp1"));
    EXPECT_TRUE(Screenshot("shop-level-up.png"));

    // Set before the tap, because the tap fixes the floor from this count.
    Rules().RemainBubbleShoot = 10;
    item->FireClick();
    host->Step(120);
    EXPECT_TRUE(MapHandOver::UsingLevelUp);
    EXPECT_EQ(Rules().LevelUpMinBalls, 11) << "the floor is the shots left at the tap, plus one";
    ASSERT_TRUE(ShopUI::Instance()->IsOpen());
    EXPECT_FALSE(row->activeSelf()) << "a second level-up would add nothing to this level";
    Rules().RemainBubbleShoot = 3;
    host->Step(40);
    EXPECT_EQ(Rules().RemainBubbleShoot, 11);
    MapHandOver::UsingLevelUp = false;
}

}  // namespace
}  // namespace gamescene_test
