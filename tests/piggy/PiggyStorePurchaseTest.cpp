// The "PiggyBank" product bought through the sandbox store: the bank chosen at the request is paid when the store
// completes the purchase, also after the player has left the map for a level and even when the other bank is the
// one on screen by then; a purchase that fails pays nothing and leaves both banks as they were.
#include <string>

#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/PiggyBank/GoldPiggyBankManager.h"
#include "Scripts/PiggyBank/PiggyBankManager.h"
#include "Scripts/PiggyBank/PiggyPurchase.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "ZorvLib/Lib/Singletons/Constants.h"
#include "store/StoreTestSupport.h"

namespace piggy_test {
namespace {

using Bank = GoldPiggyBankManager::Bank;
using Ids = Zorv::ProductIds;
using store_test::Outcome;

class PiggyStorePurchaseTest : public store_test::StoreTest {
protected:
    PiggyStorePurchaseTest() {
        Zorv::ZorvEventManager::Instance()->Initialize();
        LevelPlayerPrefs::SetMaxUnlockedLevel(40);
        UnlockManager::Instance();
    }
    static GoldPiggyBankManager* Gold() { return GoldPiggyBankManager::Instance(); }
    static PiggyBankManager* EventBank() { return PiggyBankManager::Instance(); }
    /// A gold bank of 150; with `eventCoins`, an event bank that ended holding them (its end offer open).
    static void Banks(float eventCoins) {
        Gold()->CreateNewPiggyBank(150, 200, false);
        if (eventCoins <= 0.0f) return;
        EventBank()->piggyBankModel = PiggyBankModel{};
        EventBank()->piggyBankModel->StartDate = ZorvUnbiasedTime::UtcNow().AddHours(-80);
        EventBank()->piggyBankModel->EndDate = ZorvUnbiasedTime::UtcNow().AddHours(-8);
        EventBank()->piggyBankModel->Coins = eventCoins;
        EventBank()->CanPurchaseOldPiggyDeal = true;
        EventBank()->Save();
    }
    static void LeaveForALevel() { engine::SceneManager::sceneLoaded.Invoke(Zorv::Constants::Levels::GAME); }
};

TEST_F(PiggyStorePurchaseTest, TheGoldBankAskedForIsPaidWhenTheStoreCompletesDuringALevel) {
    Banks(75.0f);
    store().Script(Sku(Ids::PIGGY_BANK), {Outcome::Kind::Defer});
    events.clear();
    ASSERT_TRUE(PiggyPurchase::Request(Bank::Gold, "Piggy Bank Purchase"));
    Step(2);
    LeaveForALevel();
    EXPECT_EQ(Gems(), 0);
    ASSERT_TRUE(store().Approve("SBX-000001"));
    Step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"success " + Sku(Ids::PIGGY_BANK), "awarded PiggyBank"}));
    EXPECT_EQ(Gems(), 150);
    EXPECT_EQ(Gold()->CollectedCoin(), 0);
    EXPECT_FLOAT_EQ(EventBank()->piggyBankModel->Coins, 75.0f);
    EXPECT_TRUE(EventBank()->CanPurchaseOldPiggyDeal);
}

TEST_F(PiggyStorePurchaseTest, TheEventBankAskedForIsPaidAloneAcrossARestart) {
    Banks(75.0f);
    store().Script(Sku(Ids::PIGGY_BANK), {Outcome::Kind::Defer});
    ASSERT_TRUE(PiggyPurchase::Request(Bank::Event, "Piggy Bank Purchase"));
    Step(2);
    Kill();
    Zorv::ZorvEventManager::Instance()->Initialize();
    UnlockManager::Instance();
    EventBank();
    ASSERT_TRUE(store().Approve("SBX-000001"));
    Step(2);
    EXPECT_EQ(Gems(), 75);
    EXPECT_FLOAT_EQ(EventBank()->piggyBankModel->Coins, 0.0f);
    EXPECT_FALSE(EventBank()->CanPurchaseOldPiggyDeal);
    EXPECT_EQ(Gold()->CollectedCoin(), 150);
}

TEST_F(PiggyStorePurchaseTest, AFailedPurchasePaysNothing) {
    Banks(0.0f);
    store().Script(Sku(Ids::PIGGY_BANK), {Outcome::Kind::Fail});
    ASSERT_TRUE(PiggyPurchase::Request(Bank::Gold, "Piggy Bank Purchase"));
    Step(4);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Gold()->CollectedCoin(), 150);
}

}  // namespace
}  // namespace piggy_test
