// The economy tuning: the price factor from the remote adjustment, the gem stock and the spend level; the progress
// multiplier of the timed gifts and bonus levels; what each product gives before sales, and the price tiers.
#include <memory>
#include <optional>
#include <string>

#include "InventoryTestSupport.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/AppConfig.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "Marrowby/ConfigDownloader.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Lib/Currency/Currency.h"
#include "ZorvLib/Lib/Currency/ProductIds.h"

namespace inventory_test {
namespace {

using Zorv::Currency;

// Feeds tables of inputs to the game's pricing and reward functions and compares the results with
// numbers written out by hand. The price factor is checked twice: as a plain function of three
// arguments, and live, where it reads state held by other singletons. Tests that depend on that
// state run on the InventoryTest fixture, which starts a host and records the log; the others run
// without one. The product table also checks that AppConfig and BillingManager give the same
// bundle for an id.
struct FactorCase {
    const char* name;
    // No value means there is no remote adjustment, which counts as a factor of 1.
    std::optional<float> web;
    int gems;
    int64_t spend;
    float factor;
};

class PriceFactorTest : public ::testing::TestWithParam<FactorCase> {};

TEST_P(PriceFactorTest, IsTheClampedProductOfWebGemsAndSpend) {
    const FactorCase& c = GetParam();
    EXPECT_FLOAT_EQ(AppConfig::ConfigAdjustFactor(c.web, c.gems, c.spend), c.factor);
}

// Gems and spend each climb in steps of 1, 1.5, 2 and 3, at 1000, 2000 and 3000 gems and at 100,
// 200 and 500 spend. The web value is held to 0.5 to 2 before it is multiplied in, and the product
// is then held to at most 4: 1.5 web with 1000 gems gives 1.5 * 1.5 = 2.25, while 3000 gems with
// 500 spend would give 9 and reads 4. A web value that is not a number counts as 1.
INSTANTIATE_TEST_SUITE_P(
    Table, PriceFactorTest,
    ::testing::Values(FactorCase{"Plain", std::nullopt, 0, 0, 1.0f},
                      FactorCase{"Gems999", std::nullopt, 999, 0, 1.0f},
                      FactorCase{"Gems1000", std::nullopt, 1000, 0, 1.5f},
                      FactorCase{"Gems2000", std::nullopt, 2000, 0, 2.0f},
                      FactorCase{"Gems2999", std::nullopt, 2999, 0, 2.0f},
                      FactorCase{"Gems3000", std::nullopt, 3000, 0, 3.0f},
                      FactorCase{"Spend99", std::nullopt, 0, 99, 1.0f},
                      FactorCase{"Spend100", std::nullopt, 0, 100, 1.5f},
                      FactorCase{"Spend200", std::nullopt, 0, 200, 2.0f},
                      FactorCase{"Spend500", std::nullopt, 0, 500, 3.0f},
                      FactorCase{"WebHalf", 0.5f, 0, 0, 0.5f},
                      FactorCase{"WebBelowHalfClamped", 0.1f, 0, 0, 0.5f},
                      FactorCase{"WebAboveTwoClamped", 3.0f, 0, 0, 2.0f},
                      FactorCase{"WebTimesGems", 1.5f, 1000, 0, 2.25f},
                      FactorCase{"RichAndSpentClampedAtFour", std::nullopt, 3000, 500, 4.0f},
                      FactorCase{"WebHalfGemsTwo", 0.5f, 2000, 0, 1.0f},
                      FactorCase{"WebNotANumber", std::nanf(""), 0, 0, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

class EconomyTuningTest : public InventoryTest {};

// The inputs are added one at a time, so each expectation builds on the last: 1000 gems give 1.5,
// the remote 2.0 makes it 3.0, and a tier value of 100 adds another 1.5. That product is 4.5, so
// the last reading also shows the upper limit of 4 at work.
TEST_F(EconomyTuningTest, TheLiveFactorReadsTheRemoteSettingTheGemStockAndTheSpendLevel) {
    ItemManager::Instance()->SetGems(1000);
    EXPECT_FLOAT_EQ(AppConfig::ConfigAdjustFactor(), 1.5f);
    auto config = std::make_shared<Zorv::ConfigDownloader::Config>();
    config->setting->Adjust = 2.0f;
    Zorv::ConfigDownloader::Instance()->ConfigDownloaded(config);
    EXPECT_FLOAT_EQ(AppConfig::ConfigAdjustFactor(), 3.0f);
    Zorv::LocalAnalytics::Instance()->Initialize();
    Zorv::LocalAnalytics::Instance()->LocalData().TierValue = 100;
    EXPECT_FLOAT_EQ(AppConfig::ConfigAdjustFactor(), 4.0f);
}

// Rows sit on both sides of most steps: the multiplier changes after levels 50, 200, 400, 550 and
// 700. Both times scale with it, so gift 0 is an eighth of the bonus time at any step (270 of
// 2160, 810 of 6480). The gift number is held to 0 to 4: gift -3 waits as long as gift 0, and gift
// 9 takes the same share of the bonus time as gift 4 (1320 of 4320, like 660 of 2160).
TEST_F(EconomyTuningTest, TheProgressMultiplierStepsWithTheHighestUnlockedLevel) {
    struct Case {
        int level;
        float bonusSeconds;
        int giftNumber;
        float giftSeconds;
    };
    // Ascending: the highest unlocked level only ever rises.
    for (const Case& c : {Case{1, 2160.0f, 0, 270.0f}, Case{10, 2160.0f, -3, 270.0f}, Case{50, 2160.0f, 4, 660.0f},
                          Case{51, 3600.0f, 1, 600.0f}, Case{200, 3600.0f, 0, 450.0f}, Case{201, 4320.0f, 2, 900.0f},
                          Case{300, 4320.0f, 9, 1320.0f}, Case{400, 4320.0f, 3, 1080.0f},
                          Case{401, 5040.0f, 0, 630.0f}, Case{550, 5040.0f, 0, 630.0f}, Case{551, 5760.0f, 0, 720.0f},
                          Case{700, 5760.0f, 0, 720.0f}, Case{701, 6480.0f, 0, 810.0f},
                          Case{20000, 6480.0f, 4, 1980.0f}}) {
        LevelPlayerPrefs::SetUnlock(c.level);
        EXPECT_FLOAT_EQ(AppConfig::GetBonusLevelTime(), c.bonusSeconds) << c.level;
        EXPECT_FLOAT_EQ(AppConfig::GetLocalGiftTime(c.giftNumber), c.giftSeconds) << c.level << " gift " << c.giftNumber;
    }
}

TEST(GemPrices, FullLivesAndSpinsFollowTheFactor) {
    struct Case {
        float factor;
        int fullLives;
    };
    // The price is the base cost times the factor, cut to a whole number. Factor 1.0 shows the
    // base cost of 10 itself.
    for (const Case& c : {Case{1.0f, 10}, Case{1.5f, 15}, Case{0.5f, 5}, Case{4.0f, 40}}) {
        EXPECT_EQ(static_cast<int>(c.factor * static_cast<float>(AppConfig::FULL_LIFE_COST)), c.fullLives);
    }
    std::vector<int> spins;
    // With a factor of 1.5 the base costs 4, 8, 12, 16, 20 and 20 become the list below, so the
    // last two spins cost the same.
    for (size_t i = 0; i < 6; ++i) spins.push_back(static_cast<int>(1.5f * static_cast<float>(AppConfig::SPIN_WHEEL_COST[i])));
    EXPECT_EQ(spins, (std::vector<int>{6, 12, 18, 24, 30, 30}));
}

struct RewardCase {
    const char* id;
    Currency reward;
};

// EconomyTuningTest is already a gtest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class ProductRewardTest : public EconomyTuningTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(ProductRewardTest, EachProductGivesItsBundleBeforeSales) {
    EXPECT_EQ(AppConfig::GetOrigRewardNumber(GetParam().id), GetParam().reward);
    EXPECT_EQ(Zorv::BillingManager::GetOrigRewardNumber(GetParam().id), GetParam().reward);
    // Some known products give an empty reward, just as an unknown id does. The absence of an
    // error in the log is what tells the two apart.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// All seven arguments are plain ints, so a swapped pair still compiles; the order is gold, the
// four boosters, hearts, hours. The hours are set directly, without the 100 hour cap that the
// Currency factories apply.
Currency Make(int gold, int bomb, int colorful, int fireball, int snake, int hearts, int hours) {
    Currency c;
    c.Gold = gold;
    c.Bomb = bomb;
    c.Colorful = colorful;
    c.Fireball = fireball;
    c.Snake = snake;
    c.Hearts = hearts;
    c.InfiniteLifeHours = hours;
    return c;
}

// The ids double as test names, so they must be unique and hold only characters that gtest accepts
// in a name. The four continue packs differ only in which booster they give. The last four rows
// are known ids whose reward here is empty.
INSTANTIATE_TEST_SUITE_P(
    Products, ProductRewardTest,
    ::testing::Values(RewardCase{"GemSmall", Make(20, 0, 0, 0, 0, 0, 0)},
                      RewardCase{"GemMedium", Make(51, 0, 0, 0, 0, 0, 0)},
                      RewardCase{"GemLarge", Make(105, 0, 0, 0, 0, 0, 0)},
                      RewardCase{"GemExtraLarge", Make(220, 0, 0, 0, 0, 0, 0)},
                      RewardCase{"GemExtraExtraLarge", Make(600, 0, 0, 0, 0, 0, 0)},
                      RewardCase{"MiniBundle", Make(100, 1, 1, 1, 1, 0, 0)},
                      RewardCase{"MegaBundle", Make(250, 2, 2, 2, 2, 0, 0)},
                      RewardCase{"ProBundle", Make(500, 4, 4, 4, 4, 0, 0)},
                      RewardCase{"UltraBundle", Make(850, 7, 7, 7, 7, 0, 0)},
                      RewardCase{"WelcomePack", Make(0, 5, 5, 0, 0, 2, 5)},
                      RewardCase{"IndependencePack", Make(0, 11, 11, 0, 0, 3, 25)},
                      RewardCase{"ChristmasPack", Make(0, 10, 10, 0, 0, 3, 25)},
                      RewardCase{"PremiumPack", Make(0, 25, 25, 0, 0, 5, 25)},
                      RewardCase{"ContinuePack1", Make(10, 1, 0, 0, 0, 0, 1)},
                      RewardCase{"ContinuePack2", Make(10, 0, 1, 0, 0, 0, 1)},
                      RewardCase{"ContinuePack3", Make(10, 0, 0, 1, 0, 0, 1)},
                      RewardCase{"ContinuePack4", Make(10, 0, 0, 0, 1, 0, 1)},
                      RewardCase{"RetryHelp", Make(5, 1, 1, 1, 0, 0, 1)},
                      RewardCase{"LevelUp5", Currency::Empty()},
                      RewardCase{"EndlessTreasure3", Currency::Empty()},
                      RewardCase{"PiggyBank", Currency::Empty()},
                      RewardCase{"weeklypass", Currency::Empty()}),
    [](const auto& info) { return std::string(info.param.id); });

// Ids are matched exactly: "gemsmall" is not "GemSmall". The caller still gets a usable empty
// reward, and the error names the id that was asked for.
TEST_F(EconomyTuningTest, AnUnknownProductIdLetterCaseIncludedIsLoggedAndGivesNothing) {
    EXPECT_EQ(AppConfig::GetOrigRewardNumber("gemsmall"), Currency::Empty());
    EXPECT_EQ(AppConfig::GetOrigRewardNumber("ContinuePack5"), Currency::Empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Unknown product id: gemsmall"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Unknown product id: ContinuePack5"), 1);
}

// Tier 0 stands for no tier, and it is not the same as an unknown product: ChristmasPack,
// RetryHelp and the continue packs have rewards in the table above but read 0 here. Letter case
// counts as well, so "GemMedium" is tier 5 and "gemmedium" is 0.
TEST(ProductTiers, EveryProductHasItsTierAndAnythingElseNone) {
    using Zorv::ProductIds;
    struct Case {
        const char* id;
        int tier;
    };
    for (const Case& c : {Case{"GemSmall", 1}, Case{"LevelUp1", 1}, Case{"weeklypass", 1}, Case{"LevelUp2", 2},
                          Case{"EndlessTreasure", 2}, Case{"EndlessTreasure2", 3}, Case{"EndlessTreasure3", 4},
                          Case{"GemMedium", 5}, Case{"LevelUp5", 5}, Case{"WelcomePack", 5}, Case{"PiggyBank", 6},
                          Case{"EndlessTreasure4", 6}, Case{"EndlessTreasure5", 6}, Case{"MiniBundle", 8},
                          Case{"MegaBundle", 8}, Case{"GemLarge", 10}, Case{"IndependencePack", 10},
                          Case{"ProBundle", 18}, Case{"GemExtraLarge", 20}, Case{"UltraBundle", 25},
                          Case{"PremiumPack", 25}, Case{"GemExtraExtraLarge", 50}, Case{"ContinuePack1", 0},
                          Case{"ContinuePack4", 0}, Case{"RetryHelp", 0}, Case{"ChristmasPack", 0},
                          Case{"monthlypass", 0}, Case{"gemmedium", 0}, Case{"", 0}}) {
        EXPECT_EQ(ProductIds::GetTier(c.id), c.tier) << c.id;
    }
    EXPECT_EQ(Zorv::BillingManager::GetTier(Zorv::BillingManager::Ids::GOLD_M), 5);
}

// Three different factories are given 150, 101 and 300 hours, and each stops at 100, so the cap
// holds just past the limit as well as far beyond it.
TEST(RewardBundles, InfiniteLifeIsCappedAndASaleAddsToTheGoldTruncated) {
    EXPECT_EQ(Currency::FromBoost(2, 5, 5, 150).InfiniteLifeHours, 100);
    EXPECT_EQ(Currency::RetryHelp(5, 1, 1, 1, 101).InfiniteLifeHours, 100);
    EXPECT_EQ(Currency::ContinuePacks(10, 0, 0, 0, 1, 300).InfiniteLifeHours, 100);
    Currency bundle = Currency::FromGold(51);
    // The sale is a percentage of the gold already in the bundle: 30 percent of 51 is 15.3, cut to
    // 15, and 51 + 15 = 66.
    bundle.AddGoldSale(30);
    EXPECT_EQ(bundle.Gold, 66);
    bundle = Currency::FromGold(20);
    bundle.AddGoldSale(0);
    EXPECT_EQ(bundle.Gold, 20);
    // Every factory call is a record of its own.
    Currency first = AppConfig::GetOrigRewardNumber("MiniBundle");
    // Changing the returned bundle must not reach the product's definition, or one sale would
    // alter what later calls give.
    first.Gold = 1;
    EXPECT_NE(AppConfig::GetOrigRewardNumber("MiniBundle"), first);
    EXPECT_EQ(AppConfig::GetOrigRewardNumber("MiniBundle").Gold, 100);
}

}  // namespace
}  // namespace inventory_test
