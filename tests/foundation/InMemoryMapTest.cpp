// The session map: defaults for missing keys and null values, replacement, Initialize, and scene changes.
#include "Scripts/InMemoryMap.h"

#include <gtest/gtest.h>

#include <string>

#include "HostedTest.h"
#include "ZorvLib/Core/DateTime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"

using Zorv::DateTime;

namespace {

using InMemoryMapTest = foundation_test::HostedTest;

TEST_F(InMemoryMapTest, MissingKeysAndNullValuesGiveTheDefaultOrTheEmptyValue) {
    InMemoryMap* map = InMemoryMap::Instance();
    const DateTime shown(2024, 5, 1, 10, 0, 0, Zorv::DateTimeKind::Utc);
    EXPECT_EQ(map->Get<DateTime>("popup", shown), shown);
    EXPECT_EQ(map->Get<DateTime>("popup"), DateTime::MinValue);
    EXPECT_EQ(map->Get<std::string>("product"), "");
    EXPECT_EQ(map->Get<int>("count"), 0);

    // The fallback differs from the stored time, so the read proves that a stored value wins over
    // the default.
    map->Set("popup", shown);
    EXPECT_EQ(map->Get<DateTime>("popup", DateTime::MaxValue), shown);
    map->Set("product", "gems_10");
    map->Set("product", "gems_50");
    EXPECT_EQ(map->Get<std::string>("product"), "gems_50");
    // Null replaces "gems_50", and the key then reads like a missing one: "none" where a default
    // is given, the empty text where none is.
    map->Set("product", nullptr);
    EXPECT_EQ(map->Get<std::string>("product", "none"), "none");
    EXPECT_EQ(map->Get<std::string>("product"), "");
}

TEST_F(InMemoryMapTest, AValueOfAnotherTypeIsLoggedAndReadsAsTheDefault) {
    InMemoryMap* map = InMemoryMap::Instance();
    // The error list is compared whole, so the one mismatched read must log exactly one line. The
    // failed read must also leave the entry alone: it still gives 3 as an int afterwards.
    map->Set("count", 3);
    EXPECT_EQ(map->Get<std::string>("count", "x"), "x");
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"InMemoryMap: the value of \"count\" is not a String"});
    EXPECT_EQ(map->Get<int>("count"), 3);
}

TEST_F(InMemoryMapTest, EntriesOutliveSceneChangesButNotInitialize) {
    InMemoryMap::Instance()->Set("popup", 1);
    // The scene builds nothing, so an entry found after the change can only have been carried
    // over.
    engine::SceneRegistry::Register(42, "Elsewhere", [] {});
    ASSERT_TRUE(engine::SceneManager::LoadScene(42));
    host.Step();
    ASSERT_TRUE(InMemoryMap::HasInstance());
    EXPECT_EQ(InMemoryMap::Instance()->Get<int>("popup"), 1);
    InMemoryMap::Instance()->Initialize();
    // The default of -1 differs from both the stored 1 and the empty value 0, so only a really
    // missing entry gives it.
    EXPECT_EQ(InMemoryMap::Instance()->Get<int>("popup", -1), -1);
}

}  // namespace
