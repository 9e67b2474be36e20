// The VIP pass through the sandbox store: its entitlement and end from the store's term, the welcome reward once
// (not for a renewal, a redelivery or a restore), the daily reward 24 hours after each collection, the expired
// popup once, a term the store ends early, and a restore after a reinstall.
#include <algorithm>

#include "Subscriptions/Scripts/SubscriptionBuyPopUp.h"
#include "Subscriptions/Scripts/SubscriptionFreeRewardsPopUp.h"
#include "Subscriptions/Scripts/SubscriptionDailyRewards.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "engine/core/GameObject.h"
#include "engine/storage/ObscuredPrefs.h"
#include "vip/VipTestSupport.h"

namespace vip_test {
namespace {

// The cast brings the signed distance type of std::count down to int, so results compare with
// plain literals and add up in int totals.
int Count(const std::vector<std::string>& shown, const std::string& name) {
    return static_cast<int>(std::count(shown.begin(), shown.end(), name));
}

// Popup has to be named at the call, as no argument gives it away. The result is a null pointer
// when no such popup is open, so callers assert on it before use.
template <class Popup>
Popup* Open() {
    return Subscriptions::SubscriptionPanel::FindOpen<Popup>();
}

using VipPassTest = VipTest;

TEST_F(VipPassTest, ABoughtPassLastsTheStoresTermAndItsWelcomeRewardComesOnce) {
    Level(20);
    BuyPass();
    ASSERT_TRUE(Vip().IsWeeklySubscriptionActive());
    ASSERT_GT(StoreExpiryMs(), 0);
    // EXPECT_NEAR works on doubles, hence the casts; the tolerance of 1000 ms allows the two ends
    // to differ by one second.
    EXPECT_NEAR(static_cast<double>(PassEndMs()), static_cast<double>(StoreExpiryMs()), 1000.0)
        << "the pass ends when the store's term ends";
    EXPECT_TRUE(Vip().IsSubscriptionSuccessPopUpPending) << "bought off the map: the welcome waits for the map";
    EXPECT_FALSE(Vip().IsUserFirstTimeSubscriber());

    // Both balances are read before the map visit, so the later differences hold only what the
    // visit and the collection add.
    const int gems = Gems();
    const int bombs = BoostManager::Instance()->GetBoostCount(BoostType::Bomb);
    const std::vector<std::string> shown = VisitMap();
    EXPECT_EQ(Count(shown, "VipWelcome"), 1);
    auto* welcome = Open<Subscriptions::SubscriptionFreeRewardsPopUp>();
    ASSERT_NE(welcome, nullptr);
    // The two calls follow each other with no step between them, so the second must be refused
    // while the first one's gifts are still on their way.
    welcome->CollectRewards();
    welcome->CollectRewards();
    StepSeconds(5.0);  // the gifts fly to their counters
    EXPECT_EQ(Gems() - gems, 20) << "20 gems, once for two taps";
    EXPECT_EQ(BoostManager::Instance()->GetBoostCount(BoostType::Bomb) - bombs, 1);
    EXPECT_FALSE(Vip().IsSubscriptionSuccessPopUpPending);
    LeaveMap();

    // The store delivers the same order again: nothing more.
    store().Redeliver(store().CurrentTerm(Sku())->orderId);
    // The redelivery gets a second to arrive and be handled; checked at once, a flag that is still
    // false would prove little.
    StepSeconds(1.0);
    EXPECT_FALSE(Vip().IsSubscriptionSuccessPopUpPending);
}

TEST_F(VipPassTest, ARenewalExtendsThePassToTheNewTermWithoutASecondWelcome) {
    Level(20);
    BuyPass();
    // The first purchase raised this flag. It is lowered by hand, so a raised flag at the end
    // could only come from the renewal.
    Vip().IsSubscriptionSuccessPopUpPending = false;
    const int64_t firstEnd = StoreExpiryMs();
    // One hour past the seven days, so the first term is surely over when the game starts again.
    Advance(7 * DAY + 3600.0);
    Kill();  // the store bills the next week at the start
    StepSeconds(1.0);
    ASSERT_TRUE(Vip().IsWeeklySubscriptionActive()) << "the renewal is delivered at the start";
    // This guards the comparison below: without a new term, both ends could agree on the old date
    // and the test would still pass.
    EXPECT_GT(StoreExpiryMs(), firstEnd);
    EXPECT_NEAR(static_cast<double>(PassEndMs()), static_cast<double>(StoreExpiryMs()), 1000.0)
        << "the pass ends with the store's new term, not a week after the grant ran";
    EXPECT_FALSE(Vip().IsSubscriptionSuccessPopUpPending) << "a renewal brings no welcome reward";
}

TEST_F(VipPassTest, TheDailyRewardIsDue24HoursAfterEachCollection) {
    Level(20);
    BuyPass();
    Advance(0.001);
    EXPECT_TRUE(Vip().IsFreeRewardReady()) << "a new pass's first reward is due from the next tick";
    Vip().FreeRewardsCollected();
    EXPECT_FALSE(Vip().IsFreeRewardReady());
    // One second short of the full day the reward must still be held back; the two seconds added
    // next bring the wait to a day and one second.
    Advance(DAY - 1.0);
    EXPECT_FALSE(Vip().IsFreeRewardReady());
    Advance(2.0);
    EXPECT_TRUE(Vip().IsFreeRewardReady());

    // With the welcome still pending, the visit below would be one that welcomes; the daily popup
    // needs the way clear.
    Vip().IsSubscriptionSuccessPopUpPending = false;
    engine::ObscuredPrefs::SetBool(Subscriptions::SubscriptionBuyPopUp::PP_SUB_BUY_BUTTON, true);
    Vip().BuyPopUpShown();  // today's buy popup was seen already
    const int gems = Gems();
    const std::vector<std::string> shown = VisitMap();
    ASSERT_EQ(Count(shown, "VipDaily"), 1);
    auto* daily = Open<Subscriptions::SubscriptionDailyRewards>();
    ASSERT_NE(daily, nullptr);
    daily->CollectRewards();
    StepSeconds(5.0);
    EXPECT_EQ(Gems() - gems, 20);
    // Collecting through the popup must start a new wait just as the direct FreeRewardsCollected
    // call did above.
    EXPECT_FALSE(Vip().IsFreeRewardReady());
    Advance(DAY + 1.0);
    EXPECT_TRUE(Vip().IsFreeRewardReady()) << "24 hours after this collection";
}

TEST_F(VipPassTest, ALapsedPassShowsTheExpiredPopupOnce) {
    Level(20);
    BuyPass();
    Vip().IsSubscriptionSuccessPopUpPending = false;
    Vip().FreeRewardsCollected();
    // The cancellation keeps the store from billing another week, so the advance below ends the
    // pass instead of renewing it.
    store().CancelSubscription(Sku());
    int expiredEvents = 0;
    // The listener writes to a local by reference and is keyed by this. It must be removed before
    // the test returns, so only EXPECTs stand until then: a failing ASSERT would return early and
    // leave it registered.
    SubscriptionManager::OnSubscriptionExpired.Add(this, [&] { ++expiredEvents; });
    Advance(7 * DAY + 1.0);
    EXPECT_FALSE(Vip().IsWeeklySubscriptionActive());
    int shownExpired = 0;
    // The sum over three separate visits is 1 only if one visit shows the popup and the other two
    // do not. LeaveMap makes each round a fresh visit.
    for (int visit = 0; visit < 3; ++visit) {
        shownExpired += Count(VisitMap(), "VipExpired");
        LeaveMap();
    }
    EXPECT_EQ(shownExpired, 1);
    // At least one event is asked for, not exactly one: the limit of one applies to the popup.
    EXPECT_GE(expiredEvents, 1);
    SubscriptionManager::OnSubscriptionExpired.Remove(this);
}

TEST_F(VipPassTest, FreeContinuesComeTwiceADayWhileThePassRunsAndSurviveARestart) {
    Level(20);
    EXPECT_FALSE(Vip().IsFreeContinueAvailable()) << "no pass, no free continue";
    BuyPass();
    ASSERT_TRUE(Vip().IsFreeContinueAvailable());
    Vip().UseFreeContinue();
    // One of two continues is used before the relaunch, so a count of 1 afterwards must come from
    // stored data; a fresh record would say 2.
    Relaunch();
    EXPECT_EQ(Vip().FreeContinueCount(), 1) << "the one used stays used";
    Vip().UseFreeContinue();
    EXPECT_FALSE(Vip().IsFreeContinueAvailable());
    Advance(DAY);
    EXPECT_TRUE(Vip().IsFreeContinueAvailable()) << "two again the next day";
    EXPECT_EQ(Vip().FreeContinueCount(), 2);
    // The lapsed pass keeps its record, which would refill every day; the pass itself decides.
    store().CancelSubscription(Sku());
    // A day has passed already, so this reaches eight days after the purchase, beyond the weekly
    // term.
    Advance(7 * DAY);
    ASSERT_FALSE(Vip().IsWeeklySubscriptionActive());
    EXPECT_FALSE(Vip().IsFreeContinueAvailable());
}

TEST_F(VipPassTest, ATermTheStoreEndsEarlyEndsThePassAtTheNextCheck) {
    Level(20);
    BuyPass();
    ASSERT_TRUE(Vip().IsWeeklySubscriptionActive());
    bool expired = false;
    SubscriptionManager::OnSubscriptionExpired.Add(this, [&] { expired = true; });
    store().RevokeSubscription(Sku());
    // No time is advanced after the revocation, so the pass cannot simply have run out; this call
    // has to read the store's changed term.
    Vip().OnBillingLoaded();
    EXPECT_FALSE(Vip().IsWeeklySubscriptionActive());
    EXPECT_TRUE(expired);
    SubscriptionManager::OnSubscriptionExpired.Remove(this);
}

TEST_F(VipPassTest, ARestoreAfterAReinstallGivesThePassBackWithoutTheWelcome) {
    Level(20);
    BuyPass();
    // The end is noted before the reinstall, as it is the value that the restored pass must match.
    const int64_t end = StoreExpiryMs();
    // Two days into the term, a pass that counted a full week from the restore would end two days
    // late and miss the one-second tolerance.
    Advance(2 * DAY);
    Reinstall();
    Level(20);
    EXPECT_FALSE(Vip().IsWeeklySubscriptionActive()) << "a fresh install knows no pass";
    Zorv::BillingManager::Instance()->RestorePurchases();
    StepSeconds(2.0);
    ASSERT_TRUE(Vip().IsWeeklySubscriptionActive());
    EXPECT_NEAR(static_cast<double>(PassEndMs()), static_cast<double>(end), 1000.0) << "with the store's end";
    EXPECT_FALSE(Vip().IsSubscriptionSuccessPopUpPending) << "no second welcome reward";
    EXPECT_FALSE(Vip().IsUserFirstTimeSubscriber());
    EXPECT_EQ(Gems(), 0);
}

TEST_F(VipPassTest, AFailedPurchaseLeavesNoWelcomeForALaterRestore) {
    Level(20);
    // The outcome must be scripted before BuyPass, which then meets a cancelled purchase.
    store().Script(Sku(), platform::SandboxOutcome{platform::SandboxOutcome::Kind::Cancel});
    BuyPass();
    EXPECT_FALSE(Vip().IsWeeklySubscriptionActive());
    // A cancelled purchase must not leave this mark standing, or a later restore could bring a
    // welcome that belongs to a purchase. An absent key reads as false too, so either clearing or
    // deleting it passes.
    EXPECT_FALSE(engine::ObscuredPrefs::GetBool(SubscriptionManager::PP_PURCHASE_ASKED_KEY, false));
}

}  // namespace
}  // namespace vip_test
