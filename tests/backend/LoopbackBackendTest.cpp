// The loopback backend the backend tests stand on, spoken to through the game's own transport: scores kept at
// their best and handed back with social maps and user data, cross-game user data, friend links, and the answers
// a plausible backend gives to a request it cannot serve.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "engine/core/GameObject.h"

namespace backend_test {
namespace {

using nlohmann::json;

// Sends requests to the loopback backend through the game's transport and checks both the replies
// and what the backend recorded. Post serves the usual case of one request at a time: it sends,
// waits until the reply is in and parses it. Tests that need failures or several requests at once
// use the caller directly and read its outcomes, one string per finished call.
class LoopbackBackendTest : public BackendFixture {
protected:
    LoopbackBackendTest() {
        Zorv::Dravik::API::DravikAPI::Instance()->Initialize();
        caller = engine::GameObject::Create("caller")->AddComponent<ApiCaller>();
    }
    /// Posts `body` to `path` and answers the reply read as JSON (null for a failure).
    json Post(const std::string& path, const json& body) {
        // Earlier outcomes have to go, since the check below accepts exactly one, the one from
        // this call.
        caller->outcomes.clear();
        caller->Call(backend().BaseUrl() + path, body.dump());
        Settle();
        // The rfind from position 0 is a starts-with test, and substr(3) below cuts off the same
        // three characters, "ok ".
        if (caller->outcomes.size() != 1 || caller->outcomes[0].rfind("ok ", 0) != 0) return nullptr;
        // With exceptions turned off, a reply that is no JSON gives a discarded value instead of
        // throwing. The is_object checks in the tests catch that as well as the null of a failure.
        return json::parse(caller->outcomes[0].substr(3), nullptr, false);
    }
    engine::Ref<ApiCaller> caller;
};

TEST_F(LoopbackBackendTest, KeepsTheBestScoresWithTheirOwnersAndHandsThemBack) {
    json saved = Post("SaveScoreAPI/", {{"GameId", GAME_ID},
                                        {"UserId", "u-1"},
                                        {"SocialMaps", {{{"SocialId", "Facebook.11"}, {"Name", "Kim"}}}},
                                        {"Scores", {{{"LevelId", 3}, {"ScoreValue", 900}}}},
                                        {"MyData", {{"GameId", GAME_ID}, {"UserId", "u-1"}, {"MaxLevel", 4}}}});
    ASSERT_TRUE(saved.is_object());
    EXPECT_TRUE(saved["MyDataSaved"]);
    // The map was sent without a UserId; the backend fills in that of the sender.
    EXPECT_EQ(saved["SocialMaps"][0]["UserId"], "u-1");
    // Lower than the 900 already stored for the same player and level, so it must leave no trace
    // in what is loaded later.
    Post("SaveScoreAPI/", {{"GameId", GAME_ID}, {"UserId", "u-1"}, {"Scores", {{{"LevelId", 3}, {"ScoreValue", 500}}}}});
    Post("SaveScoreAPI/", {{"GameId", GAME_ID}, {"UserId", "u-2"}, {"Scores", {{{"LevelId", 1}, {"ScoreValue", 70}}}}});

    json loaded = Post("LoadScoreAPI/", {{"GameId", GAME_ID},
                                         {"UserId", "u-1"},
                                         {"SocialIds", {"Facebook.11", "Facebook.99"}},
                                         {"FriendUserIds", {"u-2"}}});
    ASSERT_TRUE(loaded.is_object());
    EXPECT_EQ(loaded["MyUserData"]["MaxLevel"], 4);
    // Two social ids were asked for and only Facebook.11 is known. The unknown one is left out
    // rather than answered with an empty entry.
    ASSERT_EQ(loaded["SocialMaps"].size(), 1u);
    EXPECT_EQ(loaded["SocialMaps"][0]["Name"], "Kim");
    // Stays 0 if the record is missing, so the check fails for a lost score as well as for a
    // replaced one. The search makes no assumption about the order of the scores.
    int best = 0;
    for (const json& score : loaded["Scores"]) {
        if (score["UserId"] == "u-1" && score["LevelId"] == 3) best = score["ScoreValue"];
    }
    EXPECT_EQ(best, 900) << "a lower score never replaces the best";
    bool friendScore = false;
    // The score of u-2 is expected because the request names that player in FriendUserIds.
    for (const json& score : loaded["Scores"]) friendScore |= score["UserId"] == "u-2";
    EXPECT_TRUE(friendScore);
}

TEST_F(LoopbackBackendTest, HandsOverTheUserDataOfTheSamePlayerInAnotherGame) {
    // Puts the other game's records straight into the backend. The lookup goes in two steps:
    // Facebook.11 leads to the user o-7, and o-7 leads to the data with MaxLevel 120.
    backend().WithGame("other-game", [](testsupport::LoopbackBackend::Game& game) {
        game.socialMaps["Facebook.11"] = {{"SocialId", "Facebook.11"}, {"UserId", "o-7"}};
        game.userData["o-7"] = {{"GameId", "other-game"}, {"UserId", "o-7"}, {"MaxLevel", 120}};
    });
    // Carries no UserId, so the pair of social id and game alone has to find the data.
    json loaded = Post("LoadScoreAPI/", {{"GameId", GAME_ID},
                                         {"CrossPromoIds", {{{"SocialId", "Facebook.11"}, {"GameId", "other-game"}}}}});
    ASSERT_TRUE(loaded.is_object());
    ASSERT_EQ(loaded["CrossUserData"].size(), 1u);
    EXPECT_EQ(loaded["CrossUserData"][0]["MaxLevel"], 120);
}

TEST_F(LoopbackBackendTest, KeepsFriendLinksBothWaysAndRefusesAHalfLink) {
    json link = {{"GameId", GAME_ID}, {"UserId", "u-1"}, {"FriendId", "u-2"}, {"IsReferral", true}};
    json saved = Post("LinkFriendsAPI/save", link);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["Status"], 0);
    EXPECT_EQ(saved["linkFriend"]["FriendId"], "u-2");
    Post("LinkFriendsAPI/save", link);
    // Asks as u-2, who appears in the saved link only as FriendId, so the link has to be found
    // from its other end too.
    json got = Post("LinkFriendsAPI/get", {{"GameId", GAME_ID}, {"UserId", "u-2"}});
    ASSERT_TRUE(got.is_object());
    EXPECT_EQ(got["linkFriends"].size(), 1u) << "the same pair saved twice is one link";

    json half = Post("LinkFriendsAPI/save", {{"GameId", GAME_ID}, {"UserId", "u-1"}});
    // Post gives null for a failed call, so an object here means that the refusal travels inside a
    // successful reply, as Status 2 with a message.
    ASSERT_TRUE(half.is_object());
    EXPECT_EQ(half["Status"], 2);
    EXPECT_FALSE(half["ErrorMessage"].get<std::string>().empty());
}

TEST_F(LoopbackBackendTest, AnswersWhatItCannotServeAsABackendWould) {
    // Uses the caller directly, because Post would turn each of these failures into the same null
    // and lose the HTTP status.
    caller->Call(backend().BaseUrl() + "NoSuchAPI/", json{{"GameId", GAME_ID}}.dump());
    caller->Call(backend().BaseUrl() + "TourneyAPI/", "not json");
    caller->Call(backend().BaseUrl() + "TourneyAPI/", json{{"GameId", "someone-else"}}.dump());
    Settle();
    // Three requests in flight at once are answered in any order.
    std::vector<std::string> outcomes = caller->outcomes;
    // Sorting makes the comparison independent of arrival order. It also drops the link between
    // request and status, which is why the garbled request is looked up by its body below.
    std::sort(outcomes.begin(), outcomes.end());
    EXPECT_EQ(outcomes, (std::vector<std::string>{"failed HTTP 400", "failed HTTP 403", "failed HTTP 404"}));
    const auto requests = backend().Requests();
    ASSERT_EQ(requests.size(), 3u);
    auto garbled = std::find_if(requests.begin(), requests.end(), [](const auto& r) { return r.body == "not json"; });
    ASSERT_NE(garbled, requests.end());
    // The record keeps the raw body and holds null as its parsed form.
    EXPECT_TRUE(garbled->json.is_null());
    EXPECT_EQ(garbled->status, 400);
    // The game id is known even though the body could not be read, since it comes from the token
    // sent along.
    EXPECT_EQ(garbled->token["GameId"], GAME_ID);
}

}  // namespace
}  // namespace backend_test
