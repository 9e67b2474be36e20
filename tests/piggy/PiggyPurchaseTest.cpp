// A "PiggyBank" purchase pays the bank chosen when it was requested, whatever scene is up when the grant comes and
// whatever the other bank holds; it empties that bank alone, and a purchase with no request on record pays the
// bank the player could buy out then. The captured choice outlives a kill.
#include <string>

#include "PiggyTestSupport.h"
#include "engine/storage/ObscuredPrefs.h"

namespace piggy_test {
namespace {

using Bank = GoldPiggyBankManager::Bank;

class PiggyPurchaseTest : public PiggyTest {
protected:
    /// A gold bank of 150 and a live event bank of 80.
    void BothBanksHoldCoins() {
        Gold()->CreateNewPiggyBank(150, 200, false);
        Event()->Initialize();
        Event()->piggyBankModel->Coins = 80.5f;
        Event()->Save();
    }
};

TEST_F(PiggyPurchaseTest, TheGoldBankChosenAtRequestPaysItsCoinsAloneAwayFromTheMap) {
    BothBanksHoldCoins();
    Gold()->CapturePurchase(Bank::Gold);
    // The grant comes while the game scene is up and no bank screen or button exists.
    engine::SceneManager::sceneLoaded.Invoke(Zorv::Constants::Levels::GAME);
    Gold()->OnPiggyPurchaseSuccess(true);
    StepSeconds(1.0);
    EXPECT_EQ(Gems(), 150);
    EXPECT_EQ(Gold()->GetLastRewardedCoins(), 150);
    EXPECT_EQ(Gold()->CollectedCoin(), 0);
    EXPECT_EQ(Gold()->MaxCoinToCollect(), 200);
    EXPECT_FLOAT_EQ(Event()->piggyBankModel->Coins, 80.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"bought"}));
    EXPECT_FALSE(engine::ObscuredPrefs::HasKey(GoldPiggyBankManager::PIGGY_PURCHASE_BANK_KEY));
}

TEST_F(PiggyPurchaseTest, TheEventBankChosenAtRequestPaysItsWholeCoinsAndLeavesTheGoldBankAsItWas) {
    BothBanksHoldCoins();
    int eventBought = 0;
    PiggyBankManager::OnPiggyBankPurchased.Add(this, [&] { ++eventBought; });
    Gold()->CapturePurchase(Bank::Event);
    Kill();
    SetUpProcess();
    Event()->Initialize();
    PiggyBankManager::OnPiggyBankPurchased.Add(this, [&] { ++eventBought; });
    Gold()->OnPiggyPurchaseSuccess(true);
    StepSeconds(1.0);
    EXPECT_EQ(Gems(), 80);
    EXPECT_FLOAT_EQ(Event()->piggyBankModel->Coins, 0.0f);
    EXPECT_EQ(eventBought, 1);
    // The gold bank, shut while the event runs, is not even read; its stored coins stay.
    EXPECT_EQ(engine::ObscuredPrefs::GetString(GoldPiggyBankManager::PIGGY_BANK_MODEL_KEY, "").rfind(R"({"Coins":150,)", 0),
              0u);
    EXPECT_TRUE(events.empty());
    PiggyBankManager::OnPiggyBankPurchased.Remove(this);
}

TEST_F(PiggyPurchaseTest, APurchaseWithNoRequestOnRecordPaysTheBankThatCouldBeBoughtThen) {
    // Event live: the gold bank is shut, so the event bank is the one to buy.
    BothBanksHoldCoins();
    EXPECT_EQ(Gold()->PurchaseBank(), Bank::Event);
    Gold()->OnPiggyPurchaseSuccess(true);
    StepSeconds(1.0);
    EXPECT_EQ(Gems(), 80);
    EXPECT_EQ(Gold()->CollectedCoin(), 150);

    // After the event the gold bank is open and breakable again.
    Advance(72.0 * 3600.0 + 1.0);
    EXPECT_EQ(Gold()->PurchaseBank(), Bank::Gold);
    Gold()->OnPiggyPurchaseSuccess(true);
    StepSeconds(1.0);
    EXPECT_EQ(Gems(), 230);
    EXPECT_EQ(Gold()->CollectedCoin(), 0);
}

TEST_F(PiggyPurchaseTest, TheFreeBreakPaysOnlyAFullFreeBank) {
    // 33 of 35: not yet.
    Gold()->OnPiggyPurchaseSuccess(false);
    StepSeconds(1.0);
    EXPECT_EQ(Gems(), 0);
    EXPECT_TRUE(Gold()->IsFreePiggyBank());
    // A paid bank never breaks for free.
    Gold()->CreateNewPiggyBank(200, 200, false);
    Gold()->OnPiggyPurchaseSuccess(false);
    StepSeconds(1.0);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Gold()->CollectedCoin(), 200);
    EXPECT_TRUE(events.empty());
}

TEST_F(PiggyPurchaseTest, TheMapsTutorialFlagClearsEightSecondsAfterABreak) {
    bool showing = true;
    GoldPiggyBankManager::showingPiggyTutorial = &showing;
    Gold()->CreateNewPiggyBank(150, 200, false);
    Gold()->OnPiggyPurchaseSuccess(true);
    StepSeconds(7.5);
    EXPECT_TRUE(showing);
    StepSeconds(1.0);
    EXPECT_FALSE(showing);
    GoldPiggyBankManager::showingPiggyTutorial = nullptr;
}

}  // namespace
}  // namespace piggy_test
