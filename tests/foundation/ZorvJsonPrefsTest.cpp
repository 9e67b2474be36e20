// Records as JSON in the settings stores: round trips across a restart, missing keys, null, and failed writes.
#include "ZorvLib/Core/ZorvJsonPrefs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../engine/PrefsTestSupport.h"
#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvRecord.h"

using engine::LogLevel;
using engine::ObscuredPrefs;
using engine::PlayerPrefs;
using Zorv::ZorvJsonPrefs;

namespace jsonprefs {

// nextHit and hits start with values the restart test does not use, so a read that fell back to a
// default Timer would show there.
struct Timer {
    float lifeTime = 3600;
    Zorv::DateTime nextHit;
    std::vector<int> hits;
};
ZORV_RECORD(Timer, lifeTime, nextHit, hits)

// Can be made to point at itself, which no JSON can hold.
struct Node {
    int depth = 1;
    std::shared_ptr<Node> next;
};
ZORV_RECORD(Node, depth, next)

}  // namespace jsonprefs

namespace {

using jsonprefs::Node;
using jsonprefs::Timer;
using ZorvJsonPrefsTest = prefstest::StoreTest;

TEST_F(ZorvJsonPrefsTest, ARecordSurvivesARestartInEitherStore) {
    Timer timer;
    timer.nextHit = Zorv::DateTime(2024, 1, 1, 0, 0, 0, Zorv::DateTimeKind::Utc);
    timer.hits = {3, 4};
    ASSERT_TRUE(ZorvJsonPrefs::SerializeObscuredPrefs("PPKey", timer, ""));
    ASSERT_TRUE(ZorvJsonPrefs::SerializePlayerPrefs("plain", timer));
    // The exact text is pinned once, and the other store is compared with it, so both have to hold
    // the same JSON.
    EXPECT_EQ(ObscuredPrefs::GetString("PPKey"), R"({"lifeTime":3600.0,"nextHit":"2024-01-01T00:00:00Z","hits":[3,4]})");
    EXPECT_EQ(PlayerPrefs::GetString("plain"), ObscuredPrefs::GetString("PPKey"));
    // From here on the values have to come from the reopened stores, not from what the writes
    // above left in memory.
    Reopen();
    for (const auto& read : {ZorvJsonPrefs::DeserializeObscuredPrefs<Timer>("PPKey", Timer{}),
                             ZorvJsonPrefs::DeserializePlayerPrefs<Timer>("plain", Timer{})}) {
        EXPECT_EQ(read.lifeTime, 3600.0f);
        EXPECT_EQ(read.nextHit, timer.nextHit);
        EXPECT_EQ(read.hits, (std::vector<int>{3, 4}));
    }
}

TEST_F(ZorvJsonPrefsTest, AMissingKeyGivesTheDefaultWithoutALogLine) {
    Timer fallback;
    // 7 differs from the constructed 3600, so the result shows whether the caller's default or a
    // new Timer was returned.
    fallback.lifeTime = 7;
    EXPECT_EQ(ZorvJsonPrefs::DeserializePlayerPrefs<Timer>("missing", fallback).lifeTime, 7.0f);
    EXPECT_EQ(ZorvJsonPrefs::DeserializeObscuredPrefs<Timer>("missing", fallback).lifeTime, 7.0f);
    // An absent key is an ordinary case, so unlike unreadable text it must not log an error.
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
}

TEST_F(ZorvJsonPrefsTest, NullAndNonTextValuesReadAsNoObjectAndBrokenTextAsTheDefault) {
    // The fallback is not null, which keeps "no object" (nullptr) apart from "could not be read"
    // (this pointer).
    auto fallback = std::make_shared<Timer>();
    ObscuredPrefs::SetString("null", "null");
    EXPECT_EQ(ZorvJsonPrefs::DeserializeObscuredPrefs<std::shared_ptr<Timer>>("null", fallback), nullptr);
    // A number stored under the key counts as having no text, so the read gives no object and logs
    // nothing.
    ObscuredPrefs::SetInt("number", 5);
    EXPECT_EQ(ZorvJsonPrefs::DeserializeObscuredPrefs<std::shared_ptr<Timer>>("number", fallback), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);

    PlayerPrefs::SetString("broken", R"({"lifeTime":)");
    // Comparing shared pointers compares addresses: the very same fallback object comes back, not
    // a copy.
    EXPECT_EQ(ZorvJsonPrefs::DeserializePlayerPrefs<std::shared_ptr<Timer>>("broken", fallback), fallback);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 1);
    EXPECT_FALSE(log.AnyContains(R"({"lifeTime":)")) << "the stored text is never echoed";
}

TEST_F(ZorvJsonPrefsTest, ARecordThatCannotBeWrittenLeavesTheLastGoodValue) {
    Timer good;
    ASSERT_TRUE(ZorvJsonPrefs::SerializeObscuredPrefs("PPKey", good, ""));
    ASSERT_TRUE(ZorvJsonPrefs::SerializePlayerPrefs("plain", good));
    const std::string stored = ObscuredPrefs::GetString("PPKey");

    auto loop = std::make_shared<Node>();
    loop->next = loop;
    // The failing writes reuse the keys of the good record, so a partial or default text stored by
    // mistake would replace it and show up in the comparisons below. Each refused write logs one
    // error, three in all.
    EXPECT_FALSE(ZorvJsonPrefs::SerializeObscuredPrefs("PPKey", *loop, ""));
    EXPECT_FALSE(ZorvJsonPrefs::SerializePlayerPrefs("plain", *loop));
    // This key has no earlier value, so HasKey can tell a write that was skipped from one that
    // stored something.
    EXPECT_FALSE(ZorvJsonPrefs::SerializeObscuredPrefs("fresh", *loop, ""));
    // The node owns itself and would not be freed otherwise. The link may go only after the last
    // write that needs the cycle.
    loop->next.reset();
    EXPECT_EQ(ObscuredPrefs::GetString("PPKey"), stored);
    EXPECT_EQ(PlayerPrefs::GetString("plain"), stored);
    EXPECT_FALSE(ObscuredPrefs::HasKey("fresh")) << "not even the default text is stored";
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 3);
}

}  // namespace
