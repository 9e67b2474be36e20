// The tourney records: whether a tourney is live at the edges of its window, the request's operation list for
// analytics and its JSON without the absent operations, a reply read back, and the local store's lookups.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "DravikAPI/API/Model/LocalTourneyData.h"
#include "DravikAPI/API/Model/TourneyRequest.h"
#include "DravikAPI/API/Model/TourneyResponse.h"
#include "ZorvLib/Core/ZorvIdentifiers.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "foundation/HostedTest.h"
#include "support/ParamNames.h"

namespace backend_test {
namespace {

using namespace Zorv::Dravik::API;
using Zorv::DateTime;

// Start and end are offsets in seconds from the test's reading of the clock, negative for the
// past, so no case depends on a calendar date. PrintTo makes a failing case show its name instead
// of a dump of its bytes.
struct LiveCase {
    std::string name;
    double startSecondsFromNow;
    double endSecondsFromNow;
    bool live;
    friend void PrintTo(const LiveCase& c, std::ostream* os) { *os << c.name; }
};

class TourneyRecordsTest : public foundation_test::HostedTest {};

// Needs the hosted fixture for its clock: two cases put an edge exactly on the present moment,
// which works only while time stands still between the test's own reading and the one inside
// IsLive.
class TourneyLiveTest : public foundation_test::HostedTest, public ::testing::WithParamInterface<LiveCase> {};

TEST_P(TourneyLiveTest, IsLiveOnlyStrictlyInsideItsWindow) {
    const DateTime now = ZorvUnbiasedTime::UtcNow();
    auto info = std::make_shared<TourneyServerObject>();
    // The offsets may be fractions: -0.001 puts the start one millisecond back, so dates rounded
    // to whole seconds would make that case equal to StartsNow and fail it.
    info->StartDate = now.AddSeconds(GetParam().startSecondsFromNow);
    info->EndDate = now.AddSeconds(GetParam().endSecondsFromNow);
    EXPECT_EQ(Tourney(info).IsLive(), GetParam().live);
}

// Both edges are exclusive. StartsNow and EndsNow put an edge on the current instant and expect
// false, while their neighbours one millisecond inside the window expect true. Turning either
// comparison in IsLive into an inclusive one breaks exactly one of these cases.
INSTANTIATE_TEST_SUITE_P(Windows, TourneyLiveTest,
                         ::testing::Values(LiveCase{"Running", -3600, 3600, true},
                                           LiveCase{"StartsNow", 0, 3600, false},
                                           LiveCase{"StartedAMillisecondAgo", -0.001, 3600, true},
                                           LiveCase{"EndsNow", -3600, 0, false},
                                           LiveCase{"EndsInAMillisecond", -3600, 0.001, true},
                                           LiveCase{"NotYetStarted", 60, 3600, false},
                                           LiveCase{"Over", -7200, -3600, false}),
                         testsupport::CaseName());

TEST_F(TourneyRecordsTest, ATourneyWithoutItsDatesIsNotLiveAndSaysSo) {
    EXPECT_FALSE(Tourney().IsLive());
    EXPECT_EQ(Count(engine::LogLevel::Error, "no tourney dates"), 1);
}

// The build step adds operations to a request that holds only a game id. The text is compared
// whole, so the ", " after the last name is part of the expected format, and a request without
// operations gives an empty string.
struct AnalyticsCase {
    std::string name;
    std::function<void(TourneyRequest&)> build;
    std::string text;
    friend void PrintTo(const AnalyticsCase& c, std::ostream* os) { *os << c.name; }
};

class TourneyAnalyticsTest : public ::testing::TestWithParam<AnalyticsCase> {};

TEST_P(TourneyAnalyticsTest, NamesThePresentOperationsInMemberOrder) {
    TourneyRequest request("game-1");
    GetParam().build(request);
    EXPECT_EQ(request.ToAnalyticsString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, TourneyAnalyticsTest,
    ::testing::Values(
        AnalyticsCase{"None", [](TourneyRequest&) {}, ""},
        AnalyticsCase{"LeagueAndInfo",
                      [](TourneyRequest& r) {
                          // Added in the reverse of the expected order on purpose: the info goes
                          // in first, yet OpGetLeagueLb is named first, because the text follows
                          // the request's members and not the calls.
                          r.AddTourneyInfo(std::make_shared<TourneyInfo>(true))
                              .AddGetLeagueLeaderboard(std::make_shared<LeagueLeaderboard>("t", "l"));
                      },
                      "OpGetLeagueLb, OpGetTourneyInfo, "},
        AnalyticsCase{"GetLeagueIsTheSignupLookup",
                      [](TourneyRequest& r) { r.AddGetLeague(std::make_shared<TourneyAndPlayer>("t", "p")); },
                      "OpGetTourneySignup, "},
        AnalyticsCase{"Every",
                      [](TourneyRequest& r) {
                          // Each adder returns the request, which allows the chain. The method
                          // names do not always match the operation they fill:
                          // AddTourneySignupDetails sets OpSaveTourneySignup, while AddGetLeague
                          // sets the lookup OpGetTourneySignup.
                          r.AddGetLeagueLeaderboard(std::make_shared<LeagueLeaderboard>("t", "l"))
                              .AddCountryLeaderboard(std::make_shared<CountryLeaderboard>("t", "DE"))
                              .AddToruneyLeaderboard(std::make_shared<Leaderboard>("t"))
                              .AddPremiumLeaderboard(std::make_shared<Leaderboard>("t"))
                              .AddTourneyInfo(std::make_shared<TourneyInfo>(true))
                              .AddTourneyScore(std::make_shared<TourneyInstanceForScore>())
                              .AddTourneySignupDetails(std::make_shared<TourneySignUpDetials>())
                              .AddGetLeague(std::make_shared<TourneyAndPlayer>())
                              .AddGetTourneyScore(std::make_shared<TourneyAndPlayer>());
                      },
                      "OpGetLeagueLb, OpGetCountryLb, OpGetTourneyLb, OpGetPremiumLb, OpGetTourneyInfo, "
                      "OpSaveTourneyScore, OpSaveTourneySignup, OpGetTourneySignup, OpGetTourneyScore, "}),
    testsupport::CaseName());

TEST(TourneyRequestJson, LeavesTheAbsentOperationsOutAndTheFullConstructorLeavesTheLookupsNull) {
    // Operations are passed by position, with null for an absent one. The Leaderboard in third
    // place must land in OpGetTourneyLb and not in OpGetPremiumLb, which takes the same type, so
    // the compiler would not notice a swap. OpGetTourneySignup and OpGetTourneyScore have no
    // argument here and stay null.
    TourneyRequest request("game-1", std::make_shared<LeagueLeaderboard>("t1", "l7"), nullptr,
                           std::make_shared<Leaderboard>("t1"), nullptr, std::make_shared<TourneyInfo>(true), nullptr,
                           nullptr);
    const nlohmann::json json = nlohmann::json::parse(request.ToJson());
    // Comparing parsed values ignores key order and spacing but not extra keys: an absent
    // operation written out as null would fail here.
    EXPECT_EQ(json, nlohmann::json::parse(R"({"GameId": "game-1", "OpGetLeagueLb": {"TourneyId": "t1", "LeagueId": "l7"},
                                              "OpGetTourneyLb": {"TourneyId": "t1"},
                                              "OpGetTourneyInfo": {"get": true}})"));
    EXPECT_EQ(request.ToAnalyticsString(), "OpGetLeagueLb, OpGetTourneyLb, OpGetTourneyInfo, ");
}

TEST(TourneyScoreFormat, AddingAKeyTwiceKeepsTheSecondValueOnce) {
    ScoreFormat score;
    // The second "level" has to overwrite the first, giving 5; a plain map insert would keep the
    // 3. The calls are chained on one object, so all three act on the same score.
    score.AddScore("level", 3).AddScore("level", 5).AddScore("bonus", 1);
    EXPECT_EQ(score.Stars, (std::map<std::string, int32_t>{{"bonus", 1}, {"level", 5}}));
}

TEST_F(TourneyRecordsTest, ScoresAndSignupsCarryThePlatformOnlyWhileTheIdentifiersRun) {
    // Has to be built before the Instance() call below, which brings the identifiers up. The
    // platform is taken when a record is constructed, so this one stays without it, while the
    // score record built afterwards carries it.
    TourneySignUpDetials before("t", "p", "DE", std::make_shared<CustomSkill>(40));
    EXPECT_FALSE(before.Platform.has_value());
    Zorv::ZorvIdentifiers::Instance();
    TourneyInstanceForScore after("t", "l", "p", true, "DE", std::make_shared<PlayerData>(3, "Kim"),
                                  std::make_shared<ScoreFormat>());
    EXPECT_EQ(after.Platform, Zorv::ZorvIdentifiers::Instance()->Platform());
    EXPECT_TRUE(after.IsPremium);
    EXPECT_EQ(after.PlayerData->Name, "Kim");
}

TEST_F(TourneyRecordsTest, AReplyIsReadBackWithItsDatesPrizesAndRows) {
    TourneyResponse reply;
    // The "unknown" key is there to show that a field the model does not have is skipped without
    // spoiling the rest of the reply.
    reply.FromJson(R"({"Status": 0, "activeTourneyInfo": [{"TourneyId": "t9",
        "StartDate": "2024-03-10T10:00:00Z", "EndDate": "2024-03-17T10:00:00Z",
        "TournamentData": {"Reward": {"League": [{"Rank": 1, "RankRange": [1, 3], "PowerUp": 2, "Coin": 50}]}}}],
        "lbLeague": [{"PlayerId": "p1", "Score": 12, "CustomScore": {"Stars": {"level": 12}},
                      "PlayerData": {"AvtaarId": 4, "Name": "Ann"}}],
        "mySignup": {"TourneyId": "t9", "LeagueId": "l2", "Skill": 7, "CustomSkill": {"MaxLevel": 88}},
        "unknown": 1})");
    EXPECT_EQ(reply.Status, 0);
    // Stops the test before front() is called on a missing or empty list.
    ASSERT_TRUE(reply.activeTourneyInfo && reply.activeTourneyInfo->size() == 1);
    const TourneyServerObject& info = reply.activeTourneyInfo->front();
    const auto& prize = info.TournamentData->Reward->League->front();
    EXPECT_EQ(prize.RankRange, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(prize.Coin, 50);
    // Tourney takes a shared pointer, so the row is copied into one. The result rests on the dates
    // having been parsed: the window runs from 10:00 on 10 March to 10:00 on 17 March 2024, and
    // the clock is two hours into it.
    EXPECT_TRUE(Tourney(std::make_shared<TourneyServerObject>(info)).IsLive()) << "the test clock stands at 12:00";
    EXPECT_EQ(reply.lbLeague->front().CustomScore->Stars.at("level"), 12);
    EXPECT_EQ(reply.mySignup->CustomSkill->MaxLevel, 88);
    // Lists and single records show absence differently: a leaderboard missing from the reply is
    // an empty optional, a missing record is a null pointer.
    EXPECT_FALSE(reply.lbTourney.has_value());
    EXPECT_EQ(reply.savedScore, nullptr);
}

TEST(LocalTourneyStore, FindsTheOngoingAndPreviousTourneysOnlyWhenTheirIdsAreKept) {
    LocalTourneyData data;
    EXPECT_EQ(data.GetOnGoingTourney(), nullptr);
    data.Tournies["t1"].TotalStar = 5;
    data.Tournies["t2"].TotalStar = 9;
    // The store keeps ids, not tourneys, and looks them up in Tournies. "t2" has an entry and
    // gives its 9 stars; "gone" has none and must give null, not a blank tourney. Callers
    // therefore have to check the pointer even when an id is set.
    data.OnGoingTourneyId = "t2";
    data.PreviousTourneyId = "gone";
    ASSERT_NE(data.GetOnGoingTourney(), nullptr);
    EXPECT_EQ(data.GetOnGoingTourney()->TotalStar, 9);
    EXPECT_EQ(data.GetPreviousTourney(), nullptr);
    EXPECT_EQ(data.GetTourneyFromId("t1")->TotalStar, 5);
    EXPECT_EQ(&data.UpdateSavedScore(std::make_shared<LeaderboardTuple>()), &data);

    // A reference to the entry inside the store, not a copy, so the boards cached through it are
    // part of what is serialized below.
    Tourney& t = data.Tournies["t1"];
    t.LeagueLeaderboard.resize(2);
    t.GlobalLeaderboard.resize(1);
    t.CacheLeaderboards();
    EXPECT_EQ(t.CachedLeagueLeaderboard.size(), 2u);
    EXPECT_EQ(t.CachedGlobalLeaderboard.size(), 1u);

    // The cached boards must survive the stored JSON along with the ids. If reading back yielded
    // an empty store, at("t1") would throw and fail the test.
    const std::string text = Zorv::ZorvJsonConvert::SerializeObject(data, "");
    const auto back = Zorv::ZorvJsonConvert::DeserializeObject<LocalTourneyData>(text, {});
    EXPECT_EQ(back.Tournies.at("t1").CachedLeagueLeaderboard.size(), 2u);
    EXPECT_EQ(back.OnGoingTourneyId, "t2");
}

}  // namespace
}  // namespace backend_test
