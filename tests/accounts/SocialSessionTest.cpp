// The social-network session: logins through the sandbox network, the profile and friends requests the graph sees,
// the completion that waits for the internet, the friend table across logins and accounts, and photo addresses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AccountsFixture.h"
#include "Scripts/HelperClass/SPFacebook.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "ZorvLib/Core/ZorvPlayerPrefs.h"
#include "ZorvLib/Lib/Singletons/ZorvLoginReporter.h"
#include "engine/storage/ObscuredPrefs.h"
#include "platform/social/DesktopSocial.h"
#include "support/ParamNames.h"

namespace accounts_test {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Runs logins against a scripted social network and checks what the session announces, requests
// and keeps. The fixture counts login and logout announcements, and LogIn presses the button and
// then lets two seconds of frames pass, so the SDK's answer and the web replies are in before a
// test looks. Tests set the outcome beforehand through the account, cancel or error queued on
// `social`, the connection switch and the scripted replies, then read the counters, the call
// trace, the requests and the log.
class SocialSessionTest : public AccountsFixture {
protected:
    SocialSessionTest() {
        // The hubs are static and the handlers capture this fixture, so both must come off again
        // in the destructor. The address of each counter serves as the key that Remove finds them
        // by.
        FacebookManager::OnLogin.Add(&logins, [this] { ++logins; });
        FacebookManager::OnLogout.Add(&logouts, [this] { ++logouts; });
    }
    ~SocialSessionTest() override {
        FacebookManager::OnLogin.Remove(&logins);
        FacebookManager::OnLogout.Remove(&logouts);
    }

    static FacebookManager& Session() { return *FacebookManager::Instance(); }
    static SPFacebook& Sdk() { return *SPFacebook::Instance(); }

    /// A button press: Login, then frames until the post-login sequence is through.
    void LogIn() {
        Session().Login();
        // Login returns before the work is done; initialisation, SDK answer and graph replies need
        // the frames that run here.
        StepSeconds(2.0);
    }

    int logins = 0;
    int logouts = 0;
};

TEST_F(SocialSessionTest, ALoginAsksTheGraphForTheProfileAndFriendsAndIsAnnouncedOnce) {
    LogIn();
    // The press comes before the SDK is up: the login waits behind the initialisation.
    EXPECT_THAT(social->trace, ElementsAre("init en_US", "login user_friends,email", "tracking on", "activate"));
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(FacebookManager::needToShowLastLevel);
    // Compared without order, so the two requests may go out either way round.
    EXPECT_THAT(Targets(), UnorderedElementsAre(ProfileTarget(), FriendsTarget()));
    for (const auto& request : Requests()) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.authorization, std::string("Bearer ") + PLAYER_TOKEN) << "the token travels in a header";
    }
    // An assertion rather than an expectation, because the following lines dereference the
    // optional.
    ASSERT_TRUE(Sdk().s_CurrentUser.has_value());
    EXPECT_EQ(Sdk().s_CurrentUser->Name, "Ada Lovelace");
    EXPECT_EQ(Sdk().s_CurrentUser->AgeRange, "21-1000");
    EXPECT_EQ(Session().GetMyFirstName(), "Ada");
    EXPECT_THAT(Sdk().friendsIds(), ElementsAre("2000000001", "2000000002"));
    EXPECT_TRUE(Session().HasGrantedFriendsPermissions());
    // The default is false, so a key that was never written fails here; the login itself must have
    // stored the flag.
    EXPECT_TRUE(engine::ObscuredPrefs::GetBool(FacebookManager::FB_ACHIEVMENT_REWARDED, false));
    EXPECT_EQ(Count("Facebook User Data loaded successfully"), 1);
    EXPECT_EQ(Count("Facebook Friends Data loaded successfully"), 1);
    EXPECT_TRUE(Zorv::ZorvPlayerPrefs::GetBool(std::string(ZorvLoginReporter::PP_KEY_LOGIN_PRE) + "Facebook", false))
        << "the first login is reported";
    EXPECT_TRUE(engine::ObscuredPrefs::GetBool(ZorvLoginReporter::REWARD_KEY, false)) << "with its reward";
    EXPECT_EQ(Count(PLAYER_TOKEN), 0) << "no log line carries the access token";
    EXPECT_EQ(Count("client-secret-7"), 0) << "nor the client token";
}

TEST_F(SocialSessionTest, ALoginCompletedWhileOfflineWaitsForTheInternetAndCompletesOnce) {
    SetOnline(false);
    LogIn();
    // The SDK login does not depend on the connection switch. The session is already valid here,
    // while the announcement and the graph requests are held back.
    EXPECT_TRUE(Session().IsValidLogin()) << "the SDK logged in";
    EXPECT_EQ(logins, 0);
    EXPECT_TRUE(Requests().empty());

    // A second press while still offline files the same single wait.
    Session().Login();
    StepSeconds(0.5);
    EXPECT_EQ(logins, 0);

    SetOnline(true);
    StepSeconds(2.0);
    EXPECT_EQ(logins, 1);
    EXPECT_THAT(Targets(), UnorderedElementsAre(ProfileTarget(), FriendsTarget()));
    // Going off and on again would set off a wait that had stayed registered after its completion.
    SetOnline(false);
    SetOnline(true);
    StepSeconds(0.5);
    EXPECT_EQ(logins, 1) << "the wait was used up";
}

TEST_F(SocialSessionTest, ALoginThatEndsWhileWaitingForTheInternetNeverCompletes) {
    SetOnline(false);
    LogIn();
    // The SDK login is valid although it was never announced, so this logout counts. It must also
    // cancel the pending completion, or the return of the connection would announce a login for a
    // player who has left.
    Session().Logout();
    EXPECT_EQ(logouts, 1);
    SetOnline(true);
    StepSeconds(1.0);
    EXPECT_EQ(logins, 0);
    EXPECT_TRUE(Requests().empty());
}

TEST_F(SocialSessionTest, ASecondLoginReloadsTheFriendsIntoTheSameTable) {
    LogIn();
    // One entry is new and one keeps its id under a new name, so the reload has to add and
    // overwrite. Skipping known ids would leave the old name in place.
    friends.push_back(Friend("2000000003", "Di"));
    friends[0]["name"] = "Bo Renamed";
    // Without this the targets of the first login would still be listed and the comparison below
    // would see four requests.
    ClearRequests();
    LogIn();
    EXPECT_EQ(logins, 2);
    // The trace covers both logins, so a single SDK login means the second press went straight to
    // completion.
    EXPECT_THAT(social->trace, ::testing::Contains("login user_friends,email").Times(1))
        << "a valid login completes without the SDK";
    EXPECT_THAT(Targets(), UnorderedElementsAre(ProfileTarget(), FriendsTarget()));
    EXPECT_THAT(Sdk().friendsIds(), ElementsAre("2000000001", "2000000002", "2000000003"));
    EXPECT_EQ(Sdk().GetFriendById("2000000001")->Name, "Bo Renamed");
}

TEST_F(SocialSessionTest, AnotherAccountNeverSeesTheFriendsOfTheLastOne) {
    LogIn();
    Session().Logout();
    EXPECT_THAT(Sdk().friendsIds(), ElementsAre("2000000001", "2000000002")) << "a logout keeps the tables";

    // This account lacks the friends permission, so no friends reply comes that could replace the
    // old table. The table can be empty at the end only because the change of account cleared it.
    social->QueueLogin(platform::SandboxSocial::Account{"1000000002", "EAAB-other-token", {"email"}});
    profile["id"] = "1000000002";
    profile["name"] = "Grace Hopper";
    LogIn();
    EXPECT_EQ(logins, 2);
    EXPECT_TRUE(Sdk().friendsIds().empty()) << "the friends of the first account are gone";
    ASSERT_TRUE(Sdk().s_CurrentUser.has_value());
    EXPECT_EQ(Sdk().s_CurrentUser->Name, "Grace Hopper");
}

TEST_F(SocialSessionTest, APlayerWhoDeclinedFriendsGetsTheProfileOnly) {
    social->QueueLogin(platform::SandboxSocial::Account{PLAYER_ID, PLAYER_TOKEN, {"email"}});
    LogIn();
    EXPECT_EQ(logins, 1);
    EXPECT_FALSE(Session().HasGrantedFriendsPermissions());
    // Only the email permission was queued; the public profile is listed with it all the same.
    EXPECT_THAT(Sdk().permissions, ElementsAre("public_profile", "email"));
    EXPECT_THAT(Targets(), ElementsAre(ProfileTarget()));
}

TEST_F(SocialSessionTest, AKeptLoginCompletesWithoutAButtonOnceTheSdkIsUp) {
    // The account has to be in place before the session is first touched on the next line, because
    // no Login call follows that could pick it up later.
    social->keptLogin = platform::SandboxSocial::Account{PLAYER_ID, PLAYER_TOKEN};
    FacebookManager::Instance();
    StepSeconds(2.0);
    EXPECT_EQ(logins, 1);
    EXPECT_THAT(social->trace, ::testing::Not(::testing::Contains("login user_friends,email")));
    EXPECT_THAT(Targets(), UnorderedElementsAre(ProfileTarget(), FriendsTarget()));
}

TEST_F(SocialSessionTest, LoggingInAgainWithTheFriendsPermissionGrantedOpensNoSdkLogin) {
    LogIn();
    // The permission is already granted, so this only repeats the completion: `logins` goes from 1
    // to 2 while the trace still holds one SDK login.
    Session().LoginWithFriendsPermission();
    StepSeconds(2.0);
    EXPECT_EQ(logins, 2);
    EXPECT_EQ(Count("FacebookManager.LoginWithFriendsPermission HasGrantedFriendsPermissions : True"), 1);
    EXPECT_EQ(std::count(social->trace.begin(), social->trace.end(), "login user_friends,email"), 1);
}

// `error` is both the text queued for the SDK and the expected end of the log line. It is empty
// for a cancel, which leaves just the fixed beginning of the line to match.
struct RefusalCase {
    const char* name;
    bool cancelled;
    const char* error;
};

class SocialRefusalTest : public SocialSessionTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SocialRefusalTest, ARefusedLoginChangesNothingAndTheNextOneTriesAgain) {
    if (GetParam().cancelled) {
        social->QueueCancel();
    } else {
        social->QueueError(GetParam().error);
    }
    LogIn();
    EXPECT_EQ(logins, 0);
    EXPECT_FALSE(Session().IsValidLogin());
    EXPECT_EQ(Session().UserId(), "");
    EXPECT_EQ(Session().TokenString(), "");
    EXPECT_EQ(Count("Failed to Facebook log in:" + std::string(GetParam().error)), 1);
    EXPECT_TRUE(Requests().empty());
    // The queued refusal was used up by the first press, so this one gets the sandbox's ordinary
    // account. It succeeds only if the refusal left no pending state behind.
    LogIn();
    EXPECT_EQ(logins, 1);
}

INSTANTIATE_TEST_SUITE_P(Refusals, SocialRefusalTest,
                         ::testing::Values(RefusalCase{"Cancelled", true, ""},
                                           RefusalCase{"SdkError", false, "network unreachable"}),
                         testsupport::CaseName());

TEST_F(SocialSessionTest, OnTheDesktopALoginFailsWithAReasonAndTheGamePlaysAsAGuest) {
    // With no network installed the desktop's own one answers, as the reason in the log line below
    // shows.
    platform::Social::SetCurrent(nullptr);
    LogIn();
    EXPECT_EQ(logins, 0);
    EXPECT_FALSE(Session().IsLoggedIn());
    EXPECT_EQ(Count(std::string("Failed to Facebook log in:") + platform::DesktopSocial::UNAVAILABLE), 1);
    EXPECT_TRUE(Requests().empty());
}

TEST_F(SocialSessionTest, AFailedOrMalformedProfileKeepsTheProfileLoadedBefore) {
    LogIn();
    // The raw text stands in for the graph's replies. The session is still valid, so LogIn repeats
    // the requests without an SDK login, and neither the unreadable profile nor the friends reply
    // may overwrite what was loaded.
    rawReply = "<html>gateway</html>";
    LogIn();
    ASSERT_TRUE(Sdk().s_CurrentUser.has_value());
    EXPECT_EQ(Sdk().s_CurrentUser->Name, "Ada Lovelace");
    EXPECT_EQ(Count("Failed to load Facebook user data: "), 1);
    EXPECT_THAT(Sdk().friendsIds(), ElementsAre("2000000001", "2000000002"));

    // A well-formed error reply takes another path: its message is carried into the log line of
    // both requests.
    rawReply = R"({"error":{"message":"Invalid OAuth access token","code":190}})";
    replyStatus = 400;
    LogIn();
    EXPECT_EQ(Count("Failed to load Facebook user data: Invalid OAuth access token"), 1);
    EXPECT_EQ(Count("Failed to load Facebook user friends data: Invalid OAuth access token"), 1);
    EXPECT_EQ(Sdk().s_CurrentUser->Name, "Ada Lovelace");
}

TEST_F(SocialSessionTest, FriendsWhoseIdsCannotStandInAnAddressAreLeftOut) {
    // An id becomes a path segment of a graph address, as in the photo address. Of these four
    // entries the second would climb out of its path, the third has no id and the fourth is not an
    // object, so one stays and three are counted as left out.
    friends = {Friend("2000000001", "Bo"), Friend("../../me", "Evil"), Friend("", "Empty"), nlohmann::json("x")};
    LogIn();
    EXPECT_THAT(Sdk().friendsIds(), ElementsAre("2000000001"));
    EXPECT_EQ(Count("3 friends without a usable id were left out"), 1);
}

TEST_F(SocialSessionTest, TheProfileAskedForWhileLoggedOutFailsAtOnce) {
    FbUserDataResult heard;
    bool raised = false;
    SPFacebook::OnUserDataRequestCompleteAction.Add(&raised, [&](const FbUserDataResult& r) {
        heard = r;
        raised = true;
    });
    // No frame runs between this call and the removal of the handler, so the failure has to be
    // raised inside the call. The handler captures locals and must not outlive the test.
    Sdk().LoadUserData();
    SPFacebook::OnUserDataRequestCompleteAction.Remove(&raised);
    EXPECT_TRUE(raised);
    EXPECT_FALSE(heard.IsSucceeded);
    EXPECT_FALSE(heard.User.has_value());
    EXPECT_EQ(Count("Auth user before loadin data, fail event generated"), 1);
}

TEST_F(SocialSessionTest, PhotosOfThePlayerAndFriendsComeFromTheGraphOthersFromTheirOwnAddress) {
    LogIn();
    // Four cases in turn: the player, someone in the friend table, someone outside it with a
    // picture address, and someone outside it without one, who gets an empty text.
    FacebookUserInfo me;
    me.Id = PLAYER_ID;
    FacebookUserInfo buddy;
    buddy.Id = "2000000002";
    FacebookUserInfo stranger;
    stranger.Id = "3000000009";
    stranger.PictureUrl = "https://pics.example/stranger";
    FacebookUserInfo nobody;
    nobody.Id = "3000000010";
    const std::string graph = SPFacebookSetting::GraphBase().value_or("");
    EXPECT_EQ(Sdk().GetProfilePicUrl(me), graph + PLAYER_ID + "/picture?width=128&height=128");
    EXPECT_EQ(Sdk().GetProfilePicUrl(buddy), graph + "2000000002/picture?width=128&height=128");
    EXPECT_EQ(Sdk().GetProfilePicUrl(stranger), "https://pics.example/stranger");
    EXPECT_EQ(Sdk().GetProfilePicUrl(nobody), "");
}

TEST_F(SocialSessionTest, ALogoutIsAnnouncedByBothLayersAndEmptiesTheTokenAccessors) {
    int sdkLogouts = 0;
    SPFacebook::OnLogOut.Add(&sdkLogouts, [&] { ++sdkLogouts; });
    // A logout with no login behind it is silent on both layers: `sdkLogouts` is listening already
    // and still ends at 1 after the real logout.
    Session().Logout();
    EXPECT_EQ(logouts, 0) << "nobody was logged in";
    LogIn();
    Session().Logout();
    SPFacebook::OnLogOut.Remove(&sdkLogouts);
    EXPECT_EQ(sdkLogouts, 1);
    EXPECT_EQ(logouts, 1);
    EXPECT_FALSE(Session().IsValidLogin());
    EXPECT_EQ(Session().UserId(), "");
    EXPECT_EQ(Session().TokenString(), "");
    EXPECT_EQ(Session().GetMyName(), "");
}

}  // namespace
}  // namespace accounts_test
