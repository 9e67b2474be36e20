// The renderer caches' table must find every key it holds after any mix of inserts, erases and sweeps, above
// all when keys share a probe run and an erase pulls later ones back.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>

#include "engine/gfx/FlatTable.h"

namespace engine {
namespace {

struct Item {
    uint64_t key = 0;
    bool used = false;
    int value = 0;
};

// How keys spread: over the whole table, or into a few homes so that runs form, meet and wrap round the end.
struct Spread {
    const char* name;
    uint64_t homes;  // 0: every key its own hash
};

struct FewHomes {
    static uint64_t homes;
    uint64_t operator()(uint64_t key) const { return homes == 0 ? key : key % homes; }
};
uint64_t FewHomes::homes = 0;

class FlatTableTest : public ::testing::TestWithParam<Spread> {
protected:
    void SetUp() override { FewHomes::homes = GetParam().homes; }
    void TearDown() override { FewHomes::homes = 0; }

    // Every key of the model is found with its value, and nothing else is.
    void ExpectHolds(FlatTable<Item, uint64_t, FewHomes>& table, const std::map<uint64_t, int>& model) {
        ASSERT_EQ(table.Size(), model.size());
        for (const auto& [key, value] : model) {
            const Item* item = table.Find(key);
            ASSERT_NE(item, nullptr) << "key " << key;
            EXPECT_EQ(item->value, value) << "key " << key;
        }
        size_t seen = 0;
        table.ForEach([&](const Item& item) {
            ++seen;
            EXPECT_TRUE(model.count(item.key)) << "stray key " << item.key;
        });
        EXPECT_EQ(seen, model.size());
    }
};

TEST_P(FlatTableTest, FindsWhatItHoldsThroughInsertsErasesAndSweeps) {
    FlatTable<Item, uint64_t, FewHomes> table;
    std::map<uint64_t, int> model;
    std::mt19937 random(17);
    for (int step = 0; step < 4000; ++step) {
        const uint64_t key = 1 + random() % 300;
        Item* item = table.Find(key);
        ASSERT_EQ(item != nullptr, model.count(key) == 1) << "step " << step << " key " << key;
        if (item == nullptr) {
            table.Insert(key).value = step;
            model[key] = step;
        } else if (random() % 3 == 0) {
            table.Erase(item);
            model.erase(key);
        } else {
            item->value = step;
            model[key] = step;
        }
        if (step % 500 == 499) {
            // A sweep that drops about half, seeing each dropped entry once.
            std::map<uint64_t, int> dropped;
            table.Retain([](const Item& i) { return i.value % 2 == 0; },
                         [&](const Item& i) { dropped[i.key] = i.value; });
            for (auto it = model.begin(); it != model.end();) {
                if (it->second % 2 != 0) {
                    EXPECT_EQ(dropped.count(it->first), 1u) << "key " << it->first;
                    it = model.erase(it);
                } else {
                    ++it;
                }
            }
        }
        if (step % 250 == 0) ExpectHolds(table, model);
    }
    ExpectHolds(table, model);
    // Emptied one by one, then cleared and used again.
    while (!model.empty()) {
        table.Erase(table.Find(model.begin()->first));
        model.erase(model.begin());
    }
    ExpectHolds(table, model);
    table.Insert(5).value = 1;
    table.Clear();
    EXPECT_EQ(table.Find(5), nullptr);
    table.Insert(5).value = 2;
    model[5] = 2;
    ExpectHolds(table, model);
}

INSTANTIATE_TEST_SUITE_P(FlatTable, FlatTableTest,
                         ::testing::Values(Spread{"Spread", 0}, Spread{"ThreeHomes", 3}, Spread{"OneHome", 1}),
                         [](const ::testing::TestParamInfo<Spread>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
