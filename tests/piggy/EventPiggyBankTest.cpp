// The event piggy bank: its cashback over a series of spends at its limits, the level gate, the end of an event
// with and without an end offer, a purchase during the event, and a live event that a later run resumes.
#include <string>
#include <vector>

#include "PiggyTestSupport.h"

namespace piggy_test {
namespace {

// These tests work on the event bank's model and move the device clock past the event's 72 hours
// to see what follows. Initialize starts an event, resumes a live one or leaves an end offer
// standing, so many tests call it again after changing the clock or the level. Coins come in as a
// share of the gems spent, either through TrySpendGems or by a direct AddCoins. A test may touch
// piggyBankModel only once a model is active.
TEST_F(PiggyTest, SpendsOfAHundredGemsFillTheEventBankAtTwentyThenTenPercentUpToItsLimit) {
    Event()->Initialize();
    // The instance is brought up before the balance is set, so the spends start from 10,000
    // whatever that does to it. Nine spends of 100 can then never run short.
    ItemManager::Instance();
    ItemManager::Gems = 10'000;
    std::vector<float> coins;
    for (int spend = 0; spend < 9; ++spend) {
        ASSERT_TRUE(ItemManager::Instance()->TrySpendGems(100, "Test"));
        coins.push_back(Event()->piggyBankModel->Coins);
    }
    // The balance before a spend picks the rate for the whole of it. Three spends give 60, and the
    // fourth, starting at exactly 60, still earns 20 and reaches 80. From there each adds 10 until
    // 120, where the ninth adds nothing.
    EXPECT_EQ(coins, (std::vector<float>{20, 40, 60, 80, 90, 100, 110, 120, 120}));
    EXPECT_EQ(Event()->NetCoinsAdded, 120);
    EXPECT_TRUE(Event()->IsPiggyFull());
}

struct CashbackCase {
    float before;
    int spent;
    float after;
    const char* name;
};

class CashbackTest : public PiggyTest, public ::testing::WithParamInterface<CashbackCase> {};

TEST_P(CashbackTest, OneSpendAddsItsShareWithinOneAndTheLimit) {
    const CashbackCase& c = GetParam();
    Event()->Initialize();
    Event()->piggyBankModel->Coins = c.before;
    // Called directly, so no gem balance is needed and a single spend is seen on its own.
    Event()->AddCoins(c.spent);
    EXPECT_NEAR(Event()->piggyBankModel->Coins, c.after, 1e-4);
}

// 20% of 10 is 2, so 59 becomes 61 without being split at 60. From 61 the rate is 10%, giving 62.
// 119.5 + 1 would be 120.5 and is capped at 120. 20% of 1 is only 0.2, so the bank is raised to 1.
INSTANTIATE_TEST_SUITE_P(Spends, CashbackTest,
                         ::testing::Values(CashbackCase{59.0f, 10, 61.0f, "TwentyPercentBelowSixty"},
                                           CashbackCase{61.0f, 10, 62.0f, "TenPercentAboveSixty"},
                                           CashbackCase{119.5f, 10, 120.0f, "CappedAtOneTwenty"},
                                           CashbackCase{0.0f, 1, 1.0f, "TheFirstSpendLeavesAtLeastOne"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PiggyTest, ASpendOutsideALiveEventAddsNothing) {
    Event()->AddCoins(100);
    EXPECT_FALSE(Event()->IsModelActive());
    Event()->Initialize();
    // One second past the 72 hours. The model still exists, unlike before Initialize, so this
    // spend is refused because the event has ended.
    Advance(72.0 * 3600.0 + 1.0);
    Event()->AddCoins(100);
    EXPECT_FLOAT_EQ(Event()->piggyBankModel->Coins, 0.0f);
    EXPECT_EQ(Event()->NetCoinsAdded, 0);
}

TEST_F(PiggyTest, AtLevelTenTheEventReadsItsRecordButStartsNothing) {
    LevelPlayerPrefs::SetMaxUnlockedLevel(10);
    int started = 0;
    PiggyBankManager::OnPiggyEventStart.Add(this, [&] { ++started; });
    Event()->Initialize();
    EXPECT_TRUE(Event()->IsModelActive());
    EXPECT_FALSE(Event()->IsPiggyLive());
    EXPECT_EQ(started, 0);
    LevelPlayerPrefs::SetMaxUnlockedLevel(11);
    Event()->Initialize();
    EXPECT_TRUE(Event()->IsPiggyLive());
    // 72 hours are 259,200 s. The further Initialize below finds this event live and must not
    // announce a start again.
    EXPECT_NEAR(Event()->GetTimeRemaining().TotalSeconds(), 259'200.0, 1.0);
    EXPECT_EQ(started, 1);
    Event()->Initialize();
    EXPECT_EQ(started, 1);
    // The callback refers to the local counter, so it must be removed before the test returns.
    PiggyBankManager::OnPiggyEventStart.Remove(this);
}

struct EndCase {
    float coins;
    bool deal;
    const char* name;
};

class EventEndTest : public PiggyTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EventEndTest, AnEndedEventOffersItsCoinsFromSixtyAndOtherwiseANewEventStarts) {
    const EndCase& c = GetParam();
    Event()->Initialize();
    Event()->piggyBankModel->Coins = c.coins;
    // Saved before the clock moves, so the stored event also holds these coins. The second stepped
    // afterwards lets the running game notice the end.
    Event()->Save();
    Advance(72.0 * 3600.0 + 1.0);
    StepSeconds(1.0);
    EXPECT_EQ(Event()->CanPurchaseOldPiggyDeal, c.deal);
    Event()->Initialize();
    EXPECT_EQ(Event()->CanPurchaseOldPiggyDeal, c.deal);
    // While the offer stands, Initialize must not start a new event, because that would discard
    // the coins on offer. With 40 coins there is no offer, so the same call starts the next event.
    EXPECT_EQ(Event()->IsPiggyLive(), !c.deal);
    if (c.deal) {
        // Marking the pop-up as shown uses up the offer, and only then does the next Initialize
        // begin an event with an empty bank.
        Event()->SetPiggyEndPopUpShown();
        EXPECT_FALSE(Event()->CanPurchaseOldPiggyDeal);
        Event()->Initialize();
        EXPECT_TRUE(Event()->IsPiggyLive());
        EXPECT_FLOAT_EQ(Event()->piggyBankModel->Coins, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, EventEndTest,
                         ::testing::Values(EndCase{75.0f, true, "SeventyFiveOffersTheDeal"},
                                           EndCase{40.0f, false, "FortyStartsAgain"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PiggyTest, AnEventBuyOutEmptiesTheBankAndKeepsItsDates) {
    Event()->Initialize();
    Event()->piggyBankModel->Coins = 90.0f;
    Event()->piggyBankModel->piggyFullPopUpShown = true;
    Event()->NetCoinsAdded = 12;
    const Zorv::DateTime end = Event()->piggyBankModel->EndDate;
    Event()->OnPiggyPurchaseSuccess();
    EXPECT_FLOAT_EQ(Event()->piggyBankModel->Coins, 0.0f);
    EXPECT_FALSE(Event()->piggyBankModel->piggyFullPopUpShown);
    EXPECT_EQ(Event()->NetCoinsAdded, 0);
    // The same end date shows that the purchase emptied the running event and did not begin a new
    // one with another 72 hours.
    EXPECT_EQ(Event()->piggyBankModel->EndDate, end);
    EXPECT_TRUE(Event()->IsPiggyLive());
}

TEST_F(PiggyTest, ALiveEventOfAnEarlierRunKeepsTheGoldBankShutAndItsCashback) {
    Event()->Initialize();
    Relaunch();
    SetUpProcess();
    EXPECT_FALSE(GoldPiggyBankManager::IsBankOpen());
    ItemManager::Instance();
    ItemManager::Gems = 100;
    ASSERT_TRUE(ItemManager::Instance()->TrySpendGems(50, "Test"));
    // 20% of the 50 gems spent is 10, which shows that the resumed event takes spends in the new
    // run.
    EXPECT_FLOAT_EQ(Event()->piggyBankModel->Coins, 10.0f);
    EXPECT_EQ(Event()->GetCollectedCoins(), 10);
}

TEST_F(PiggyTest, TheCollectedCoinsAreTheWholePart) {
    Event()->Initialize();
    Event()->piggyBankModel->Coins = 59.9f;
    // The fraction is cut off and not rounded, so 59.9 is shown as 59. The bank isn't yet valid
    // for a purchase either.
    EXPECT_EQ(Event()->GetCollectedCoins(), 59);
    EXPECT_FALSE(Event()->IsPiggyPurchaseValid());
}

}  // namespace
}  // namespace piggy_test
