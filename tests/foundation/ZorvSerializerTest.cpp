/*
 * Sends records through BSON bytes and back, then checks what callers get when either direction
 * fails. A failed write gives an empty optional and a failed read gives a default value, each with
 * one Exception record in the log, and nothing is thrown to the caller. Most tests therefore
 * compare both the returned value and the number of records, and create the recorder just before
 * the calls it should count. The last test covers the JSON pair briefly.
 */
#include "ZorvLib/Serializers/ZorvSerializer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <vector>

#include "TestScopes.h"

using foundation_test::LogRecorder;
using Zorv::ZorvSerializer;

namespace bson_records {

enum class Kind { Small = 1, Large = 2 };

struct Piggy {
    int coins = 0;
    bool full = false;
    Kind kind = Kind::Small;
    double rate = 1.5;
    std::string name;
    std::vector<int> history;
    std::map<std::string, int> bonus;
    Zorv::DateTime opened;
};
// The first member matters to the JSON test, which expects the text to begin with coins.
ZORV_RECORD(Piggy, coins, full, kind, rate, name, history, bonus, opened)

}  // namespace bson_records

using bson_records::Piggy;

namespace {
Piggy WithCoins(int coins) {
    Piggy piggy;
    piggy.coins = coins;
    return piggy;
}
}  // namespace

TEST(ZorvSerializer, BsonRoundTripGivesEqualMembers) {
    // The values differ from the record's defaults, so a member left out of the round trip would
    // show. 0.25 has an exact binary form, which allows the plain comparison of rate below.
    Piggy piggy{1250, true, bson_records::Kind::Large, 0.25, "gold", {1, 2, 3}, {{"x", 7}},
                Zorv::DateTime(2024, 2, 3, 4, 5, 6, Zorv::DateTimeKind::Utc)};
    auto bytes = ZorvSerializer::Serialize(piggy);
    ASSERT_TRUE(bytes.has_value());
    Piggy back = ZorvSerializer::Deserialize<Piggy>(*bytes);
    EXPECT_EQ(back.coins, 1250);
    EXPECT_TRUE(back.full);
    EXPECT_EQ(back.kind, bson_records::Kind::Large);
    EXPECT_EQ(back.rate, 0.25);
    EXPECT_EQ(back.name, "gold");
    EXPECT_EQ(back.history, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(back.bonus.at("x"), 7);
    EXPECT_EQ(back.opened, piggy.opened);
    EXPECT_EQ(back.opened.Kind(), Zorv::DateTimeKind::Utc);
}

TEST(ZorvSerializer, BadBytesLogOneExceptionRecordAndGiveTheDefault) {
    // The fixed seed makes the noise the same on every run.
    std::mt19937 generator(7);
    std::vector<uint8_t> noise(64);
    for (auto& b : noise) b = static_cast<uint8_t>(generator());
    std::vector<uint8_t> truncated = *ZorvSerializer::Serialize(WithCoins(5));
    truncated.resize(truncated.size() / 2);
    // The last case announces a length of 5 in its first four bytes but ends before the fifth, the
    // closing zero.
    const std::vector<uint8_t> cases[] = {noise, truncated, {}, {0x05, 0x00, 0x00, 0x00}};
    for (const auto& bytes : cases) {
        // A new recorder for each case keeps the counts apart.
        LogRecorder log;
        Piggy back = ZorvSerializer::Deserialize<Piggy>(bytes);
        EXPECT_EQ(back.coins, 0);
        EXPECT_EQ(log.Texts(engine::LogLevel::Exception).size(), 1u) << bytes.size();
    }
    LogRecorder log;
    // The result of a failed Serialize can be handed on unchecked: an empty optional is treated
    // like bad bytes.
    EXPECT_EQ(ZorvSerializer::Deserialize<Piggy>(std::optional<std::vector<uint8_t>>{}).coins, 0);
    EXPECT_EQ(log.Texts(engine::LogLevel::Exception).size(), 1u);
}

TEST(ZorvSerializer, ARootThatIsNoObjectCannotBeADocument) {
    LogRecorder log;
    // A BSON document is a set of named fields at its root, so a bare number, a null pointer and a
    // list all give no bytes.
    EXPECT_FALSE(ZorvSerializer::Serialize(42).has_value());
    EXPECT_FALSE(ZorvSerializer::Serialize(std::shared_ptr<Piggy>()).has_value());
    EXPECT_FALSE(ZorvSerializer::Serialize(std::vector<int>{1, 2}).has_value());
    EXPECT_EQ(log.Texts(engine::LogLevel::Exception).size(), 3u);
}

TEST(ZorvSerializer, AListReadAtTheRootFailsBecauseTheRootIsReadAsAnObject) {
    // A map written at the root, read back as a list.
    auto bytes = ZorvSerializer::Serialize(std::map<std::string, int>{{"0", 1}, {"1", 2}});
    ASSERT_TRUE(bytes.has_value());
    LogRecorder log;
    EXPECT_TRUE(ZorvSerializer::Deserialize<std::vector<int>>(*bytes).empty());
    EXPECT_EQ(log.Texts(engine::LogLevel::Exception).size(), 1u);
    EXPECT_EQ((ZorvSerializer::Deserialize<std::map<std::string, int>>(*bytes).at("1")), 2);
}

TEST(ZorvSerializer, DeeplyNestedDocumentsAreRefused) {
    // Documents nested 1,000 deep: {"a": {"a": ...}}.
    const int depth = 1000;
    // The smallest document: a four-byte length of 5, low byte first, and the closing zero.
    std::vector<uint8_t> doc = {0x05, 0, 0, 0, 0};
    for (int i = 0; i < depth; ++i) {
        // Each round wraps the document as field 'a' of a new one: four bytes kept free for the
        // length, type 0x03 for an embedded document, and the name with its zero. With the closing
        // zero that adds 8 bytes, so the result is 5 + 1000 * 8 = 8005 bytes.
        std::vector<uint8_t> outer = {0, 0, 0, 0, 0x03, 'a', 0};
        outer.insert(outer.end(), doc.begin(), doc.end());
        outer.push_back(0);
        uint32_t size = static_cast<uint32_t>(outer.size());
        // The length covers the whole document, so it is filled in last, low byte first: 8005
        // becomes 45 1F 00 00 in hex.
        for (int b = 0; b < 4; ++b) outer[static_cast<size_t>(b)] = static_cast<uint8_t>(size >> (8 * b));
        doc = std::move(outer);
    }
    LogRecorder log;
    EXPECT_EQ(ZorvSerializer::Deserialize<Piggy>(doc).coins, 0);
    ASSERT_EQ(log.Texts(engine::LogLevel::Exception).size(), 1u);
    // The text of the message tells refusal by depth apart from a failure caused by malformed
    // bytes.
    EXPECT_NE(log.Texts(engine::LogLevel::Exception)[0].find("deeper"), std::string::npos);
}

TEST(ZorvSerializer, JsonGoesThroughTheGateway) {
    EXPECT_EQ(ZorvSerializer::SerializeJson(WithCoins(3)).substr(0, 11), R"({"coins":3,)");
    LogRecorder log;
    // Empty JSON text gives null for a pointer type and is not an error, unlike empty BSON bytes.
    EXPECT_EQ(ZorvSerializer::DeserializeJson<std::shared_ptr<Piggy>>(""), nullptr);
    EXPECT_EQ(ZorvSerializer::DeserializeJson<Piggy>(R"({"coins":9})").coins, 9);
    EXPECT_EQ(log.Count(), 0u);
}
