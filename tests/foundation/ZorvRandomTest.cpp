/*
 * Checks random picks, coin flips, percentage arithmetic and range lookup. Exact rules are tested
 * by seeding the shared engine generator, reading a draw, seeding it again and comparing what the
 * pick makes of the same draw. Fairness is tested by drawing many values and comparing their
 * counts with the expected shares in a chi-squared fit. The fixture seeds the generator before
 * each test, so a fit gives the same result on every run as long as the order of draws stays the
 * same. Cases without chance, such as empty containers and lookup misses, are compared directly,
 * with a recorder watching the log.
 */
#include "ZorvLib/Core/ZorvRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "TestScopes.h"

using foundation_test::LogRecorder;
using Zorv::ZorvBetween;
using Zorv::ZorvRandom;

namespace {

// Large enough that even the smallest share used here, 1 in 25, is expected 2400 times.
constexpr int kDraws = 60000;

// Chi-squared critical values at p = 0.001 by degrees of freedom: a fit beyond them is far off, not unlucky.
double Critical(int degreesOfFreedom) {
    static const std::map<int, double> table = {{1, 10.83}, {2, 13.82}, {3, 16.27}, {4, 18.47},
                                                {5, 20.52}, {9, 27.88}, {24, 51.18}};
    // The table holds only the degrees of freedom listed above. A distribution with another number
    // of values, for example seven, makes at() throw until a row for 6 is added.
    return table.at(degreesOfFreedom);
}

// Draws `kDraws` values and checks their counts against the expected shares.
template <class T, class Draw>
void ExpectDistribution(Draw draw, const std::map<T, double>& shares) {
    std::map<T, int> counts;
    for (int i = 0; i < kDraws; ++i) counts[draw()]++;
    double chi = 0;
    for (const auto& [value, share] : shares) {
        double expected = share * kDraws;
        // A value that was not drawn at all counts as 0 observed and so adds its whole expected
        // count to the sum.
        double observed = counts.count(value) ? counts.at(value) : 0;
        // For a fair coin 30000 of each side are expected. Counts of 30300 and 29700 give 3 + 3 =
        // 6, below the limit of 10.83; 30500 and 29500 give about 16.7 and fail.
        chi += (observed - expected) * (observed - expected) / expected;
        // Each value with a share is removed, so whatever is left in the map was drawn without
        // being expected.
        counts.erase(value);
    }
    EXPECT_TRUE(counts.empty()) << "a value came up that should never";
    EXPECT_LT(chi, Critical(static_cast<int>(shares.size()) - 1));
}

class ZorvRandomTest : public testing::Test {
protected:
    void SetUp() override { engine::Random::Seed(20240101); }
};

}  // namespace

TEST_F(ZorvRandomTest, KValuePicksMapTheDrawZeroToTheLastArgument) {
    // Replays each draw: reseed, read the draw, reseed, pick.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        // The replay works only while a pick consumes the same single draw as the direct call:
        // Range(0, n) for n arguments. A change to how a pick draws breaks these comparisons even
        // if it stays fair.
        engine::Random::Seed(seed);
        int r3 = engine::Random::Range(0, 3);
        engine::Random::Seed(seed);
        // With three arguments the draws 1 and 2 select the first and second, and 0 selects the
        // third.
        EXPECT_EQ(ZorvRandom::pickRandom(1, 2, 3), r3 == 0 ? 3 : r3);

        engine::Random::Seed(seed);
        int r6 = engine::Random::Range(0, 6);
        engine::Random::Seed(seed);
        EXPECT_EQ(ZorvRandom::pickRandom(1, 2, 3, 4, 5, 6), r6 == 0 ? 6 : r6);

        engine::Random::Seed(seed);
        // A pick between two does not use Range: it compares Value with 0.5, and the upper half
        // selects the first argument.
        bool heads = engine::Random::Value() >= 0.5f;
        engine::Random::Seed(seed);
        EXPECT_EQ(ZorvRandom::pickRandom(std::string("first"), "second"), heads ? "first" : "second");
    }
}

TEST_F(ZorvRandomTest, EveryArgumentOfAPickHasTheSameChance) {
    ExpectDistribution<int>([] { return ZorvRandom::pickRandom(1, 2); }, {{1, 0.5}, {2, 0.5}});
    ExpectDistribution<int>([] { return ZorvRandom::pickRandom(1, 2, 3); }, {{1, 1 / 3.0}, {2, 1 / 3.0}, {3, 1 / 3.0}});
    ExpectDistribution<int>([] { return ZorvRandom::pickRandom(1, 2, 3, 4, 5); },
                            {{1, 0.2}, {2, 0.2}, {3, 0.2}, {4, 0.2}, {5, 0.2}});
    // Weights by repetition: 30 stands twice among four.
    ExpectDistribution<int>([] { return ZorvRandom::pickRandom(20, 30, 30, 60); }, {{20, 0.25}, {30, 0.5}, {60, 0.25}});
}

TEST_F(ZorvRandomTest, ListPicksStayAmongTheFirstMaxRangeElements) {
    std::vector<int> three = {0, 1, 2};
    // The limit may exceed the size: with three elements and a limit of 10, only the three are
    // drawn from, each with a third of the chance.
    ExpectDistribution<int>([&] { return ZorvRandom::pickRandom(three, 10); }, {{0, 1 / 3.0}, {1, 1 / 3.0}, {2, 1 / 3.0}});
    std::vector<int> many(25);
    for (int i = 0; i < 25; ++i) many[static_cast<size_t>(i)] = i;
    std::map<int, double> firstTen;
    for (int i = 0; i < 10; ++i) firstTen[i] = 0.1;
    // With 25 elements and a limit of 10, indexes 10 to 24 have no share, so drawing even one of
    // them fails the check for unexpected values.
    ExpectDistribution<int>([&] { return ZorvRandom::pickRandom(many, 10); }, firstTen);
    std::map<int, double> all;
    for (int i = 0; i < 25; ++i) all[i] = 1 / 25.0;
    ExpectDistribution<int>([&] { return ZorvRandom::pickRandom(many); }, all);
    std::array<const char*, 2> pair = {"a", "b"};
    // The picks are turned into strings so that the map groups them by text and not by pointer.
    ExpectDistribution<std::string>([&] { return std::string(ZorvRandom::pickRandom(pair)); }, {{"a", 0.5}, {"b", 0.5}});
}

TEST_F(ZorvRandomTest, EmptyContainersLogAndGiveTheDefault) {
    enum class Kind { Zero = 0, One = 1 };
    LogRecorder log;
    std::vector<Kind> none;
    // The default is the value-initialized element: the enumerator with value 0 here, and an empty
    // string below.
    EXPECT_EQ(ZorvRandom::pickRandom(none), Kind::Zero);
    EXPECT_EQ(ZorvRandom::pickRandom(none, 10), Kind::Zero);
    std::vector<std::string> noTexts;
    EXPECT_EQ(ZorvRandom::pickRandom(noTexts), "");
    // One message per pickRandom call. The log is compared before getRandomIndex runs, so this
    // says nothing about that call's logging.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"pickRandom: passed null", "pickRandom: passed null",
                                                      "pickRandom: passed null"}));
    EXPECT_EQ(ZorvRandom::getRandomIndex(none), 0);
}

TEST_F(ZorvRandomTest, CoinFlipsAndPercentageChances) {
    ExpectDistribution<bool>([] { return ZorvRandom::getRandomBool(); }, {{true, 0.5}, {false, 0.5}});
    ExpectDistribution<int>([] { return ZorvRandom::getRandomSign(); }, {{-1, 0.5}, {1, 0.5}});
    ExpectDistribution<bool>([] { return ZorvRandom::getRandomWeightageBool(80); }, {{true, 0.8}, {false, 0.2}});
    // Percentages outside 0 to 100 act like the nearest end: 150 is as certain as 100, and -5 does
    // not come up. The first failure stops the loop.
    for (int i = 0; i < 10000; ++i) {
        ASSERT_TRUE(ZorvRandom::getRandomWeightageBool(100));
        ASSERT_TRUE(ZorvRandom::getRandomWeightageBool(150));
        ASSERT_FALSE(ZorvRandom::getRandomWeightageBool(-5));
    }
}

TEST_F(ZorvRandomTest, PercentAndDeviation) {
    struct Case {
        int percent;
        float value;
        float result;
    };
    // The percentage is taken of the value and added to it: 2 plus 150 percent of 2 is 5. For -50,
    // adding 20 percent moves away from zero, to -60.
    const Case cases[] = {{20, 50, 60}, {20, -50, -60}, {-100, 7, 0}, {0, 3, 3}, {150, 2, 5}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ZorvRandom::AddPercent(c.percent, c.value), c.result);
    for (int i = 0; i < 10000; ++i) {
        // The deviation is a share of the value, so 0.2 of 10 allows 2 either way. With a negative
        // value the bounds run from -12 to -8, where a range built as value * 0.8 to value * 1.2
        // would be upside down.
        float negative = ZorvRandom::getRandomDeviation(-10, 0.2f);
        ASSERT_GE(negative, -12.0f);
        ASSERT_LE(negative, -8.0f);
        float positive = ZorvRandom::getRandomDeviation(10, 0.2f);
        ASSERT_GE(positive, 8.0f);
        ASSERT_LE(positive, 12.0f);
    }
}

TEST_F(ZorvRandomTest, RangeLookupTakesTheFirstRowWithBothBoundsIncluded) {
    // A row is written with its value first and its bounds after it. The two rows share the bound
    // 5 on purpose.
    std::vector<ZorvBetween<int, char>> table = {{'A', 1, 5}, {'B', 5, 9}};
    ZorvBetween<int, char> row('C', 2, 3);
    EXPECT_EQ(row.Lower, 2);
    EXPECT_EQ(row.Upper, 3);
    struct Case {
        int key;
        char value;
    };
    // Key 5 fits both rows and takes 'A' from the earlier one, so the order of the table decides
    // overlaps. Keys 0 and 10 fit none and take the default.
    const Case cases[] = {{1, 'A'}, {5, 'A'}, {6, 'B'}, {9, 'B'}, {0, 'D'}, {10, 'D'}};
    LogRecorder log;
    for (const Case& c : cases) EXPECT_EQ(ZorvRandom::GetBetween(c.key, table, 'D'), c.value) << c.key;
    // A key that fits no row is an ordinary result and is not logged; an empty table, below, is
    // logged as an error.
    EXPECT_EQ(log.Count(), 0u);
    std::vector<ZorvBetween<int, char>> empty;
    EXPECT_EQ(ZorvRandom::GetBetween(5, empty, 'D'), 'D');
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Empty array"});
}
