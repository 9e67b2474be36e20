// The backend identity: a social login yields the identity service's two calls with the provider's token, the id is
// kept across runs, activation loads the player's data at once and the friends 5 s later; the service's refusals
// give their notice and retry after 2, 4, 8, 16 and then 30 s; LogoutAll leaves no identity behind; refreshes come
// at most every 10 minutes; and nothing secret ever reaches the log.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "IdentityFixture.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"
#include "engine/core/GameObject.h"
#include "engine/storage/ObscuredPrefs.h"
#include "platform/social/Social.h"
#include "support/SandboxSocialLogin.h"
#include "support/ParamNames.h"

namespace backend_test {
namespace {

using Zorv::Dravik::DravikLogin;
using Zorv::Dravik::MyLoginProvider;
using json = nlohmann::json;

// Plays logins, refusals, logouts and resumes against two loopback services: the identity service,
// whose recorded calls tell what was asked and when, and the backend, whose score loads show that
// an identity has become active. Most tests set the account facts first, then launch, and run
// frames or settle before they look at the outcome. The credential record in the obscured
// preferences carries an identity over a restart, while the account facts stay as the test left
// them. Notices are counted through the log, because a headless panel cannot show them.
class IdentityLoginTest : public IdentityFixture {
protected:
    /// A toast panel on screen, so the notices the login shows can be read back.
    void WatchToasts() {
        toasts = engine::Ref<ZorvToast>(engine::GameObject::Create("toasts")->AddComponent<ZorvToast>());
    }
    /// The panel of a headless test has no label: each notice it takes up is dropped with a line naming it.
    int ToastsShown(const std::string& text) const {
        // The quotes are part of the pattern, so a notice counts as a whole and not as a piece of
        // a longer one.
        return log.Count(engine::LogLevel::Error, "dropping \"" + text + "\"");
    }
    // Gives JSON null when the key is absent. With exceptions switched off, malformed text gives a
    // discarded value instead of a throw.
    json StoredRecord() const {
        return json::parse(engine::ObscuredPrefs::GetString(DravikLogin::PP_KEY_CACHED_CREDENTIALS, "null"), nullptr,
                           false);
    }
    // Set by WatchToasts; stays empty in tests that do not count notices.
    engine::Ref<ZorvToast> toasts;
};

TEST_F(IdentityLoginTest, ASocialLoginGetsAnIdentityThatLoadsOwnDataAtOnceAndFriendsFiveSecondsLater) {
    LogInToFacebook(FB_TOKEN, {"2002", "3003"});
    LaunchBackend();
    // Stops at the first load rather than running a fixed time, so that the next line can take its
    // moment as the zero point for the friends' delay.
    ASSERT_TRUE(StepUntil([&] { return backend().Count(LOAD) >= 1; }, 5.0));
    const double firstLoad = Now();

    const auto calls = identity().Requests();
    // The service is asked for an id first and then for the credentials of that id; both calls
    // carry the provider's token.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].target, testsupport::LoopbackIdentity::GET_ID);
    EXPECT_EQ(calls[0].body["IdentityPoolId"], POOL);
    // Inner braces around a string and a value make an object, provider to token. The outer
    // parentheses keep the macro from splitting its arguments at the comma.
    EXPECT_EQ(calls[0].body["Logins"], (json{{DravikLogin::FB_PROVIDER, FB_TOKEN}}));
    EXPECT_EQ(calls[1].target, testsupport::LoopbackIdentity::GET_CREDENTIALS);
    EXPECT_EQ(calls[1].body["IdentityId"], FIRST_ID);
    EXPECT_EQ(calls[1].body["Logins"], (json{{DravikLogin::FB_PROVIDER, FB_TOKEN}}));

    EXPECT_EQ(Root().UserId(), FIRST_ID);
    EXPECT_TRUE(Login().IsAuthLoggedIn());
    const json record = StoredRecord();
    EXPECT_EQ(record["CognitoId"], FIRST_ID);
    // Braces around one value make an array of one element, not a bare string.
    EXPECT_EQ(record["LoginProviders"], (json{DravikLogin::FB_PROVIDER}));
    EXPECT_EQ(record["IsEmpty"], false);
    EXPECT_TRUE(record["Expiration"].is_string());

    EXPECT_EQ(Bodies(LOAD)[0], (json{{"GameId", GAME_ID}, {"UserId", FIRST_ID}}));

    ASSERT_TRUE(StepUntil([&] { return backend().Count(LOAD) >= 2; }, 8.0));
    EXPECT_NEAR(Now() - firstLoad, 5.0, 0.2);
    const json batch = Bodies(LOAD)[1];
    // The friends come first and the player's own id last, each with the network's prefix.
    EXPECT_EQ(batch["SocialIds"], (json{"Facebook.2002", "Facebook.3003", "Facebook.1001"}));
    EXPECT_EQ(batch["UserId"], FIRST_ID);

    // The next run knows the identity without asking the service for an id again.
    const size_t idCalls = identity().Count(testsupport::LoopbackIdentity::GET_ID);
    RestartGame();
    LogInToFacebook();
    LaunchBackend();
    // Checked before Settle: the id is there as soon as the launch returns, from the stored record
    // and not from a reply.
    EXPECT_EQ(Root().UserId(), FIRST_ID);
    EXPECT_TRUE(Root().IsInitialized());
    Settle();
    EXPECT_EQ(identity().Count(testsupport::LoopbackIdentity::GET_ID), idCalls);
    // The restart led to no second identity at the service, which lives on across RestartGame.
    EXPECT_EQ(identity().Identities().size(), 1u);
}

// With the first try at 0 s the retries fall at about 2, 6, 14, 30 and 60 s. The next would come
// at 90 s, so a run of 65 s holds exactly six attempts.
TEST_F(IdentityLoginTest, ARefusedTokenShowsItsNoticeAndRetriesAfterTwoFourEightSixteenThenThirtySeconds) {
    WatchToasts();
    LogInToFacebook("EAAG-expired-token");
    LaunchBackend();
    std::vector<double> attempts;
    size_t seen = 0;
    for (int frame = 0; frame < 65 * FPS; ++frame) {
        // One frame at a time, so the moment of each attempt is known to within a frame; a single
        // long step would give the number of attempts but not their times.
        StepSeconds(1.0 / FPS);
        const size_t count = identity().Count(testsupport::LoopbackIdentity::GET_ID);
        // Catches up with the service's counter, so two calls in one frame would be noted as two
        // attempts.
        for (; seen < count; ++seen) attempts.push_back(Now());
    }
    ASSERT_EQ(attempts.size(), 6u) << "the first try and five retries within 65 s";
    const std::vector<double> gaps = {2, 4, 8, 16, 30};
    for (size_t i = 0; i < gaps.size(); ++i) {
        EXPECT_NEAR(attempts[i + 1] - attempts[i], gaps[i], 0.1) << "retry " << i + 1;
    }
    EXPECT_EQ(ToastsShown(DravikLogin::TOAST_REJECTED), 1) << "the retries without a provider give no notice of their own";
    // The refusal detaches the provider, which is why the later attempts run without one.
    EXPECT_FALSE(Login().HasAuth(MyLoginProvider::FACEBOOK));
    EXPECT_TRUE(Root().UserId().empty());
    EXPECT_EQ(backend().Count(LOAD), 0u);
}

/// One refusal of the credentials call and what the login makes of it.
struct RefusalCase {
    const char* name;
    MyLoginProvider provider;
    const char* message;
    const char* toast;
    /// The identity is dropped and logged in again.
    bool switches;
};

// Takes over the toast helper and the accounts; each case starts with its own services and no
// identity.
class IdentityRefusalTest : public IdentityLoginTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(IdentityRefusalTest, TheRefusalRejectsOrSwitchesAndTheRetryComes) {
    const RefusalCase& c = GetParam();
    WatchToasts();
    // The second account is offered from the start and its token is known to the service, so a
    // refusal can only come from the scripted reply.
    accounts.gameServiceExists = true;
    accounts.googleToken = "google-id-token-Pq7";
    identity().AcceptToken(DravikLogin::GOOGLE_PROVIDER, "google-id-token-Pq7", "ann-google");
    LogInToFacebook();
    LaunchBackend();
    Settle();
    // The refusal has to meet an identity that is already logged in, otherwise there would be
    // nothing to switch away from.
    ASSERT_TRUE(Login().IsAuthLoggedIn());
    // Scripted after the first login has settled, or that login's own credentials call would use
    // the refusal up.
    identity().Script(testsupport::LoopbackIdentity::GET_CREDENTIALS, {400, "NotAuthorizedException", c.message});
    int logouts = 0;
    // The counter's address serves as the key. The lambda refers to a local variable, so the
    // handler has to be removed before the test ends.
    DravikLogin::OnDravikLogout.Add(&logouts, [&logouts] { ++logouts; });
    Login().LoginProvider(c.provider);
    Settle();
    DravikLogin::OnDravikLogout.Remove(&logouts);
    // Shorter than the first retry delay of 2 s, so the retry is still armed and has not run.
    StepSeconds(1.0);
    EXPECT_EQ(ToastsShown(c.toast), 1);
    // The two outcomes differ twice: a rejection raises no logout and detaches the provider, while
    // a switch raises one logout and keeps the provider.
    EXPECT_EQ(logouts, c.switches ? 1 : 0);
    EXPECT_TRUE(Login().getCognitoTween.has_value()) << "a retry is armed";
    EXPECT_EQ(Login().HasAuth(c.provider), c.switches) << "a switched account keeps the provider for the retry";
}

// The message decides, not the provider: an invalid token and logins that do not match reject the
// provider, while a failed merge and a forbidden identity switch the account. Google appears on
// both sides.
INSTANTIATE_TEST_SUITE_P(
    Refusals, IdentityRefusalTest,
    ::testing::Values(RefusalCase{"InvalidGoogleToken", MyLoginProvider::GOOGLE, "Invalid login token. Expired.",
                                  DravikLogin::TOAST_REJECTED, false},
                      RefusalCase{"MergeWithFacebook", MyLoginProvider::FACEBOOK,
                                  "Cannot merge these identities.", DravikLogin::TOAST_SWITCHING, true},
                      RefusalCase{"MismatchWithGoogle", MyLoginProvider::GOOGLE,
                                  "Logins don't match. Please include at least one valid login.",
                                  DravikLogin::TOAST_REJECTED, false},
                      RefusalCase{"ForbiddenGoogle", MyLoginProvider::GOOGLE, "Access to Identity 'x' is forbidden.",
                                  DravikLogin::TOAST_SWITCHING, true}),
    testsupport::CaseName());

TEST_F(IdentityLoginTest, ALoginThroughTheSocialNetworkSessionLogsTheIdentityInAndALogoutDetachesIt) {
    // Takes out the fixture's plain facts, so the accounts come from the social session installed
    // next.
    Zorv::Dravik::DravikAccounts::sourceForTests = nullptr;
    testsupport::InstallSandboxSocial("1000000001");
    identity().AcceptToken(DravikLogin::FB_PROVIDER, "token-of-1000000001", "kim");
    LaunchBackend();
    Settle();
    // Shows that the identity further down comes from the social login and was not there from the
    // start.
    EXPECT_FALSE(Root().IsInitialized()) << "no login, no identity";
    ASSERT_TRUE(testsupport::SandboxSocialLogin(host()));
    Settle();
    EXPECT_EQ(Root().UserId(), FIRST_ID);
    EXPECT_TRUE(Login().HasAuth(MyLoginProvider::FACEBOOK));
    EXPECT_EQ(engine::ObscuredPrefs::GetString(Zorv::Dravik::Dravik::PP_KEY_FB_USER_ID, ""), "1000000001");
    const auto calls = identity().Requests();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].body["Logins"], (json{{DravikLogin::FB_PROVIDER, "token-of-1000000001"}}));

    // Detaches one provider and leaves the identity in place, unlike LogoutAll, which drops the
    // identity as well.
    FacebookManager::Instance()->Logout();
    Settle();
    EXPECT_FALSE(Login().HasAuth(MyLoginProvider::FACEBOOK));
    EXPECT_FALSE(Login().IsAuthLoggedIn());
    EXPECT_EQ(Root().UserId(), FIRST_ID) << "the identity stays, without a login attached";
    // The current social platform is static, so it would otherwise stay installed for the tests
    // that follow.
    platform::Social::SetCurrent(nullptr);
}

TEST_F(IdentityLoginTest, LogoutAllLeavesAnEmptyRecordAndNoIdentityAtTheNextStart) {
    LogInToFacebook();
    LaunchBackend();
    Settle();
    ASSERT_EQ(Root().UserId(), FIRST_ID);
    int logouts = 0;
    DravikLogin::OnDravikLogout.Add(&logouts, [&logouts] { ++logouts; });
    Login().LogoutAll();
    DravikLogin::OnDravikLogout.Remove(&logouts);
    EXPECT_EQ(logouts, 1);
    EXPECT_TRUE(Root().UserId().empty());
    const json record = StoredRecord();
    // The record is overwritten with an empty one, not deleted, so its members can still be looked
    // up here.
    EXPECT_TRUE(record["CognitoId"].is_null());
    EXPECT_EQ(record["LoginProviders"], json::array());
    EXPECT_EQ(record["IsEmpty"], true);

    // RestartGame keeps the accounts, and with the social login still among them the next start
    // would log in again.
    accounts = {};
    RestartGame();
    LaunchBackend();
    Settle();
    EXPECT_FALSE(Root().IsInitialized());
    EXPECT_FALSE(Login().IsLoggedIn());
}

// The launch counts as the first refresh. The minutes since the last one then run 9.0 (held back),
// 10.05 (second refresh), 9.0 and 9.5 (held back) and 10.1 (third). A resume that is held back
// does not restart the ten minutes.
TEST_F(IdentityLoginTest, ResumesRefreshAtMostEveryTenMinutes) {
    LogInToFacebook();
    accounts.facebookSilent = true;
    LaunchBackend();
    ASSERT_TRUE(StepUntil([&] { return Root().refreshes == 1; }, 5.0));
    struct Step {
        double minutes;
        int refreshes;
    };
    for (const Step& step : {Step{9.0, 1}, Step{1.05, 2}, Step{9.0, 2}, Step{0.5, 2}, Step{0.6, 3}}) {
        AdvanceHours(step.minutes / 60.0);
        PauseAndResume();
        EXPECT_EQ(Root().refreshes, step.refreshes) << "after " << step.minutes << " more minutes";
    }
    // The silent login asked the service once: the 120-hour timer holds the resumes back.
    EXPECT_EQ(identity().Count(testsupport::LoopbackIdentity::GET_ID), 1u);
}

// Half an hour after the login the credentials are still fresh and a resume asks for nothing;
// after a full hour they are stale and the resume fetches them once.
TEST_F(IdentityLoginTest, StaleCredentialsAreRenewedAtTheNextResume) {
    LogInToFacebook();
    accounts.facebookSilent = true;
    LaunchBackend();
    Settle();
    const size_t asked = identity().Count(testsupport::LoopbackIdentity::GET_CREDENTIALS);
    ASSERT_TRUE(Login().HasFreshCredentials());
    AdvanceHours(0.5);
    PauseAndResume();
    Settle();
    EXPECT_EQ(identity().Count(testsupport::LoopbackIdentity::GET_CREDENTIALS), asked);
    // Time alone makes them stale; the renewal waits for the resume below.
    AdvanceHours(0.5);
    EXPECT_FALSE(Login().HasFreshCredentials());
    PauseAndResume();
    Settle();
    EXPECT_EQ(identity().Count(testsupport::LoopbackIdentity::GET_CREDENTIALS), asked + 1);
    EXPECT_TRUE(Login().HasFreshCredentials());
}

TEST_F(IdentityLoginTest, ADebugLogOfAWholeRunHoldsNoTokenKeyOrPassword) {
    LogInToFacebook(FB_TOKEN, {"2002"});
    LaunchBackend();
    // Long enough to take in the friends' load, which comes 5 s after the identity becomes active.
    StepSeconds(30.0);
    // After an hour the credentials are stale, so the resume fetches a second set and the log
    // covers a renewal too.
    AdvanceHours(1.0);
    PauseAndResume();
    Settle();
    Login().LogoutAll();
    Settle();
    std::vector<std::string> secrets = identity().IssuedSecrets();
    // Without the second fetch the search would cover a single set of credentials.
    ASSERT_GE(secrets.size(), 6u) << "credentials were fetched twice";
    secrets.insert(secrets.end(), {FB_TOKEN, PASSWORD, API_KEY});
    // Debug lines have to be present, or the search would say nothing about the most detailed
    // level.
    ASSERT_GT(log.Count(engine::LogLevel::Debug), 0);
    for (const auto& entry : log.Entries()) {
        for (const std::string& secret : secrets) {
            EXPECT_EQ(entry.text.find(secret), std::string::npos) << "a secret in: " << entry.text;
        }
    }
}

}  // namespace
}  // namespace backend_test
