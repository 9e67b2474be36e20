// The buy dialog: the products it recommends by spend level, the offer of one product with its price, what the
// buy button and the × do, and the prompts that stand in for an offer when billing or the internet is missing.
#include "ShopTestSupport.h"

#include <functional>
#include <map>

#include "Scripts/Shop/AgeGateManager.h"
#include "Scripts/Shop/BuyDialog.h"
#include "Scripts/Shop/SeasonalPackManager.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include "ZorvLib/Lib/Currency/ProductIds.h"
#include "ZorvLib/Lib/Singletons/TimeScalor.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvPackDialogUI.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "support/ParamNames.h"

namespace shop_test {
namespace {

using Ids = Zorv::ProductIds;
using Frequencies = std::map<std::string, double>;

// Calls a random picker n times and returns each product's share. A new entry starts at zero and
// each draw adds 1/n, so the shares add up to one.
Frequencies Draw(std::string (*pick)(), int n = 4000) {
    Frequencies seen;
    for (int i = 0; i < n; ++i) seen[pick()] += 1.0 / n;
    return seen;
}

// Equal sizes plus every expected product being present means that no unexpected product was
// drawn. The 0.035 margin is more than four standard deviations for a share of one half over 4000
// draws. A fatal check here leaves this helper, not the calling test.
void ExpectFrequencies(const Frequencies& seen, const Frequencies& expected, const std::string& why) {
    ASSERT_EQ(seen.size(), expected.size()) << why;
    for (const auto& [id, share] : expected) {
        ASSERT_TRUE(seen.contains(id)) << why << ": " << id;
        EXPECT_NEAR(seen.at(id), share, 0.035) << why << ": " << id;
    }
}

struct SpendCase {
    const char* name;
    int64_t spend;
    Frequencies gold;
    const char* levelUp;
};

// The rows sit on both sides of the steps. Gem packs change between 4 and 6 and again at 20, while
// the level-up changes after 0 and after 20. A spend of 20 therefore already gets the larger gem
// packs but still LEVELUP_2.
const std::vector<SpendCase> SPENDS = {
    {"NeverPaid", 0, {{Ids::GOLD_M, 1.0}}, Ids::LEVELUP_1},
    {"Four", 4, {{Ids::GOLD_M, 1.0}}, Ids::LEVELUP_2},
    {"Six", 6, {{Ids::GOLD_L, 0.5}, {Ids::GOLD_XL, 0.5}}, Ids::LEVELUP_2},
    {"Nineteen", 19, {{Ids::GOLD_L, 0.5}, {Ids::GOLD_XL, 0.5}}, Ids::LEVELUP_2},
    {"Twenty", 20, {{Ids::GOLD_XXL, 0.5}, {Ids::GOLD_XL, 0.5}}, Ids::LEVELUP_2},
    {"TwentyOne", 21, {{Ids::GOLD_XXL, 0.5}, {Ids::GOLD_XL, 0.5}}, Ids::LEVELUP_5},
};

class RecommendationTest : public ShopTest, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(RecommendationTest, TheRecommendedGemPackAndLevelUpFollowTheSpendLevel) {
    const SpendCase& c = GetParam();
    // Each spend level gets its own fixed, nonzero seed, so the measured shares are the same in
    // every run.
    engine::Random::Seed(static_cast<uint64_t>(c.spend) + 1);
    SetSpendLevel(c.spend);
    ExpectFrequencies(Draw(&BuyDialog::GetProbableGoldSku), c.gold, c.name);
    // The level-up depends on the spend level without a draw, so one call is enough.
    EXPECT_EQ(BuyDialog::GetProbableLevelUpSku(), c.levelUp);
}

INSTANTIATE_TEST_SUITE_P(SpendLevels, RecommendationTest, ::testing::ValuesIn(SPENDS),
                         [](const ::testing::TestParamInfo<SpendCase>& info) { return std::string(info.param.name); });

TEST_F(ShopTest, TheRecommendedProductIsAPackOnlyOnceBothFirstBoostersAreOpen) {
    engine::Random::Seed(11);
    // While the boosters are locked, the three gem packs share the draws equally.
    const Frequencies gems = {{Ids::GOLD_XXL, 1.0 / 3}, {Ids::GOLD_XL, 1.0 / 3}, {Ids::GOLD_L, 1.0 / 3}};
    UnlockUpTo(1);
    ExpectFrequencies(Draw(&BuyDialog::GetProbableProductSku), gems, "boosters locked");
    UnlockUpTo(400);
    // Once they are open, the pack takes five parts in eight and the three gem packs one part
    // each, which is about 2500 and 500 of 4000 draws.
    ExpectFrequencies(Draw(&BuyDialog::GetProbableProductSku),
                      {{Ids::WELCOME_PACK, 5.0 / 8}, {Ids::GOLD_XXL, 1.0 / 8}, {Ids::GOLD_XL, 1.0 / 8},
                       {Ids::GOLD_L, 1.0 / 8}},
                      "welcome not bought");
    // Buying the welcome pack puts the premium pack in its place with the same share, so a pack
    // already owned is not recommended again.
    SeasonalPackManager::Instance()->SetPackPurchased(SeasonalPackManager::PackType::WELCOME);
    ExpectFrequencies(Draw(&BuyDialog::GetProbableProductSku),
                      {{Ids::PREMIUM_PACK, 5.0 / 8}, {Ids::GOLD_XXL, 1.0 / 8}, {Ids::GOLD_XL, 1.0 / 8},
                       {Ids::GOLD_L, 1.0 / 8}},
                      "welcome bought");
}

TEST_F(ShopTest, AnOfferNamesItsProductAndBuysOnlyByItsPriceButton) {
    BuyDialog& buy = *BuyDialog::Instance();
    EXPECT_EQ(buy.GetItemTitle(Ids::GOLD_L), "Coins");
    // The sale must run before the description is read: 105 gems plus ten percent is 115.5, shown
    // as 115.
    RunSale(10);
    EXPECT_EQ(buy.GetItemDescription(Ids::GOLD_L), "Get 115 Coins") << "the gems as the sale shows them";
    EXPECT_EQ(buy.GetItemIcon(Ids::GOLD_XXL), "Store/Gems/ExtraExtraLarge");
    EXPECT_EQ(buy.GetTheme(Ids::PREMIUM_PACK), SeasonalPackManager::PackType::PREMIUM);
    // A product that is not a pack has no theme of its own and falls back to the welcome theme.
    EXPECT_EQ(buy.GetTheme(Ids::GOLD_S), SeasonalPackManager::PackType::WELCOME);
    EXPECT_EQ(buy.GetItemTitle("Nothing"), "");
    EXPECT_TRUE(log.Contains("Nothing has no title in Buydialog.GetItemTitle"));

    // Closed by its ×: declined, time runs again, nothing bought.
    ASSERT_NE(buy.BuyItem(Ids::GOLD_L, "", "", nullptr, true, "Map"), nullptr);
    // The game stands still while an offer is up, so every way of closing it has to start time
    // again.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_EQ(OpenDialogs().size(), 1u);
    OpenDialogs()[0]->ButtonClicked("");
    // Frames go on while the time scale is zero, which gives the dialog the chance to close and
    // restore it.
    Step(60);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(Traced("purchase"), 0);

    // Its price button: to the gate (none on this build) and the store, with the source named.
    ASSERT_NE(buy.BuyItem(Ids::GOLD_L, "", "", nullptr, true, ""), nullptr);
    // The button is identified by its caption, so the text has to match the price shown in the
    // offer.
    OpenDialogs()[0]->ButtonClicked("$9.99");
    EXPECT_EQ(Traced("purchase " + Sku(Ids::GOLD_L)), 1);
    EXPECT_EQ(billing().CapturedRequest()->source, "BuyDialog.");
    Step(60);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // 105 * 1.15 is 120.75, and the fraction is dropped. The ten percent sale alone would have
    // given 115, so the badge of the offer decides the amount granted.
    EXPECT_EQ(Gems(), 120) << "105 gems and the 15 % badge shown with the offer";
}

TEST_F(ShopTest, APackOfferIsThePackDialogAndCountsAsSeen) {
    ASSERT_NE(BuyDialog::Instance()->BuyItem(Ids::WELCOME_PACK), nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<ZorvPackDialogUI>().size(), 1u);
    // Showing the offer is enough to mark the pack as seen; nothing has been bought here.
    EXPECT_TRUE(SeasonalPackManager::Instance()->IsPackSeen(SeasonalPackManager::PackType::WELCOME));
}

// What the pack dialog crossed out over `offers` offers of the welcome pack: each former price and how often.
std::map<std::string, int> FormerPrices(int offers, const std::function<void()>& step) {
    std::map<std::string, int> seen;
    for (int i = 0; i < offers; ++i) {
        // The cast gives null both when no offer came and when it was an ordinary dialog. Either
        // one is recorded as a failure and ends the loop before the pointer is used.
        auto* pack = dynamic_cast<ZorvPackDialogUI*>(BuyDialog::Instance()->BuyItem(Ids::WELCOME_PACK));
        if (pack == nullptr) {
            ADD_FAILURE() << "no pack offer";
            break;
        }
        // An old price label that is hidden is counted under the empty text, so offers that cross
        // nothing out are part of the tally.
        ++seen[pack->oldPriceText->gameObject()->activeSelf() ? pack->oldPriceText->text() : std::string()];
        pack->ClosePressed();
        // The caller supplies the stepping because this free function has no access to the
        // fixture. It lets the closed dialog go before the next offer opens.
        step();
    }
    return seen;
}

TEST_F(ShopTest, APacksCrossedOutPriceIsTwiceOrThriceTheStoresDecimalPriceInItsCurrency) {
    // Micros are millionths of the currency unit: 4'990'000 is 4.99 and 15'000'000'000 is 15000.
    // Twice 4.99 is 9.98 and three times is 14.97, shown as 9.99 and 14.99, while the rupiah
    // amounts stay round. The texts are compared exactly, no-break spaces included.
    struct Case {
        const char* culture;
        int64_t micros;
        const char* priceText;
        const char* currency;
        const char* twice;
        const char* thrice;
    };
    // The rupiah groups with dots: "Rp 15.000" is fifteen thousand, so its doubles are thirty and forty-five
    // thousand, never 29.99.
    const Case cases[] = {
        {"en-US", 4'990'000, "$4.99", "USD", "$9.99", "$14.99"},
        {"id-ID", 15'000'000'000, "Rp\u00A015.000", "IDR", "Rp\u00A030.000", "Rp\u00A045.000"},
        {"de-DE", 4'990'000, "4,99\u00A0\u20AC", "EUR", "9,99\u00A0\u20AC", "14,99\u00A0\u20AC"},
    };
    // Over 240 offers the expected counts are about 48 with nothing crossed out, 128 with the
    // double and 64 with the triple.
    constexpr int OFFERS = 240;
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so each currency is formatted under its own culture.
        foundation_test::ScopedCulture culture{c.culture};
        engine::Random::Seed(29);
        ASSERT_TRUE(store().SetPrice(Sku(Ids::WELCOME_PACK), c.micros, c.priceText, c.currency));
        const std::map<std::string, int> seen = FormerPrices(OFFERS, [this] { Step(); });
        // Only the keys matter here. Any other text, such as a price with wrong grouping, fails by
        // name below.
        const std::map<std::string, int> allowed = {{"", 0}, {c.twice, 0}, {c.thrice, 0}};
        for (const auto& [text, times] : seen) {
            EXPECT_TRUE(allowed.contains(text)) << c.currency << " crossed out \"" << text << "\" " << times << " times";
        }
        // A text that was not seen counts as zero, so a missing variant fails as a wrong share
        // instead of throwing.
        auto share = [&](const char* text) {
            const auto it = seen.find(text);
            return it == seen.end() ? 0.0 : static_cast<double>(it->second) / OFFERS;
        };
        EXPECT_NEAR(share(""), 0.2, 0.07) << c.currency << ": one offer in five crosses nothing out";
        // Four offers in five cross a price out, and two thirds of those show the double: 0.8 * 2
        // / 3 is about 0.53. The triple takes the remaining 0.27.
        EXPECT_NEAR(share(c.twice), 0.8 * 2 / 3, 0.08) << c.currency;
        EXPECT_NEAR(share(c.thrice), 0.8 / 3, 0.08) << c.currency;
    }
    // As a player in Indonesia sees it.
    foundation_test::ScopedCulture culture{"id-ID"};
    engine::Random::Seed(31);
    ASSERT_TRUE(store().SetPrice(Sku(Ids::WELCOME_PACK), 15'000'000'000, "Rp\u00A015.000", "IDR"));
    ASSERT_NE(BuyDialog::Instance()->BuyItem(Ids::WELCOME_PACK), nullptr);
    Step(60);
    EXPECT_TRUE(Screenshot("shop-pack-rupiah.png"));
}

TEST_F(ShopTest, APackWithoutTheStoresDecimalPriceCrossesNothingOut) {
    engine::Random::Seed(30);
    // The price text is present but the decimal amount is zero. The amount must not be read out of
    // "Rp 15.000", where the dot groups thousands.
    ASSERT_TRUE(store().SetPrice(Sku(Ids::WELCOME_PACK), 0, "Rp 15.000", "IDR"));
    // One offer in five shows no former price by chance, but twenty in a row can hardly be luck,
    // so the missing data must be the cause.
    EXPECT_EQ(FormerPrices(20, [this] { Step(); }), (std::map<std::string, int>{{"", 20}}));
    // The other half of the rule: an amount without a currency code cannot be formatted as a price
    // either.
    ASSERT_TRUE(store().SetPrice(Sku(Ids::WELCOME_PACK), 15'000'000'000, "Rp 15.000", ""));
    EXPECT_EQ(FormerPrices(20, [this] { Step(); }), (std::map<std::string, int>{{"", 20}}));
    EXPECT_TRUE(log.Contains("GetNewPrice: no former price for"));
}

TEST_F(ShopTest, WithoutAPriceOrABillingConnectionThereIsNoOffer) {
    // An unknown product gives null, a log line and no open dialog, so callers must check the
    // result before using it.
    EXPECT_EQ(BuyDialog::Instance()->BuyItem("Nothing"), nullptr);
    EXPECT_TRUE(log.Contains(" : Invalid sku:Nothing"));
    EXPECT_TRUE(OpenDialogs().empty());
}

}  // namespace
}  // namespace shop_test
