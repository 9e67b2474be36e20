// Sales on the device's UTC clock: activity with exclusive bounds, the largest sale, the short sale's roll and
// gap, the planned sales and their store, the badges and the sale-scaled bundles, the notification texts, and the
// sale bonus a gem pack grants: the one captured when the purchase was asked for.
#include "ShopTestSupport.h"

#include <cmath>
#include <set>

#include "Scripts/AppConfig.h"
#include "Scripts/Shop/SeasonalPackManager.h"
#include "ZorvLib/Core/ZorvPlayerPrefs.h"
#include "ZorvLib/Lib/Currency/ProductIds.h"
#include "engine/core/Random.h"
#include "engine/storage/ObscuredPrefs.h"
#include "support/ParamNames.h"

namespace shop_test {
namespace {

using Ids = Zorv::ProductIds;
using Zorv::DailySale;
using Zorv::DateTime;

SaleManager& Sales() { return *SaleManager::Instance(); }

TEST_F(ShopTest, ASaleIsActiveStrictlyBetweenItsBoundsAndTheLargestWins) {
    // One moment is used for all the bounds. The first check works because the clock stands still:
    // had it moved on, a sale starting at that moment would already be active.
    const DateTime now = DateTime::UtcNow();
    EXPECT_FALSE(SaleInfo(10, SaleInfo::Type::IN_APP_BONUS, now, now.AddHours(1)).IsActive()) << "at its start";
    EXPECT_FALSE(SaleInfo(10, SaleInfo::Type::IN_APP_BONUS, now.AddHours(-1), now).IsActive()) << "at its end";
    // The window is open here, so it is the value of 0 alone that keeps the sale inactive; in the
    // next check it is the type.
    EXPECT_FALSE(SaleInfo(0, SaleInfo::Type::IN_APP_BONUS, now.AddHours(-1), now.AddHours(1)).IsActive());
    EXPECT_FALSE(SaleInfo(10, SaleInfo::Type::NONE, now.AddHours(-1), now.AddHours(1)).IsActive());
    EXPECT_FALSE(SaleInfo().IsActive()) << "the record a JSON text fills";

    EXPECT_EQ(Sales().GetIAPSale(), 0);
    // The smaller sale is listed first, so picking the first active one would give 7 and fail.
    RunSale(7);
    const SaleInfo eleven = RunSale(11);
    EXPECT_EQ(Sales().GetIAPSale(), 11);
    EXPECT_EQ(Sales().GetIAPSaleInfo(), eleven);
    // Without this the 11 would still win and the tie between the two nines would never be
    // reached.
    DailySale::sales.clear();
    // The lengths differ so that the two records can be told apart; the later end of the second
    // does not win the tie.
    const SaleInfo firstNine = RunSale(9, 30);
    RunSale(9, 40);
    EXPECT_EQ(Sales().GetIAPSaleInfo(), firstNine) << "on a tie the first listed";
    // 45 minutes is past both ends, 30 and 40, and the list is not cleared.
    AdvanceMinutes(45);
    EXPECT_FALSE(Sales().IsIAPSaleOn()) << "ended sales stay listed and count for nothing";
}

TEST_F(ShopTest, TheShortSaleIsRolledAtThirtyPercentAndNotWithinTwelveHoursOfOneSeen) {
    // A fixed seed makes the counts below the same on each run.
    engine::Random::Seed(29);
    // Returns how many of 2000 rolls made a sale. The list is emptied before each roll, so a sale
    // left from the last one is not counted again.
    auto rolls = [] {
        int made = 0;
        for (int i = 0; i < 2000; ++i) {
            DailySale::sales.clear();
            Sales().CreateNowSales();
            made += DailySale::sales.empty() ? 0 : 1;
        }
        return made;
    };
    const int firstEver = rolls();
    // 30 % of 2000 is 600, and the bounds leave 80 on either side, about four standard deviations.
    EXPECT_GT(firstEver, 520);
    EXPECT_LT(firstEver, 680);

    RunSale(5);
    // The gap counts from this sighting. The rolls clear the list of sales, so it is the
    // remembered time that holds them back and not a sale still listed.
    Sales().SaleViewed();
    AdvanceMinutes(11 * 60);
    EXPECT_EQ(rolls(), 0) << "seen 11 hours ago";
    AdvanceMinutes(2 * 60);
    EXPECT_GT(rolls(), 520) << "seen 13 hours ago";

    // Test mode always rolls one, with its values and lengths.
    AppConfig::TEST = true;
    // Sets keep the distinct results, so comparing them below demands that each listed value turns
    // up and that no other does.
    std::set<int> values;
    std::set<int> minutes;
    for (int i = 0; i < 400; ++i) {
        DailySale::sales.clear();
        Sales().CreateNowSales();
        // An assertion rather than an expectation, because the next line reads element 0.
        ASSERT_EQ(DailySale::sales.size(), 1u);
        const SaleInfo& s = DailySale::sales[0];
        EXPECT_TRUE(s.IsActive());
        values.insert(static_cast<int>(s.sale));
        // The remaining time is a fraction of minutes, so it is rounded to compare with whole
        // lengths.
        minutes.insert(static_cast<int>(std::lround((s.end - DateTime::UtcNow()).TotalMinutes())));
    }
    EXPECT_EQ(values, (std::set<int>{5, 7, 9, 11}));
    EXPECT_EQ(minutes, (std::set<int>{20, 30, 60}));
    EXPECT_FALSE(engine::ObscuredPrefs::HasKey(SaleManager::PP_SALE_KEY)) << "the short sale is never stored";
}

TEST_F(ShopTest, PlannedSalesFollowTheirGapsAndBecomeActiveWhenTheirTimeComes) {
    engine::Random::Seed(7);
    RunSale(9);  // a short sale now: not part of any plan
    const DateTime now = DateTime::UtcNow();
    // The arguments are start times in hours from now. The first sale runs from 22 to 28, the
    // second from 72 to 81, and the value of each is rolled from a pair of its own.
    const std::vector<SaleInfo> plan = Sales().GetFutureSales({22, 72});
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0].start, now.AddHours(22));
    EXPECT_EQ(plan[0].end, now.AddHours(28));
    EXPECT_TRUE(plan[0].sale == 5.0f || plan[0].sale == 10.0f) << plan[0].sale;
    EXPECT_EQ(plan[1].start, now.AddHours(72));
    EXPECT_EQ(plan[1].end, now.AddHours(81));
    EXPECT_TRUE(plan[1].sale == 7.0f || plan[1].sale == 15.0f) << plan[1].sale;

    // A later start takes up what is active by then, and only that.
    int updates = 0;
    SaleManager::ActiveSalesUpdated.Add(this, [&updates] { ++updates; });
    // Hour 23 lies inside the first planned sale and well before the second, and the short sale is
    // long over.
    AdvanceMinutes(23 * 60);
    // Empties the list in memory, so what is active after loading has to come from the store.
    DailySale::sales.clear();
    engine::Random::Seed(1);
    Sales().LoadStoredSales();
    EXPECT_EQ(updates, 1);
    ASSERT_EQ(Sales().localActiveSales.size(), 1u);
    EXPECT_EQ(Sales().GetIAPSale(), static_cast<int>(plan[0].sale));
    // A plan made now keeps the local active sale and replaces the rest.
    Sales().GetFutureSales({100});
    // Cleared again, so the first sale can only be back if the new plan was stored together with
    // it.
    DailySale::sales.clear();
    Sales().LoadStoredSales();
    EXPECT_EQ(Sales().GetIAPSale(), static_cast<int>(plan[0].sale));

    // A broken store is read as no list, logged, and left as it is for the next plan to replace.
    engine::ObscuredPrefs::SetString(SaleManager::PP_SALE_KEY, "[{\"sale\":");
    Sales().LoadStoredSales();
    // The list held one sale before this load, so an unreadable text clears it and does not leave
    // the old content.
    EXPECT_TRUE(Sales().localActiveSales.empty());
    // One update for each of the three loads, the failed one included; making a plan raises none.
    EXPECT_EQ(updates, 3);
    EXPECT_TRUE(log.Contains("the stored sale list is unreadable"));
    SaleManager::ActiveSalesUpdated.Remove(this);
}

// The badge counts the gems above a base that fits the numbers. For GOLD_M that is 50: 51 gems
// give 2 %, and with a 10 % sale 51 * 1.1 = 56.1 is cut to 56, which gives 12 %.
struct BadgeCase {
    const char* id;
    int noSale;
    int tenPercentGems;
    int tenPercentBadge;
};

const std::vector<BadgeCase> BADGES = {
    {Ids::GOLD_S, 0, 22, 10},
    {Ids::GOLD_M, 2, 56, 12},
    {Ids::GOLD_L, 5, 115, 15},
    {Ids::GOLD_XL, 10, 242, 21},
    {Ids::GOLD_XXL, 20, 660, 32},
};

class BadgeTest : public ShopTest, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(BadgeTest, TheBadgeSaysHowManyMoreGemsThanTheTiersBase) {
    const BadgeCase& c = GetParam();
    // Has to come before the sale starts, as the same call then gives the larger badge.
    EXPECT_EQ(BillingManager::GetDiscountPercentage(c.id, false), c.noSale);
    RunSale(10);
    EXPECT_EQ(BillingManager::GetRewardNumber(c.id, false).Gold, c.tenPercentGems);
    EXPECT_EQ(BillingManager::GetDiscountPercentage(c.id, false), c.tenPercentBadge);
    // With true as the second argument the running sale is left out, so the badge is back at its
    // value without one.
    EXPECT_EQ(BillingManager::GetDiscountPercentage(c.id, true), c.noSale);
}

INSTANTIATE_TEST_SUITE_P(GemPacks, BadgeTest, ::testing::ValuesIn(BADGES),
                         [](const ::testing::TestParamInfo<BadgeCase>& info) {
                             return testsupport::Identifier(info.param.id);
                         });

TEST_F(ShopTest, BundlesAndOtherProductsAreNeverSaleScaled) {
    RunSale(10);
    // Scaled by the running sale it would be 935.
    EXPECT_EQ(BillingManager::GetRewardNumber(Ids::ULTRA_BUNDLE, false).Gold, 850);
    EXPECT_EQ(BillingManager::GetRewardNumber(Ids::PREMIUM_PACK, false), BillingManager::GetOrigRewardNumber(Ids::PREMIUM_PACK));
    EXPECT_EQ(BillingManager::GetDiscountPercentage(Ids::ULTRA_BUNDLE, false), 0);
    // The piggy bank's limits are read with the sale still on, so they must not grow with it
    // either.
    EXPECT_EQ(BillingManager::GetMinimumPiggyCoinToBreak(), 60);
    EXPECT_EQ(BillingManager::GetMaximumPiggyCoinToBreak(), 120);
}

TEST_F(ShopTest, AGemPackGrantsTheSaleBonusCapturedWhenItWasAskedFor) {
    // Asked for during a 10 % sale, delivered after it ended (a slow payment, a restart): the badge shown, 12 %.
    RunSale(10, 2);
    billing().Purchase(Ids::GOLD_M, "Shop");
    // The sale lasts 2 minutes, so it is over before the steps below deliver the purchase.
    AdvanceMinutes(5);
    ASSERT_FALSE(SaleManager::Instance()->IsIAPSaleOn());
    Step(3);
    // The 12 % badge is applied to the pack's 51 gems: 57.12, cut to 57. The sale's own 10 % would
    // give only 56.
    EXPECT_EQ(Gems(), 57);

    // Asked for before a sale began: no bonus, although one runs when it is delivered.
    billing().Purchase(Ids::GOLD_M, "Map");
    // Starts between the request and its delivery, so a grant that looked at the current sales
    // would pay too much.
    RunSale(10);
    Step(3);
    EXPECT_EQ(Gems(), 57 + 51);

    // The capture outlives a restart between the request and the delivery.
    store().Script(Sku(Ids::GOLD_L), platform::SandboxOutcome{platform::SandboxOutcome::Kind::Defer});
    // The scripted outcome defers this order, so the steps do not complete it and the captured
    // request stays open.
    billing().Purchase(Ids::GOLD_L, "Shop");
    Step(3);
    ASSERT_TRUE(billing().CapturedRequest().has_value());
    // The badge's percentage is captured, not the sale's 10: 105 * 1.1 is cut to 115, which is 15
    // % above a base of 100.
    EXPECT_EQ(billing().CapturedRequest()->salePercent, 15);
    Kill();
    // With no sale listed, the 15 read after the restart cannot have been worked out anew.
    DailySale::sales.clear();
    ASSERT_TRUE(billing().CapturedRequest().has_value());
    EXPECT_EQ(billing().CapturedRequest()->salePercent, 15);
}

TEST_F(ShopTest, SaleNotificationsNameTheirValueAndLength) {
    const DateTime now = DateTime::UtcNow();
    using T = SaleInfo::Type;
    EXPECT_EQ(SaleInfo(15, T::IN_APP_BONUS, now, 6).NotificationTitle(), "15% Free Sale");
    EXPECT_EQ(SaleInfo(15, T::IN_APP_BONUS, now, 6).NotificationMessage(), "Get 15 % Extra Coins");
    EXPECT_EQ(SaleInfo(2, T::BONUS_MULTIPLIER, now, 6).NotificationTitle(), "2x Bonus Now");
    // The unit changes at 48 hours: 48 reads as days and 47 still as hours. One hour takes the
    // singular.
    const std::vector<std::pair<int, std::string>> lengths = {
        {72, "3 days"}, {48, "2 days"}, {47, "47 hours"}, {1, "1 hour"}};
    for (const auto& [hours, text] : lengths) {
        EXPECT_EQ(SaleInfo(2, T::BONUS_MULTIPLIER, now, hours).NotificationMessage(),
                  "2x Bonus coins. " + text + " remaining.");
    }
    // A type without a text of its own gets fixed words and a log entry, and the value 2 does not
    // appear.
    EXPECT_EQ(SaleInfo(2, T::NONE, now, 6).NotificationTitle(), "Plinkory");
    EXPECT_EQ(SaleInfo(2, T::NONE, now, 6).NotificationMessage(), "Love");
    EXPECT_TRUE(log.Contains("NotificationTitle: Invalid saletype: "));
}

TEST_F(ShopTest, PackFlagsAreKeptPerPackAndUnknownPacksUseTheFallbackKeys) {
    using P = SeasonalPackManager::PackType;
    SeasonalPackManager& packs = *SeasonalPackManager::Instance();
    int armed = 0;
    // Adds up the days handed over, so the 2 below stands for two calls of one day each.
    SeasonalPackManager::EventStartTimerArmed.Add(this, [&armed](int days) { armed += days; });
    packs.SetPackSeen(P::WELCOME);
    packs.SetPackSeen(P::WELCOME);
    EXPECT_EQ(armed, 2) << "each sighting of the welcome offer arms the endless treasure for a day";
    packs.SetPackPurchased(P::PREMIUM);
    EXPECT_TRUE(packs.IsPackSeen(P::WELCOME));
    // Seen and purchased are separate flags: the pack was seen twice and is still not bought.
    EXPECT_FALSE(packs.IsPackPurchased(P::WELCOME));
    EXPECT_TRUE(packs.IsPackPurchased(P::PREMIUM));
    // Reads the stored key itself. Renaming it would make players lose the purchases already
    // saved.
    EXPECT_TRUE(engine::ObscuredPrefs::GetBool("PremiumPurchased", false));
    EXPECT_FALSE(packs.IsPackPurchased(P::NONE));
    EXPECT_TRUE(log.Contains("SeasonalPackManager.GetPPKey : Unknown pack: NONE"));
    EXPECT_FALSE(SeasonalPackManager::IsChristmas());
    // After the period the remaining time turns negative and is not held at 0, so callers have to
    // expect that.
    EXPECT_LT(SeasonalPackManager::GetChristmasSaleTimeRemaining().TotalDays(), 0.0);
    EXPECT_EQ(SeasonalPackManager::GetSaleTimeRemaining(P::WELCOME), "");
    // The handler refers to a local counter, so it is taken off the static event before the test
    // ends.
    SeasonalPackManager::EventStartTimerArmed.Remove(this);
}

}  // namespace
}  // namespace shop_test
