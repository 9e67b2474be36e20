// The platform game-service facade over the sandbox service: the silent sign-in and the prompt after it, failures
// that are only logged, the achievement list as loaded at sign-in, unlocks, the id mapping and the friends cache.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AccountsFixture.h"
#include "ZorvSocial/Core/ZorvGameServiceManager.h"
#include "ZorvSocial/Core/ZorvGameServicesIdWrapper.h"
#include "platform/gameservice/DesktopGameService.h"
#include "support/ParamNames.h"

namespace accounts_test {
namespace {

using ::testing::ElementsAre;
using Zorv::ZorvGameServiceManager;

// Exercises the game-service facade over a sandbox service that records its calls in a trace. The
// fixture sets a player, a small id table and counters for the connect and disconnect events; a
// test then connects, steps time and compares the facade's answers with the trace and the log.
// Much of what the facade returns is a copy taken at sign-in, such as the player and the
// achievement list, while its connected state follows the service. The id table and the events are
// static, so the destructor resets them.
class GameServiceFacadeTest : public AccountsFixture {
protected:
    GameServiceFacadeTest() {
        platform::GameServicePlayer player;
        player.id = "g-42";
        player.userName = "Kim";
        player.idToken = "id-token-secret-9";
        player.avatarUrl = "";
        games->player = player;
        Zorv::ZorvGameServicesIdWrapper ids;
        // The second text of an entry is the one these tests expect to reach the service: USA goes
        // out as ach_usa and LevelScore as lb_level.
        ids.AchievementIds = {{"USA", "ach_usa", "ios_usa"}, {"India", "ach_india", ""}};
        ids.LeaderboardIds = {{"LevelScore", "lb_level", ""}};
        Zorv::ZorvGameServicesIdWrapper::UseForTests(ids);
        ZorvGameServiceManager::OnPlayerConnected.Add(&connects, [this] { ++connects; });
        ZorvGameServiceManager::OnPlayerDisconnected.Add(&disconnects, [this] { ++disconnects; });
    }
    ~GameServiceFacadeTest() override {
        ZorvGameServiceManager::OnPlayerConnected.Remove(&connects);
        ZorvGameServiceManager::OnPlayerDisconnected.Remove(&disconnects);
        Zorv::ZorvGameServicesIdWrapper::ResetForTests();
    }
    static ZorvGameServiceManager& Facade() { return *ZorvGameServiceManager::Instance(); }
    // The sign-in answers over later frames, so time is stepped before anything is read.
    void Connect() {
        Facade().Connect();
        StepSeconds(0.2);
    }

    int connects = 0;
    int disconnects = 0;
};

// One row gives the state of the service, then the expected result and the exact order of the
// authentication calls.
struct SignInCase {
    const char* name;
    bool remembered;
    bool hasAccount;
    bool connected;
    bool silent;
    std::vector<std::string> attempts;
};

class GameServiceSignInTest : public GameServiceFacadeTest, public ::testing::WithParamInterface<SignInCase> {};

TEST_P(GameServiceSignInTest, ASignInTriesWithoutThePromptFirst) {
    const SignInCase& c = GetParam();
    games->remembered = c.remembered;
    if (!c.hasAccount) games->player.reset();
    Connect();
    std::vector<std::string> attempts;
    for (const std::string& call : games->trace) {
        // A rfind limited to position 0 is a starts-with test. It keeps the authentication calls
        // and drops whatever else the sign-in put in the trace.
        if (call.rfind("authenticate", 0) == 0) attempts.push_back(call);
    }
    EXPECT_EQ(attempts, c.attempts);
    EXPECT_EQ(Facade().IsConnected(), c.connected);
    EXPECT_EQ(connects, c.connected ? 1 : 0);
    // The silent flag describes a successful sign-in only. A new player is connected through the
    // prompt, so the flag is false although a silent attempt was made first.
    EXPECT_EQ(Facade().IsSilentLogin(), c.connected && c.silent);
    EXPECT_EQ(Facade().PlayerId(), c.connected ? "g-42" : "");
    // For a new player the silent attempt fails too, yet nothing is logged as a failure. With no
    // account both attempts fail and one line is logged.
    EXPECT_EQ(Count("Authenticate Failed Canceled"), c.connected ? 0 : 1);
    EXPECT_EQ(Count("id-token-secret-9"), 0) << "the id token is never logged";
    // Guards the two back() calls below, which are undefined on an empty list.
    ASSERT_FALSE(games->configs.empty());
    EXPECT_TRUE(games->configs.back().requestIdToken);
    EXPECT_TRUE(games->configs.back().requestEmail);
    EXPECT_EQ(Facade().PlayerEmail(), "") << "asked for, never read";
}

INSTANTIATE_TEST_SUITE_P(
    Accounts, GameServiceSignInTest,
    ::testing::Values(
        SignInCase{"remembered player", true, true, true, true, {"authenticate silent"}},
        SignInCase{"new player", false, true, true, false, {"authenticate silent", "authenticate prompt"}},
        SignInCase{"no account", false, false, false, false, {"authenticate silent", "authenticate prompt"}}),
    testsupport::CaseName());

TEST_F(GameServiceFacadeTest, EveryConnectInitialisesThePlatformAgain) {
    Connect();
    Connect();
    // One configuration is recorded per Connect, even though the second call finds the player
    // already connected.
    EXPECT_EQ(games->configs.size(), 2u);
}

TEST_F(GameServiceFacadeTest, ProgressComesFromTheListLoadedAtSignInNotFromUnlocks) {
    games->achievements = {{"ach_usa", 40.0}};
    // Before the sign-in the sandbox already holds 40, but the facade reports 0 because it does
    // not ask the service on demand.
    EXPECT_EQ(Facade().GetAchievementProgress("USA"), 0.0f) << "nothing loaded yet";
    Facade().UnlockAchievement("USA");
    StepSeconds(0.1);
    EXPECT_THAT(games->trace, ::testing::Not(::testing::Contains("report ach_usa 100"))) << "not connected";

    Connect();
    EXPECT_EQ(Facade().GetAchievementProgress("USA"), 40.0f);
    // India has an id but no entry in the loaded list, and Unknown has no id at all. Both read as
    // 0, so a caller cannot tell them from an achievement without progress.
    EXPECT_EQ(Facade().GetAchievementProgress("India"), 0.0f);
    EXPECT_EQ(Facade().GetAchievementProgress("Unknown"), 0.0f);
    bool unlocked = false;
    Facade().UnlockAchievement("USA", [&] { unlocked = true; });
    StepSeconds(0.1);
    EXPECT_TRUE(unlocked);
    // The service now holds 100 while the facade still answers 40 from the list it loaded at
    // sign-in.
    EXPECT_EQ(games->achievements["ach_usa"], 100.0);
    EXPECT_EQ(Facade().GetAchievementProgress("USA"), 40.0f) << "an unlock does not update the loaded list";

    games->reportsFail = true;
    bool calledBack = false;
    // The caller learns of a refusal only by the callback staying away, so code that waits for it
    // must not depend on it coming.
    Facade().UnlockAchievement("India", [&] { calledBack = true; });
    StepSeconds(0.1);
    EXPECT_FALSE(calledBack) << "a refused unlock calls nothing back";
}

TEST_F(GameServiceFacadeTest, ASignOutForgetsThePlayerAndIsAnnounced) {
    Connect();
    Facade().SignOut();
    EXPECT_EQ(disconnects, 1);
    EXPECT_FALSE(Facade().IsConnected());
    // The id and the token are cleared along with the connection, unlike after a lapsed
    // authentication, where the player's data stays.
    EXPECT_EQ(Facade().PlayerId(), "");
    EXPECT_EQ(Facade().PlayerIdToken(), "");
}

TEST_F(GameServiceFacadeTest, ALapsedAuthenticationKeepsThePlayersIdButIsNotConnected) {
    Connect();
    games->LapseAuthentication();
    // The connected state follows the service and drops at once, while the id and name are held by
    // the facade. A filled PlayerId is therefore no proof of a connection.
    EXPECT_FALSE(Facade().IsConnected());
    EXPECT_EQ(Facade().PlayerId(), "g-42");
    EXPECT_EQ(Facade().PlayerName(), "Kim");
    EXPECT_TRUE(Facade().IsPlayerAssigned("g-42"));
}

TEST_F(GameServiceFacadeTest, TheFriendsCacheReplacesTheListOnlyWhenThereIsOne) {
    int loaded = 0;
    ZorvGameServiceManager::ActionFriendsListLoaded.Add(&loaded, [&] { ++loaded; });
    Facade().FriendsLoadedFromCache(std::vector<std::string>{"g-1", "g-2"});
    // A missing cache is passed as nullopt and leaves g-1 and g-2 in place.
    Facade().FriendsLoadedFromCache(std::nullopt);
    Facade().LoadFriends();
    // The handler captures a local variable by reference, so it has to leave the static event
    // before the test returns.
    ZorvGameServiceManager::ActionFriendsListLoaded.Remove(&loaded);
    EXPECT_EQ(loaded, 2);
    EXPECT_THAT(Facade().FriendsList(), ElementsAre("g-1", "g-2"));
    EXPECT_EQ(Count("No Loading friend function available"), 1);
}

TEST_F(GameServiceFacadeTest, UnknownIdsMapToEmptyTextAndAMissingAssetMapsEverything) {
    Facade().ShowLeaderBoardUI("Nope");
    Facade().ShowLeaderBoardUI("LevelScore");
    Facade().ShowLeaderBoardsUI();
    // An unknown name is not stopped in the facade: the service is called with an empty id, which
    // shows as the trailing space in the first entry. The star is how the trace marks the call for
    // all boards.
    EXPECT_THAT(games->trace, ElementsAre("show leaderboard ", "show leaderboard lb_level", "show leaderboard *"));
    // An empty table answers with empty text too, even for a name the fixture's table knew.
    Zorv::ZorvGameServicesIdWrapper::UseForTests({});
    EXPECT_EQ(Zorv::ZorvGameServicesIdWrapper::Instance().GetAchievementId("USA"), "");
}

TEST_F(GameServiceFacadeTest, TheShippedIdAssetNamesEveryAchievementAndTheLeaderboard) {
    // Drops the fixture's small table, so that Instance() below gives the shipped one.
    Zorv::ZorvGameServicesIdWrapper::ResetForTests();
    const auto& ids = Zorv::ZorvGameServicesIdWrapper::Instance();
    for (const char* id : {"USA", "India", "Paris", "Brazil", "London", "Mexico", "China", "Egypt", "Chile", "Rich",
                           "Richer", "Richest", "Facebook"}) {
        // The failing name is added to the message, as the loop would otherwise not show which
        // entry is missing.
        EXPECT_FALSE(ids.GetAchievementId(id).empty()) << id;
    }
    EXPECT_FALSE(ids.GetLeaderboardId("LevelScore").empty());
}

TEST_F(GameServiceFacadeTest, OnTheDesktopASignInFailsWithAReasonAndNothingIsAnnounced) {
    // Without a current service the desktop one answers, which is why its UNAVAILABLE text is
    // expected in the log. It has to be cleared before Connect.
    platform::GameService::SetCurrent(nullptr);
    Connect();
    EXPECT_FALSE(Facade().IsConnected());
    EXPECT_EQ(connects, 0);
    EXPECT_EQ(Count(platform::DesktopGameService::UNAVAILABLE), 1);
    EXPECT_EQ(Count("Authenticate Failed NotAuthenticated"), 1) << "said, though not as an error";
    // The failure is logged below error level, so a desktop run does not count as faulty for
    // lacking the service.
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace accounts_test
