// What each product gives once the sandbox store completes its purchase: gems, lives and the life cap, boosters,
// infinite life, the toasts in order and the full-life bonus from tier 5; the features' products go to their
// managers; a product this build cannot grant fails and stays with the store.
#include "ShopTestSupport.h"

#include <algorithm>

#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"
#include "Scripts/ItemManager.h"
#include "Scripts/PiggyBank/GoldPiggyBankManager.h"
#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalytics.h"
#include "Scripts/Shop/SeasonalPackManager.h"
#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "ZorvLib/Lib/Currency/ProductIds.h"
#include "support/ParamNames.h"

namespace shop_test {
namespace {

using Ids = Zorv::ProductIds;
// Starting below the cap keeps the cases apart: a product that refills lives ends at the cap or
// above it, and one that leaves them alone stays at 1.
constexpr int START_LIVES = 1;
constexpr int CAP = ItemManager::DEFAULT_CAP_OF_LIFE;
/// The gold piggy bank pays what it holds.
constexpr int BANK_COINS = -1;
// These three texts are both the filter for the toasts collected and the expected values, so each
// must match the toast shown letter for letter.
const std::string PACK = "Added Pack";
const std::string FULL = "Free Full Life Awarded";
const std::string LEVEL_UP = "Level Up";

// The state expected after one purchase. Gems, lives and cap are absolute totals, so they rely on
// the starting state; the boosters are what is added to the counts read beforehand.
struct GrantCase {
    const char* id;
    int gems;
    int lives;
    int cap;
    int bomb, magic, fireball, snake;
    int infiniteMinutes;
    // Compared as a whole list, so the order counts: the pack's toast comes before the full-life
    // one.
    std::vector<std::string> toasts;
};

// The numbers as the award table gives them; lives start at 1 of 4, and infinite life fills them.
const std::vector<GrantCase> GRANTS = {
    {Ids::GOLD_S, 20, START_LIVES, CAP, 0, 0, 0, 0, 0, {}},
    {Ids::GOLD_M, 51, CAP, CAP, 0, 0, 0, 0, 0, {FULL}},
    {Ids::GOLD_L, 105, CAP, CAP, 0, 0, 0, 0, 0, {FULL}},
    {Ids::GOLD_XL, 220, CAP, CAP, 0, 0, 0, 0, 0, {FULL}},
    {Ids::GOLD_XXL, 600, CAP, CAP, 0, 0, 0, 0, 0, {FULL}},
    {Ids::MINI_BUNDLE, 100, CAP, CAP, 1, 1, 1, 1, 0, {PACK, FULL}},
    {Ids::MEGA_BUNDLE, 250, CAP, CAP, 2, 2, 2, 2, 0, {PACK, FULL}},
    {Ids::PRO_BUNDLE, 500, CAP, CAP, 4, 4, 4, 4, 0, {PACK, FULL}},
    {Ids::ULTRA_BUNDLE, 850, CAP, CAP, 7, 7, 7, 7, 0, {PACK, FULL}},
    {Ids::WELCOME_PACK, 0, CAP + 2, CAP + 2, 5, 5, 0, 0, 5 * 60, {PACK, FULL}},
    {Ids::PREMIUM_PACK, 0, CAP + 5, CAP + 5, 25, 25, 0, 0, 25 * 60, {PACK, FULL}},
    {Ids::INDEPENDENCE_PACK, 0, CAP + 3, CAP + 3, 11, 11, 0, 0, 25 * 60, {PACK, FULL}},
    {Ids::CHRISTMAS_PACK, 0, CAP + 3, CAP + 3, 10, 10, 0, 0, 25 * 60, {PACK}},
    {Ids::RETRY_HELP_PACK, 5, CAP, CAP, 1, 1, 1, 0, 60, {PACK}},
    {Ids::CONTINUE_PACK_1, 10, CAP, CAP, 1, 0, 0, 0, 30, {}},
    {Ids::CONTINUE_PACK_2, 10, CAP, CAP, 0, 1, 0, 0, 30, {}},
    {Ids::CONTINUE_PACK_3, 10, CAP, CAP, 0, 0, 1, 0, 30, {}},
    {Ids::CONTINUE_PACK_4, 10, CAP, CAP, 0, 0, 0, 1, 30, {}},
    {Ids::LEVELUP_1, 0, START_LIVES, CAP, 0, 0, 0, 0, 0, {LEVEL_UP}},
    {Ids::LEVELUP_2, 0, START_LIVES, CAP, 0, 0, 0, 0, 0, {LEVEL_UP}},
    {Ids::LEVELUP_5, 0, CAP, CAP, 0, 0, 0, 0, 0, {LEVEL_UP, FULL}},
    {Ids::PIGGY_BANK, BANK_COINS, CAP, CAP, 0, 0, 0, 0, 0, {FULL}},
    {Ids::VIP_WEEKLY_SUBSCRIPTION, 0, START_LIVES, CAP, 0, 0, 0, 0, 0, {}},
};

// Each row of the table runs in a fixture of its own, so no purchase adds to the gems or cap of
// another row.
class GrantTableTest : public ShopTest, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(GrantTableTest, ACompletedPurchaseGrantsWhatItsProductPromises) {
    const GrantCase& c = GetParam();
    // Spends 3 of the 4 lives. The assertion after it ends the case early if the lives did not
    // start at the cap, since the life and toast checks would then mean nothing.
    ItemManager::Instance()->SpendLife(CAP - START_LIVES);
    ASSERT_EQ(ItemManager::Lifes, START_LIVES);
    // The counts before the purchase, because the checks below compare differences and so do not
    // depend on how many boosters a player starts with.
    const int bomb = Boosts(BoostType::Bomb), magic = Boosts(BoostType::Magic);
    const int fireball = Boosts(BoostType::Fireball), snake = Boosts(BoostType::Snake);
    const auto& bank = GoldPiggyBankManager::Instance()->Model();
    // Read before the purchase, so the expected amount does not depend on what the purchase does
    // to the bank. With no bank it is 0; the marker -1 is not an amount any row expects.
    const int gems = c.gems == BANK_COINS ? (bank ? bank->Coins : 0) : c.gems;
    // Drops what the setup reported, so the exact comparison below sees this purchase alone.
    events.clear();
    billing().Purchase(c.id, "Test");
    // The gifts' own toasts ("Added 20 Coins") are the gift screen's; the grant's are these three.
    std::vector<std::string> toasts;
    // Stands where the other tests call Step: the toasts are gathered before any check, so a late
    // full-life toast still counts.
    for (const std::string& t : ToastsOver(12.0f)) {
        if (t == PACK || t == FULL || t == LEVEL_UP) toasts.push_back(t);
    }
    // The store's success comes first and names the store's SKU; the award follows and names the
    // product id. Comparing the whole list also catches a second award or a failure.
    EXPECT_EQ(events, (std::vector<std::string>{"success " + Sku(c.id), std::string("awarded ") + c.id}));
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(ItemManager::Lifes, c.lives);
    EXPECT_EQ(ItemManager::CapOfLife, c.cap);
    EXPECT_EQ(Boosts(BoostType::Bomb) - bomb, c.bomb);
    EXPECT_EQ(Boosts(BoostType::Magic) - magic, c.magic);
    EXPECT_EQ(Boosts(BoostType::Fireball) - fireball, c.fireball);
    EXPECT_EQ(Boosts(BoostType::Snake) - snake, c.snake);
    // Infinite life that is not running may give a negative remainder, which counts as 0 here. The
    // welcome pack expects 5 * 60 = 300 minutes, so 299.5 to 300.5 passes.
    const double minutes = std::max(0.0, ItemManager::Instance()->GetInfiniteTimeRemaining().TotalMinutes());
    EXPECT_NEAR(minutes, c.infiniteMinutes, 0.5);
    EXPECT_EQ(toasts, c.toasts);
}

INSTANTIATE_TEST_SUITE_P(EveryProduct, GrantTableTest, ::testing::ValuesIn(GRANTS),
                         [](const ::testing::TestParamInfo<GrantCase>& info) {
                             // GoogleTest takes only letters, digits and underscores in a
                             // parameter name and refuses duplicates, so each product can have
                             // just one row.
                             return testsupport::Identifier(info.param.id);
                         });

TEST_F(ShopTest, TheFeaturesProductsGoToTheirFeatures) {
    // The 80 is the amount the bank has to pay out below; the purchase itself carries no number.
    GoldPiggyBankManager::Instance()->CreateNewPiggyBank(80, 200, false);
    billing().Purchase(Ids::PIGGY_BANK, "Piggy Bank Purchase");
    Step(3);
    EXPECT_EQ(Gems(), 80) << "the gold bank pays its coins";
    // The weekly pass has its own entry point, which takes only the place it was bought from and
    // no product id.
    billing().PurchaseWeeklySubscription("SubscriptionPopUp");
    Step(3);
    EXPECT_TRUE(Subscriptions::SubscriptionManager::Instance()->IsWeeklySubscriptionSubscribed()) << "the pass runs";

    // The bank's 80 gems are already in the total, so the tier's 100 is measured as a difference.
    const int gemsBeforeTier = Gems();
    billing().Purchase(Ids::ENDLESS_TREASURE, "Endless Treasure");
    Step(3);
    EXPECT_EQ(Gems() - gemsBeforeTier, 100) << "the endless treasure's fourth tier pays its own rewards";

    // A static flag that could still be set from earlier; clearing it makes sure this purchase is
    // what sets it.
    LevelSelectController::UsingLevelUp = false;
    billing().Purchase(Ids::LEVELUP_2, "LevelUp");
    Step(3);
    EXPECT_TRUE(LevelSelectController::UsingLevelUp);

    // Checked first, so that the same question answered with true below can only be the effect of
    // this purchase.
    EXPECT_FALSE(SeasonalPackManager::Instance()->IsPackPurchased(SeasonalPackManager::PackType::WELCOME));
    std::vector<SeasonalPackManager::PackType> announced;
    SeasonalPackManager::OnPackPurchased.Add(this, [&announced](SeasonalPackManager::PackType p) { announced.push_back(p); });
    billing().Purchase(Ids::WELCOME_PACK, "");
    Step(3);
    EXPECT_TRUE(SeasonalPackManager::Instance()->IsPackPurchased(SeasonalPackManager::PackType::WELCOME));
    // A list rather than a flag, so a pack announced twice fails as well.
    EXPECT_EQ(announced, std::vector<SeasonalPackManager::PackType>{SeasonalPackManager::PackType::WELCOME});
}

TEST_F(ShopTest, AProductThisBuildCannotGrantIsNeitherSoldNorReportedAsGranted) {
    // Asked for by a screen: refused before the store's sheet opens.
    for (const char* id : {Ids::VIP_MONTHLY_SUBSCRIPTION, "gemsmall"}) {
        // Cleared for each id, or the second would also see the first one's failure.
        events.clear();
        billing().Purchase(id, "Test");
        Step(3);
        EXPECT_EQ(events, std::vector<std::string>{"failed " + Sku(id)}) << id;
        // A refusal has to end the processing state too, not only report the failure.
        EXPECT_FALSE(billing().IsProcessing) << id;
        EXPECT_TRUE(log.Contains(std::string("Unknown product id: ") + id)) << id;
    }
    // Counts over both ids: no purchase request reached the store.
    EXPECT_EQ(Traced("purchase"), 0);

    // Delivered by the store all the same (an order from another build): a failure, kept for a later build.
    events.clear();
    // Goes straight to the store and so past the check that Purchase makes, which is how an order
    // from elsewhere arrives.
    store().InitiatePurchase(Sku(Ids::VIP_MONTHLY_SUBSCRIPTION));
    Step(3);
    EXPECT_EQ(events, std::vector<std::string>{"failed " + Sku(Ids::VIP_MONTHLY_SUBSCRIPTION)});
    // A failed grant must not enter the past transactions, where it would pass for a completed
    // purchase.
    EXPECT_TRUE(billing().PastTransactions.Transactions.empty());
    EXPECT_EQ(Gems(), 0);
}

TEST_F(ShopTest, ARevenueEventGoesOutForTheFirstFivePurchasesAndHitsForEveryOne) {
    std::vector<std::string> purchaseEvents;
    int transactionHits = 0;
    std::vector<std::string> itemSkus;
    using Analytics = Zorv::ZorvGoogleAnalytics;
    Analytics::OnEventHit.Add(this, [&purchaseEvents](const Analytics::EventHit& hit) {
        // rfind with position 0 is a starts-with test: it keeps "Purchase_1" and drops events of
        // other categories.
        if (hit.category.rfind("Purchase_", 0) == 0) purchaseEvents.push_back(hit.category + " " + hit.action);
    });
    // The expectations sit inside the handler, so they are checked for each of the six hits and
    // not just the last.
    Analytics::OnTransactionHit.Add(this, [&transactionHits](const Analytics::TransactionHit& hit) {
        ++transactionHits;
        EXPECT_EQ(hit.affiliation, "LinuxPlayer");
        EXPECT_EQ(hit.currencyCode, "USD");
        EXPECT_FLOAT_EQ(static_cast<float>(hit.revenue), 0.99f);
    });
    Analytics::OnItemHit.Add(this, [&itemSkus](const Analytics::ItemHit& hit) {
        itemSkus.push_back(hit.sku + "/" + hit.category);
    });
    // Six is the smallest number that shows the limit of five. The steps let each purchase finish
    // before the next is asked for.
    for (int i = 0; i < 6; ++i) {
        billing().Purchase(Ids::GOLD_S, "Shop");
        Step(3);
    }
    // The handlers hold references to locals of this test while the events are static, so they
    // have to go before the test returns.
    Analytics::OnEventHit.Remove(this);
    Analytics::OnTransactionHit.Remove(this);
    Analytics::OnItemHit.Remove(this);
    // The number in the category counts the purchases, and the sixth leaves no entry.
    EXPECT_EQ(purchaseEvents, (std::vector<std::string>{"Purchase_1 GemSmall", "Purchase_2 GemSmall",
                                                        "Purchase_3 GemSmall", "Purchase_4 GemSmall",
                                                        "Purchase_5 GemSmall"}));
    EXPECT_EQ(transactionHits, 6);
    // With parentheses the constructor makes six copies of the text. Its second half is the place
    // handed to Purchase.
    EXPECT_EQ(itemSkus, std::vector<std::string>(6, "GemSmall/Shop"));
}

}  // namespace
}  // namespace shop_test
