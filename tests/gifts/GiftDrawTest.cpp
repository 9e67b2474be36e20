// Random gifts: a seeded draw of many gifts comes out in the weights the unlocks, the booster stock and the flags
// give, and kinds the rules leave out never come.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "GiftTestSupport.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "support/ParamNames.h"

namespace gifts_test {
namespace {

// The weights are a complete list: a kind drawn but not named here fails the test, and so does a
// named kind that does not come.
struct DrawCase {
    const char* name;
    int highestLevel;  // bombs unlock at 6, rainbows 7, arrows 30, fireballs 76, vines 350
    int stockEach;     // boosters held of each kind
    bool livesFull;
    bool jackpot, coins, life;
    std::map<GiftType, int> weights;  // the entries each kind must have; others never come
};

// Holding six of a booster lowers its weight from 3 to 2. In the last row life is allowed, but the
// lives are full, so it drops out; gems come although coins are off, because apart from the
// jackpot nothing else is open.
const DrawCase DRAWS[] = {
    {"AllOpenLowStock", 400, 2, false, true, true, true,
     {{GiftType::BOMB, 3}, {GiftType::COLORFUL, 3}, {GiftType::FIREBALL, 3}, {GiftType::ARROW, 3},
      {GiftType::SNAKE, 3}, {GiftType::LIFE, 5}, {GiftType::GEMS, 15}, {GiftType::JACKPOT, 1}}},
    {"AllOpenSixHeld", 400, 6, true, false, true, false,
     {{GiftType::BOMB, 2}, {GiftType::COLORFUL, 2}, {GiftType::FIREBALL, 2}, {GiftType::ARROW, 2},
      {GiftType::SNAKE, 2}, {GiftType::GEMS, 15}}},
    {"Level40NoCoins", 40, 0, false, false, false, true,
     {{GiftType::BOMB, 3}, {GiftType::COLORFUL, 3}, {GiftType::ARROW, 3}, {GiftType::LIFE, 5}}},
    {"NothingOpenLivesFull", 1, 0, true, true, false, true, {{GiftType::GEMS, 15}, {GiftType::JACKPOT, 1}}},
};

class GiftDrawTest : public GiftTest, public ::testing::WithParamInterface<DrawCase> {
protected:
    void Arrange(const DrawCase& c) {
        LevelPlayerPrefs::SetMaxUnlockedLevel(c.highestLevel);
        // Bound by reference, so this writes into the stock itself. It changes the kinds already
        // in the map and adds none.
        for (auto& [kind, count] : *boosts->boostPurchased) count = c.stockEach;
        ItemManager::Lifes = c.livesFull ? ItemManager::CapOfLife : 1;
    }
};

// Two checks in turn: the size of the entry list, which is exact, and then the share of each kind
// among many draws, which is statistical.
TEST_P(GiftDrawTest, ManyDrawsFollowTheWeights) {
    const DrawCase& c = GetParam();
    Arrange(c);
    int total = 0;
    for (const auto& [kind, weight] : c.weights) total += weight;
    // A kind stands in the list as many times as its weight, so the size is the sum of the
    // weights: for the first row 5 x 3 + 5 + 15 + 1 = 36.
    EXPECT_EQ(static_cast<int>(GiftManager::DrawEntries(c.jackpot, c.coins, c.life).size()), total);

    // A fixed seed makes each run draw the same gifts, so the result does not change from run to
    // run.
    engine::Random::Seed(2718);
    // With the first row's total of 36, each unit of weight is worth 1000 draws: about 1000
    // jackpots and 15000 gems.
    constexpr int N = 36000;
    std::map<GiftType, int> seen;
    for (int i = 0; i < N; ++i) {
        const GiftReward gift = gifts->GetRandomGift(c.jackpot, c.coins, c.life);
        ASSERT_EQ(gift.quantity, 1);
        ASSERT_FALSE(gift.Id.has_value());
        ++seen[gift.type];
    }
    double chi2 = 0.0;
    // This loop must come before the next one, whose seen[kind] adds a zero entry for a kind that
    // was not drawn.
    for (const auto& [kind, count] : seen) {
        SCOPED_TRACE(Zorv::ZorvEnum::ToText(kind));
        ASSERT_TRUE(c.weights.count(kind)) << "a kind the rules leave out came";
    }
    for (const auto& [kind, weight] : c.weights) {
        const double expected = static_cast<double>(N) * weight / total;
        // A kind that did not come counts as 0, so its term equals its expected number. A jackpot
        // that failed to appear would add 1000 in the first row, far over the limit.
        const double d = seen[kind] - expected;
        chi2 += d * d / expected;
    }
    // Far beyond the 99.9 % point of chi-squared with up to 7 degrees of freedom (24.3): only a wrong weight fails.
    EXPECT_LT(chi2, 40.0);
}

INSTANTIATE_TEST_SUITE_P(Gifts, GiftDrawTest, ::testing::ValuesIn(DRAWS), testsupport::CaseName{});

struct ListCase {
    const char* name;
    std::vector<GiftType> listed;
    std::map<GiftType, int> weights;
};

// A listed kind without a step in this draw adds no entry, so rainbows in the second row change
// nothing next to the others.
const ListCase LISTS[] = {
    // The list draw knows no rainbow step: a list of rainbows alone falls back to gems.
    {"RainbowOnly", {GiftType::COLORFUL}, {{GiftType::GEMS, 15}}},
    {"BoostersAndLife", {GiftType::BOMB, GiftType::SNAKE, GiftType::LIFE, GiftType::COLORFUL},
     {{GiftType::BOMB, 3}, {GiftType::SNAKE, 3}, {GiftType::LIFE, 5}}},
    {"GemsAndJackpot", {GiftType::GEMS, GiftType::JACKPOT}, {{GiftType::GEMS, 15}, {GiftType::JACKPOT, 1}}},
};

class GiftListDrawTest : public GiftTest, public ::testing::WithParamInterface<ListCase> {};

// With a high level, no stock and lives to fill, nothing but the list holds a kind back.
TEST_P(GiftListDrawTest, OnlyListedKindsComeInTheirWeights) {
    const ListCase& c = GetParam();
    LevelPlayerPrefs::SetMaxUnlockedLevel(400);
    for (auto& [kind, count] : *boosts->boostPurchased) count = 0;
    ItemManager::Lifes = 1;
    std::map<GiftType, int> entries;
    for (GiftType type : GiftManager::DrawEntries(c.listed)) ++entries[type];
    // Comparing whole maps also catches a kind that should not be there, not just a wrong weight.
    EXPECT_EQ(entries, c.weights);
    engine::Random::Seed(31);
    for (int i = 0; i < 2000; ++i) ASSERT_TRUE(c.weights.count(gifts->GetRandomGift(c.listed).type));
}

INSTANTIATE_TEST_SUITE_P(Gifts, GiftListDrawTest, ::testing::ValuesIn(LISTS), testsupport::CaseName{});

// Level 6 opens bombs but not yet rainbows, which need 7. With lives full and all three flags off,
// bombs are the one kind left, so the gem fallback must stay out.
TEST_F(GiftTest, HoldingSixBombsLowersTheirWeightAndFiveKeepsIt) {
    LevelPlayerPrefs::SetMaxUnlockedLevel(6);
    ItemManager::Lifes = ItemManager::CapOfLife;
    // The pairs are the number held and the weight expected, one on each side of the step: 5 keeps
    // the weight of 3, and 6 lowers it to 2.
    for (const auto& [held, weight] : {std::pair{5, 3}, std::pair{6, 2}}) {
        (*boosts->boostPurchased)[BoostType::Bomb] = held;
        const auto entries = GiftManager::DrawEntries(false, false, false);
        EXPECT_EQ(std::count(entries.begin(), entries.end(), GiftType::BOMB), weight) << held << " held";
        EXPECT_EQ(std::count(entries.begin(), entries.end(), GiftType::GEMS), 0) << "bombs alone fill the draw";
    }
}

}  // namespace
}  // namespace gifts_test
