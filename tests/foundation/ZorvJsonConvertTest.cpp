/*
 * Checks how ZorvJsonConvert turns records into JSON text and back. The records namespace declares
 * sample structs, and the ZORV_RECORD line of each names the members that take part. The first
 * tests write them, the later ones read them. Failures do not escape as exceptions: the caller
 * gets the default it passed, and an error line goes to the log, where LogRecorder picks it up.
 * DeserializeObject starts from a newly constructed object, while PopulateObject changes an
 * existing one in place and can therefore stop half-way.
 */
#include "ZorvLib/Serializers/ZorvJsonConvert.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "TestScopes.h"

using foundation_test::LogRecorder;
using foundation_test::ScopedTimeZone;
using Zorv::DateTime;
using Zorv::DateTimeKind;
using Zorv::Formatting;
using Zorv::ZorvJsonConvert;

// ---- records of the kinds the game stores ---------------------------------------------------------------------
namespace records {

// The gap between 2 and 12 makes value and position differ, so a text holding 12 cannot come from
// the index 3.
enum class GiftType { Jackpot = 0, Gems = 1, Life = 2, InfiniteLife = 12 };
ZORV_ENUM(GiftType, Jackpot, Gems, Life, InfiniteLife)

enum class Unnamed { A = 0, B = 7 };

// The initial values matter to the reading tests: a gift read without a type must still be Gems.
// Id is the one member that can be null.
struct Gift {
    GiftType type = GiftType::Gems;
    std::optional<std::string> Id;
    int quantity = 0;
    int reason = 0;
};
ZORV_RECORD(Gift, type, Id, quantity, reason)

struct Timer {
    float lifeTime = 3600;
    DateTime nextHit;
};
ZORV_RECORD(Timer, lifeTime, nextHit)

struct Settings {
    bool musicOn = true;
    bool soundOn = true;
    std::string language = "EN";
    double volume = 0.5;
    int64_t coins = 0;
    // Unnamed has no ZORV_ENUM line, so this member shows that a record may also hold an
    // enumeration without registered names.
    Unnamed unnamed = Unnamed::A;
};
ZORV_RECORD(Settings, musicOn, soundOn, language, volume, coins, unnamed)

struct Inner {
    int value = 1;
    std::string name = "inner";
};
ZORV_RECORD(Inner, value, name)

struct Holder {
    // Several members start filled so that the populate test can tell adding from replacing: list
    // must grow from {1, 2}, while fixed must lose its three nines.
    std::vector<int> list = {1, 2};
    std::set<std::string> tags;
    std::map<std::string, int> counts = {{"a", 1}};
    std::map<GiftType, int> byType;
    std::unordered_map<int, std::string> byNumber;
    Zorv::JsonArray<int> fixed = {9, 9, 9};
    std::array<int, 2> pair = {0, 0};
    Inner inner;
    std::shared_ptr<Inner> shared;
    std::optional<Inner> maybe;
    std::list<Gift> gifts;
};
ZORV_RECORD(Holder, list, tags, counts, byType, byNumber, fixed, pair, inner, shared, maybe, gifts)

struct Derived {
    int stored = 2;
    // A const method can stand in the member list. It is written like a field, but reading has
    // nowhere to put a value for it.
    std::string SerializedString() const { return "derived-" + std::to_string(stored); }
};
ZORV_RECORD(Derived, stored, SerializedString)

struct Node {
    int depth = 0;
    // A shared pointer to the same type lets a node point at itself, which gives the failing
    // serialisation test its endless structure.
    std::shared_ptr<Node> next;
};
ZORV_RECORD(Node, depth, next)

struct Numbers {
    int32_t small = 0;
    uint8_t byte = 0;
    int64_t big = 0;
    uint64_t huge = 0;
    float single = 0;
    double precise = 0;
};
ZORV_RECORD(Numbers, small, byte, big, huge, single, precise)

struct Span {
    Zorv::TimeSpan length;
};
ZORV_RECORD(Span, length)

}  // namespace records

using namespace records;

// ---- writing --------------------------------------------------------------------------------------------------

TEST(ZorvJsonConvert, WritesMembersInDeclarationOrderWithEnumerationsAsNumbersAndNullsWritten) {
    // InfiniteLife comes out as the number 12, not as its name, and the absent Id is written as
    // null rather than left out.
    Gift gift{GiftType::InfiniteLife, std::nullopt, 30, 4};
    EXPECT_EQ(ZorvJsonConvert::SerializeObject(gift, ""), R"({"type":12,"Id":null,"quantity":30,"reason":4})");
    EXPECT_EQ(ZorvJsonConvert::Serialize(gift, ""), ZorvJsonConvert::SerializeObject(gift, ""));
}

TEST(ZorvJsonConvert, IgnoreNullLeavesOutOnlyTheNullMembers) {
    Gift gift{GiftType::Gems, std::nullopt, 5, 0};
    EXPECT_EQ(ZorvJsonConvert::SerializeObjectIgnoreNull(gift, Formatting::None, ""),
              R"({"type":1,"quantity":5,"reason":0})");
    // An empty text is a value, not null, so the member appears again.
    gift.Id = "";
    EXPECT_EQ(ZorvJsonConvert::SerializeObjectIgnoreNull(gift, Formatting::None, ""),
              R"({"type":1,"Id":"","quantity":5,"reason":0})");
}

TEST(ZorvJsonConvert, FloatsKeepADecimalPointAndTheirShortestForm) {
    struct Case {
        float value;
        const char* text;
    };
    // Whole numbers keep ".0", so they still read as floating point. 0.1f must print as 0.1, not
    // as the 0.10000000149011612 it becomes when widened to double.
    const Case cases[] = {{3600.0f, "3600.0"}, {0.1f, "0.1"}, {0.0f, "0.0"}, {-2.5f, "-2.5"}, {1e-7f, "1e-07"}};
    for (const Case& c : cases) {
        Timer timer;
        timer.lifeTime = c.value;
        // nextHit is left at its default, the first moment of year 1 with no kind, so neither Z
        // nor an offset follows it.
        EXPECT_EQ(ZorvJsonConvert::SerializeObject(timer, ""),
                  std::string(R"({"lifeTime":)") + c.text + R"(,"nextHit":"0001-01-01T00:00:00"})");
    }
}

TEST(ZorvJsonConvert, DatesAreIsoTextsWithZOrTheirOffset) {
    // The zone text names no summer time, so the offset is +02:00 at any date.
    ScopedTimeZone zone("EET-2");
    Timer timer;
    timer.nextHit = DateTime(2024, 1, 1, 10, 30, 0, DateTimeKind::Utc);
    EXPECT_EQ(ZorvJsonConvert::SerializeObject(timer, ""), R"({"lifeTime":3600.0,"nextHit":"2024-01-01T10:30:00Z"})");
    // Trailing zeros of the fraction are dropped: 250 milliseconds become ".25", and the whole
    // second above has no fraction at all.
    timer.nextHit = DateTime(2024, 1, 1, 10, 30, 0, 250, DateTimeKind::Local);
    EXPECT_EQ(ZorvJsonConvert::SerializeObject(timer, ""),
              R"({"lifeTime":3600.0,"nextHit":"2024-01-01T10:30:00.25+02:00"})");
}

TEST(ZorvJsonConvert, DatesReadBackWithTheirKind) {
    ScopedTimeZone zone("EET-2");
    for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
        Timer timer;
        // 123 milliseconds and 4567 ticks fill all seven decimals of the second, .1234567, so a
        // text with fewer digits would fail the tick comparison.
        timer.nextHit = DateTime(2024, 7, 8, 9, 10, 11, 123, kind).AddTicks(4567);
        Timer back = ZorvJsonConvert::DeserializeObject<Timer>(ZorvJsonConvert::SerializeObject(timer, ""), Timer{});
        EXPECT_EQ(back.nextHit.Ticks(), timer.nextHit.Ticks());
        EXPECT_EQ(back.nextHit.Kind(), kind);
    }
}

TEST(ZorvJsonConvert, IndentedFormattingPutsEachMemberOnItsOwnLine) {
    Inner inner;
    EXPECT_EQ(ZorvJsonConvert::SerializeObject(inner, Formatting::Indented, ""),
              "{\n  \"value\": 1,\n  \"name\": \"inner\"\n}");
}

TEST(ZorvJsonConvert, ContainersMapsAndNestedRecordsHaveTheirForms) {
    Holder holder;
    // The set sorts its texts, so they are written as a, b although they go in as b, a. byType is
    // ordered by enumeration value in the same way: Jackpot (0) comes before Life (2).
    holder.tags = {"b", "a"};
    holder.byType = {{GiftType::Life, 3}, {GiftType::Jackpot, 1}};
    holder.byNumber = {{7, "seven"}};
    holder.maybe = Inner{5, "five"};
    holder.gifts.push_back(Gift{GiftType::Gems, "g1", 10, 2});
    // JSON keys have to be texts, so the number 7 becomes "7" and an enumeration used as a key is
    // written by name. As a value it stays a number: the gift's "type":1 is Gems, while
    // "Jackpot":1 is a key with its count.
    EXPECT_EQ(ZorvJsonConvert::SerializeObject(holder, ""),
              R"({"list":[1,2],"tags":["a","b"],"counts":{"a":1},"byType":{"Jackpot":1,"Life":3},)"
              R"("byNumber":{"7":"seven"},"fixed":[9,9,9],"pair":[0,0],"inner":{"value":1,"name":"inner"},)"
              R"("shared":null,"maybe":{"value":5,"name":"five"},)"
              R"("gifts":[{"type":1,"Id":"g1","quantity":10,"reason":2}]})");
    std::vector<int> plain = {3, 1, 2};
    EXPECT_EQ(ZorvJsonConvert::SerializeObject(plain, ""), "[3,1,2]");
}

TEST(ZorvJsonConvert, GetterMembersAreWrittenAndIgnoredWhenRead) {
    Derived derived;
    derived.stored = 7;
    EXPECT_EQ(ZorvJsonConvert::SerializeObject(derived, ""), R"({"stored":7,"SerializedString":"derived-7"})");
    // The text offered for the getter is skipped without failing the read, so what was written can
    // be read back unchanged.
    Derived back = ZorvJsonConvert::DeserializeObject<Derived>(R"({"stored":3,"SerializedString":"x"})", Derived{});
    EXPECT_EQ(back.stored, 3);
}

TEST(ZorvJsonConvert, NumbersOfEveryWidthRoundTrip) {
    // The smallest int is spelled as a subtraction because 2147483648 does not fit an int before
    // the minus applies. 0.1 + 0.2 is not exactly 0.3 and needs all 17 digits to survive the round
    // trip.
    Numbers numbers{-2147483647 - 1, 255, INT64_MIN, UINT64_MAX, 16777216.0f, 0.1 + 0.2};
    std::string text = ZorvJsonConvert::SerializeObject(numbers, "");
    // The largest uint64_t needs 64 significant bits and a double has 53, so its exact digits show
    // that integers do not pass through a double.
    EXPECT_EQ(text, R"({"small":-2147483648,"byte":255,"big":-9223372036854775808,)"
                    R"("huge":18446744073709551615,"single":16777216.0,"precise":0.30000000000000004})");
    Numbers back = ZorvJsonConvert::DeserializeObject<Numbers>(text, Numbers{});
    EXPECT_EQ(back.small, numbers.small);
    EXPECT_EQ(back.byte, numbers.byte);
    EXPECT_EQ(back.big, numbers.big);
    EXPECT_EQ(back.huge, numbers.huge);
    EXPECT_EQ(back.single, numbers.single);
    EXPECT_EQ(back.precise, numbers.precise);
}

TEST(ZorvJsonConvert, NonFiniteFloatsAreWrittenAsTextsThatReadBack) {
    Numbers numbers;
    numbers.single = INFINITY;
    numbers.precise = std::nan("");
    std::string text = ZorvJsonConvert::SerializeObject(numbers, "");
    // JSON has no number for infinity or NaN, so they are written as quoted names, which the
    // reader has to accept for float members.
    EXPECT_NE(text.find(R"("single":"Infinity","precise":"NaN")"), std::string::npos) << text;
    Numbers back = ZorvJsonConvert::DeserializeObject<Numbers>(text, Numbers{});
    EXPECT_TRUE(std::isinf(back.single));
    // NaN is not equal to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(back.precise));
}

TEST(ZorvJsonConvert, TimeSpansUseTheConstantForm) {
    // One day, 2 hours, 3 minutes, 4 seconds and 500 milliseconds: the day is set off by a dot,
    // and the fraction keeps all seven digits, unlike the fraction of a date.
    Span span{Zorv::TimeSpan(1, 2, 3, 4, 500)};
    std::string text = ZorvJsonConvert::SerializeObject(span, "");
    EXPECT_EQ(text, R"({"length":"1.02:03:04.5000000"})");
    EXPECT_EQ(ZorvJsonConvert::DeserializeObject<Span>(text, Span{}).length, span.length);
}

TEST(ZorvJsonConvert, UnicodeTextsRoundTripAndBrokenUtf8IsReplacedNotFatal) {
    Inner inner{1, "Grüße 🎈 \"quoted\" \\ \n"};
    std::string text = ZorvJsonConvert::SerializeObject(inner, "");
    EXPECT_EQ(ZorvJsonConvert::DeserializeObject<Inner>(text, Inner{}).name, inner.name);
    // The byte C3 announces a two-byte UTF-8 character, but a blank follows. The writer puts
    // U+FFFD (EF BF BD) in its place and still succeeds, so "failed" is not returned.
    Inner broken{1, std::string("bad \xC3 byte")};
    EXPECT_EQ(ZorvJsonConvert::SerializeObject(broken, "failed"), "{\"value\":1,\"name\":\"bad \xEF\xBF\xBD byte\"}");
}

// ---- reading --------------------------------------------------------------------------------------------------

TEST(ZorvJsonConvert, ReadingKeepsConstructedValuesForMissingMembersAndIgnoresUnknownOnes) {
    LogRecorder log;
    // The default passed here differs from a newly constructed Settings in musicOn and language.
    // Getting true and "EN" proves that missing members keep their constructed values; the default
    // is the answer to a failure, not the starting point.
    Settings settings = ZorvJsonConvert::DeserializeObject<Settings>(R"({"soundOn":false,"extra":[1,{"x":2}]})",
                                                                     Settings{false, false, "XX", 0, 0, Unnamed::B});
    EXPECT_TRUE(settings.musicOn);
    EXPECT_FALSE(settings.soundOn);
    EXPECT_EQ(settings.language, "EN");
    EXPECT_EQ(log.Count(), 0u);
}

TEST(ZorvJsonConvert, MemberNamesMatchExactlyOrElseWithoutRegardToCase) {
    // The first three names differ from the members in case only. coins shows that an integer in
    // quotes is accepted too.
    Settings settings = ZorvJsonConvert::DeserializeObject<Settings>(
        R"({"MUSICON":false,"Language":"FR","VoLuMe":1.25,"coins":"77"})", Settings{});
    EXPECT_FALSE(settings.musicOn);
    EXPECT_EQ(settings.language, "FR");
    EXPECT_EQ(settings.volume, 1.25);
    EXPECT_EQ(settings.coins, 77);
}

TEST(ZorvJsonConvert, EnumerationsReadFromNumbersOrNames) {
    struct Case {
        const char* text;
        GiftType expected;
    };
    // Names ignore case, and digits in quotes count as a number. 99 belongs to no enumerator, yet
    // it is kept as it is instead of failing.
    const Case cases[] = {{R"({"type":2})", GiftType::Life},
                          {R"({"type":"Life"})", GiftType::Life},
                          {R"({"type":"infinitelife"})", GiftType::InfiniteLife},
                          {R"({"type":"12"})", GiftType::InfiniteLife},
                          {R"({"type":99})", static_cast<GiftType>(99)}};
    for (const Case& c : cases) {
        EXPECT_EQ(ZorvJsonConvert::DeserializeObject<Gift>(c.text, Gift{}).type, c.expected) << c.text;
    }
    // The recorder starts after the loop, so the single error it counts belongs to the unknown
    // name below. That name fails the whole read, and the fallback comes back with its Id.
    LogRecorder log;
    Gift fallback{GiftType::Jackpot, "fallback", 1, 1};
    EXPECT_EQ(ZorvJsonConvert::DeserializeObject<Gift>(R"({"type":"Nothing"})", fallback).Id, "fallback");
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(ZorvJsonConvert, PopulateAppendsToListsSetsMapsByKeyAndFillsNestedRecordsInPlace) {
    Holder holder;
    holder.shared = std::make_shared<Inner>(Inner{4, "kept"});
    // A second reference to the same object lets the test tell filling in place from swapping in a
    // new pointer.
    auto sharedBefore = holder.shared;
    holder.gifts.push_back(Gift{});
    ZorvJsonConvert::PopulateObject(R"({"list":[3],"tags":["x"],"counts":{"b":2,"a":5},"byType":{"Gems":7},)"
                                    R"("byNumber":{"3":"three"},"fixed":[1],"pair":[5,6],"inner":{"value":8},)"
                                    R"("shared":{"value":9},"maybe":{"name":"new"},"gifts":[{"quantity":3}]})",
                                    holder);
    // Lists grow at the end, {1, 2} plus 3. Maps merge by key: in counts, a goes from 1 to 5 and b
    // is added.
    EXPECT_EQ(holder.list, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(holder.tags, (std::set<std::string>{"x"}));
    EXPECT_EQ(holder.counts, (std::map<std::string, int>{{"a", 5}, {"b", 2}}));
    EXPECT_EQ(holder.byType.at(GiftType::Gems), 7);
    EXPECT_EQ(holder.byNumber.at(3), "three");
    // JsonArray does not append as the vector does: its three nines give way to the single 1.
    EXPECT_EQ(std::vector<int>(holder.fixed.begin(), holder.fixed.end()), std::vector<int>{1});
    EXPECT_EQ(holder.pair, (std::array<int, 2>{5, 6}));
    EXPECT_EQ(holder.inner.value, 8);
    EXPECT_EQ(holder.inner.name, "inner");
    EXPECT_EQ(holder.shared, sharedBefore);
    EXPECT_EQ(holder.shared->value, 9);
    EXPECT_EQ(holder.shared->name, "kept");
    ASSERT_TRUE(holder.maybe.has_value());
    // maybe was empty, so an Inner is constructed first and only then filled: value keeps its
    // initial 1 beside the name that was read.
    EXPECT_EQ(holder.maybe->value, 1);
    EXPECT_EQ(holder.maybe->name, "new");
    ASSERT_EQ(holder.gifts.size(), 2u);
    // The gift read comes after the one already there and begins with the constructed values, so
    // only its quantity changes.
    EXPECT_EQ(holder.gifts.back().quantity, 3);
    EXPECT_EQ(holder.gifts.back().type, GiftType::Gems);
}

TEST(ZorvJsonConvert, PopulateStopsAtTheFirstFailureAndKeepsWhatWasSet) {
    LogRecorder log;
    Settings settings;
    // Members are handled in the order of the text, not of the declaration: language is set before
    // musicOn fails, although musicOn is declared first. coins comes after the failure and is not
    // reached.
    ZorvJsonConvert::PopulateObject(R"({"language":"DE","musicOn":"loud","coins":5})", settings);
    EXPECT_EQ(settings.language, "DE");
    EXPECT_TRUE(settings.musicOn);
    EXPECT_EQ(settings.coins, 0);
    ASSERT_EQ(log.Errors().size(), 1u);
    // The message names the member, so the bad spot can be found without the text itself.
    EXPECT_NE(log.Errors()[0].find("musicOn"), std::string::npos);
}

TEST(ZorvJsonConvert, NullMembersClearNullableOnesAndResetHeldValues) {
    Holder holder;
    holder.shared = std::make_shared<Inner>();
    holder.maybe = Inner{};
    // Null clears the pointer and the optional. A list or a nested record cannot be null, so the
    // list loses its {1, 2} and inner goes back to its constructed state.
    ZorvJsonConvert::PopulateObject(R"({"shared":null,"maybe":null,"list":null,"inner":null})", holder);
    EXPECT_EQ(holder.shared, nullptr);
    EXPECT_FALSE(holder.maybe.has_value());
    EXPECT_TRUE(holder.list.empty());
    EXPECT_EQ(holder.inner.name, "inner");
}

TEST(ZorvJsonConvert, BadTextsGiveTheDefaultAndOneErrorLine) {
    struct Case {
        const char* name;
        const char* text;
    };
    // A few of these sit right at an edge: 2.5 is refused rather than rounded, 2147483648 is one
    // above the largest int, and 1e999 is beyond the range of a double. Trailing characters fail
    // the read even though the object before them is complete.
    const Case cases[] = {
        {"unterminated array", R"({"quantity":[1,2)"},
        {"not JSON", "quantity=5"},
        {"wrong member type", R"({"quantity":"lots"})"},
        {"fraction into integer", R"({"quantity":2.5})"},
        {"integer overflow", R"({"quantity":2147483648})"},
        {"array for record", "[1,2,3]"},
        {"trailing garbage", R"({"quantity":1} x)"},
        {"huge number", R"({"quantity":1e999})"},
    };
    for (const Case& c : cases) {
        // A new recorder for each case lets the counts below be exact for that text.
        LogRecorder log;
        Gift fallback{GiftType::Life, "fallback", 42, 0};
        Gift result = ZorvJsonConvert::DeserializeObject<Gift>(c.text, fallback);
        EXPECT_EQ(result.Id, "fallback") << c.name;
        EXPECT_EQ(result.quantity, 42) << c.name;
        // Comparing the count of all lines with the count of errors shows that no other line comes
        // along with the error.
        EXPECT_EQ(log.Count(), 1u) << c.name;
        EXPECT_EQ(log.Errors().size(), 1u) << c.name;
    }
}

TEST(ZorvJsonConvert, ParserErrorsDoNotEchoTheInput) {
    LogRecorder log;
    const std::string secret = "token-7f3a9c";
    // The five reads place the token where a message could pick it up: before a syntax error, as
    // the entire text, as a value of the wrong type, in an unclosed string, and next to a raw
    // control character, which JSON strings do not allow.
    ZorvJsonConvert::DeserializeObject<Gift>(R"({"Id":")" + secret + R"(", oops)", Gift{});
    ZorvJsonConvert::DeserializeObject<Gift>(secret, Gift{});
    ZorvJsonConvert::DeserializeObject<Gift>(R"({"quantity":")" + secret + R"("})", Gift{});
    ZorvJsonConvert::DeserializeObject<Gift>(R"({"Id":")" + secret, Gift{});
    ZorvJsonConvert::DeserializeObject<Gift>(R"({"Id":")" + secret + "\x01\"}", Gift{});
    ASSERT_EQ(log.Errors().size(), 5u);
    EXPECT_FALSE(log.Contains(secret));
    // The end of the token is looked for as well, so a message quoting just that part would also
    // be caught.
    EXPECT_FALSE(log.Contains("7f3a9c"));
}

TEST(ZorvJsonConvert, BlankAndNullTextsAreNoObjectForRecordsButAFailureForValues) {
    LogRecorder log;
    // The default is a real object on purpose: nullptr can then only come from the text having no
    // object in it.
    EXPECT_EQ(ZorvJsonConvert::DeserializeObject<std::shared_ptr<Gift>>("", std::make_shared<Gift>()), nullptr);
    EXPECT_EQ(ZorvJsonConvert::DeserializeObject<std::shared_ptr<Gift>>("  \n", std::make_shared<Gift>()), nullptr);
    EXPECT_EQ(ZorvJsonConvert::DeserializeObject<std::shared_ptr<Gift>>("null", std::make_shared<Gift>()), nullptr);
    EXPECT_FALSE(ZorvJsonConvert::DeserializeObject<std::optional<Gift>>("null", Gift{}).has_value());
    // A plain Gift cannot be null, so blank text gives a newly constructed one: quantity is 0, not
    // the default's 9.
    EXPECT_EQ(ZorvJsonConvert::DeserializeObject<Gift>("", Gift{GiftType::Life, "x", 9, 9}).quantity, 0);
    EXPECT_TRUE(ZorvJsonConvert::DeserializeObject<std::vector<int>>("null", {1, 2}).empty());
    EXPECT_EQ(ZorvJsonConvert::DeserializeObject<std::string>("", "default"), "");
    EXPECT_EQ(log.Count(), 0u);

    // An int or a DateTime has no state for "no object", so the same texts count as failures here.
    // Each read answers its default and logs one error, three in all.
    EXPECT_EQ(ZorvJsonConvert::DeserializeObject<int>("", 7), 7);
    EXPECT_EQ(ZorvJsonConvert::DeserializeObject<int>("null", 7), 7);
    EXPECT_EQ(ZorvJsonConvert::DeserializeObject<DateTime>("null", DateTime(2020, 1, 1)), DateTime(2020, 1, 1));
    EXPECT_EQ(log.Errors().size(), 3u);
}

TEST(ZorvJsonConvert, NestingIsBoundedWhenReading) {
    // nested(2) gives "[[]]": valid JSON whose only difficulty is its depth.
    auto nested = [](int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); };
    LogRecorder log;
    Zorv::JsonValue json;
    std::string error;
    // The limit is inclusive: exactly MAX_DEPTH levels are read, and one more is refused.
    EXPECT_TRUE(Zorv::JsonCodec::Parse(nested(Zorv::JsonCodec::MAX_DEPTH), json, error));
    EXPECT_FALSE(Zorv::JsonCodec::Parse(nested(Zorv::JsonCodec::MAX_DEPTH + 1), json, error));
    EXPECT_NE(error.find("deeper"), std::string::npos);
    // A hundred thousand levels must fail cleanly, not exhaust the stack.
    std::vector<int> fallback = {5};
    EXPECT_EQ(ZorvJsonConvert::DeserializeObject<std::vector<int>>(nested(100000), fallback), fallback);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(ZorvJsonConvert, OversizedTextIsRefusedBeforeParsing) {
    LogRecorder log;
    // With its brackets the text is two bytes over the limit. Blanks are valid JSON, so if it were
    // parsed the answer would be an empty list; getting {3} shows it was refused.
    std::string text = "[" + std::string(Zorv::JsonCodec::MAX_INPUT_BYTES, ' ') + "]";
    EXPECT_EQ(ZorvJsonConvert::DeserializeObject<std::vector<int>>(text, {3}), std::vector<int>{3});
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("limit"), std::string::npos);
}

TEST(ZorvJsonConvert, AFailedSerialisationAnswersTheDefaultAndLeavesTheLastGoodTextUntouched) {
    LogRecorder log;
    auto loop = std::make_shared<Node>();
    // The node now owns itself, so writing it would never end, and its reference count cannot
    // reach zero until the link is reset below.
    loop->next = loop;
    EXPECT_EQ(ZorvJsonConvert::SerializeObject(*loop, "default"), "default");
    EXPECT_EQ(log.Errors().size(), 1u);

    std::string stored = R"({"depth":1,"next":null})";
    // The target text is assigned only on success, so a caller may pass its last good text and
    // still have it after a failure.
    EXPECT_FALSE(ZorvJsonConvert::TrySerializeObject(*loop, Formatting::None, {}, stored));
    EXPECT_EQ(stored, R"({"depth":1,"next":null})");
    loop->next.reset();  // break the cycle so the node is freed
}

TEST(ZorvJsonConvert, ListsAndMapsReadAtTheRoot) {
    EXPECT_EQ(ZorvJsonConvert::DeserializeObject<std::vector<std::string>>(R"(["a","b"])", {}),
              (std::vector<std::string>{"a", "b"}));
    auto gifts = ZorvJsonConvert::DeserializeObject<std::vector<Gift>>(R"([{"type":0,"Id":null,"quantity":1}])", {});
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_FALSE(gifts[0].Id.has_value());
    auto map = ZorvJsonConvert::DeserializeObject<std::map<std::string, double>>(R"({"x":1,"y":2.5})", {});
    EXPECT_EQ(map.at("y"), 2.5);
}
