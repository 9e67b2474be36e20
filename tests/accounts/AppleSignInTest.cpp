// Sign in with Apple over the sandbox: what a login keeps, failures and other credentials, the inert desktop form,
// the credential-state check and the token revocation form.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "AccountsFixture.h"
#include "Scripts/HelperClass/AppleSignInManager.h"
#include "Scripts/HelperClass/AppleSignInSetting.h"
#include "ZorvLib/Core/ZorvPlayerPrefs.h"
#include "ZorvLib/Lib/Singletons/ZorvLoginReporter.h"
#include "engine/storage/ObscuredPrefs.h"
#include "support/ParamNames.h"

namespace accounts_test {
namespace {

// Runs the Apple sign-in manager against a scripted account: the fixture puts one credential on
// the sandbox service, and a test makes a call, steps the host, then compares the manager's
// fields, the stored user id, the log and the event counters. Login, logout and deletion events as
// well as the settings are static, so the destructors take back what the constructors registered.
// One derived fixture feeds in credential states by parameter; the other answers revocation
// requests from a loopback server, whose handler shares its status and body with the test through
// a mutex.
class AppleSignInTest : public AccountsFixture {
protected:
    AppleSignInTest() {
        credential.user = "001234.abcdef.0001";
        credential.email = "kim@privaterelay.example";
        credential.identityToken = "eyJ-identity-secret";
        apple->account = credential;
        // The counter's address is the key the handler is registered under, and the destructor
        // removes by the same key. The lambda captures this, so a handler left in the static event
        // would outlive the fixture it points to.
        AppleSignInManager::OnLogin.Add(&logins, [this] { ++logins; });
        AppleSignInManager::OnLogout.Add(&logouts, [this] { ++logouts; });
    }
    ~AppleSignInTest() override {
        AppleSignInManager::OnLogin.Remove(&logins);
        AppleSignInManager::OnLogout.Remove(&logouts);
        AppleSignInSetting::ResetForTests();
    }
    static AppleSignInManager& Apple() { return *AppleSignInManager::Instance(); }
    // Steps two frames after the call so that the service's answer has been delivered before a
    // test looks at the outcome.
    void LogIn() {
        Apple().Login();
        host().Step(2);
    }
    // Reads the stored value instead of the manager's field, which tells what was persisted from
    // what is merely in memory. An absent key and a stored empty text both read as empty here.
    static std::string Stored() {
        return engine::ObscuredPrefs::GetString(AppleSignInManager::PP_KEY_APPLE_USER_ID, "");
    }

    platform::AppleCredential credential;
    int logins = 0;
    int logouts = 0;
};

TEST_F(AppleSignInTest, ALoginKeepsTheUserTheMailAndTheTokenAndIsAnnounced) {
    LogIn();
    // ElementsAre matches the whole trace, so a second login or a state query during the login
    // would fail this too.
    EXPECT_THAT(apple->trace, ::testing::ElementsAre("login 3")) << "full name and e-mail asked";
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(Apple().UserId, credential.user);
    EXPECT_EQ(Apple().Email, credential.email);
    EXPECT_EQ(Apple().AuthToken, credential.identityToken);
    EXPECT_EQ(Stored(), credential.user);
    EXPECT_EQ(Count("Sign in with Apple login has completed."), 1);
    EXPECT_TRUE(Zorv::ZorvPlayerPrefs::GetBool(std::string(ZorvLoginReporter::PP_KEY_LOGIN_PRE) + "Apple", false));
    EXPECT_EQ(Count("eyJ-identity-secret"), 0) << "the identity token is never logged";
}

TEST_F(AppleSignInTest, ACredentialOfAnotherKindStillCountsAsALoginButKeepsNothing) {
    platform::AppleCredential password;
    password.isAppleId = false;
    // The queued answer is served in place of the account set in the constructor; with that
    // account the user id would be 001234.abcdef.0001 and not empty.
    apple->QueueLogin(password);
    LogIn();
    // The login event fires although no user id was kept, so a listener cannot take a filled
    // UserId for granted.
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(Apple().UserId, "");
    EXPECT_EQ(Stored(), "");
}

TEST_F(AppleSignInTest, AFailedLoginIsLoggedWithItsCodeAndChangesNothing) {
    apple->QueueFailure(platform::AppleError{platform::AppleAuthorizationErrorCode::Canceled, "user closed the sheet"});
    LogIn();
    EXPECT_EQ(logins, 0);
    EXPECT_EQ(Apple().UserId, "");
    // The line is put together from a fixed text, the name of the error code and the service's own
    // message, in that order.
    EXPECT_EQ(Count("Sign in with Apple failed Canceled user closed the sheet"), 1);
}

TEST_F(AppleSignInTest, OnAPlatformWithoutItTheManagerStaysInert) {
    platform::AppleSignIn::SetCurrent(nullptr);
    LogIn();
    EXPECT_EQ(logins, 0);
    EXPECT_EQ(Count("Apple auth not supported for this platform"), 1);
    EXPECT_FALSE(AppleSignInManager::IsAuthSupported());
}

TEST_F(AppleSignInTest, ALogoutBeforeAnyLoginIsAnnouncedAndDeletesTheKey) {
    // The key is written past the manager, so no login has happened in this run and the logout has
    // to work from storage alone.
    engine::ObscuredPrefs::SetString(AppleSignInManager::PP_KEY_APPLE_USER_ID, "left-over");
    Apple().Logout();
    EXPECT_EQ(logouts, 1);
    // HasKey is asked because Stored() could not tell a deleted key from one overwritten with
    // empty text.
    EXPECT_FALSE(engine::ObscuredPrefs::HasKey(AppleSignInManager::PP_KEY_APPLE_USER_ID));
}

struct StateCase {
    const char* name;
    platform::AppleCredentialState state;
    bool logsOut;
};

class CredentialStateTest : public AppleSignInTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(CredentialStateTest, ARevokedOrUnknownLoginLogsOut) {
    Apple().CheckAppleAuthValidity();
    EXPECT_TRUE(apple->trace.empty()) << "nothing to ask before a login in this run";
    LogIn();
    // The state is entered after the login and under the user id, because the check looks it up
    // for the user who is signed in.
    apple->states[credential.user] = GetParam().state;
    Apple().CheckAppleAuthValidity();
    host().Step(2);
    // For the revoked case logsOut is true, so one logout is counted and the user id is gone; for
    // the authorized case the count stays 0 and the id stays.
    EXPECT_EQ(logouts, GetParam().logsOut ? 1 : 0);
    EXPECT_EQ(Apple().HasUserId(), !GetParam().logsOut);
    EXPECT_EQ(Count(std::string("User credential state is: ") + platform::AppleCredentialStateName(GetParam().state)),
              1);
}

// Transferred is grouped with authorized: the state is logged but the user remains signed in.
INSTANTIATE_TEST_SUITE_P(States, CredentialStateTest,
                         ::testing::Values(StateCase{"revoked", platform::AppleCredentialState::Revoked, true},
                                           StateCase{"authorized", platform::AppleCredentialState::Authorized, false},
                                           StateCase{"not found", platform::AppleCredentialState::NotFound, true},
                                           StateCase{"transferred", platform::AppleCredentialState::Transferred,
                                                     false}),
                         testsupport::CaseName());

class RevocationTest : public AppleSignInTest {
protected:
    RevocationTest() {
        // The handler runs on the server's thread while the test thread sets the status and reads
        // the body, hence the lock around both.
        revoke_.Server().Post("/auth/revoke", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            body_ = req.body;
            res.status = status_;
        });
        EXPECT_TRUE(revoke_.Start());
        AppleSignInSetting setting;
        setting.clientId = "com.example.plinkory";
        // The base address ends in a slash and the manager's request arrives at /auth/revoke, so
        // the manager supplies the rest of the path.
        setting.revokeBaseUrl = revoke_.Url("/");
        AppleSignInSetting::UseForTests(setting);
        AppleSignInManager::OnDeletionAnswered.Add(&answers_, [this](bool revoked) { answers_.push_back(revoked); });
    }
    ~RevocationTest() override { AppleSignInManager::OnDeletionAnswered.Remove(&answers_); }
    // The lock is confined to the inner block. Held across StepSeconds, it would block the handler
    // and no answer could come back.
    void Delete(int status) {
        {
            std::lock_guard lock(mutex_);
            status_ = status;
        }
        Apple().DeleteAccount();
        StepSeconds(0.2);
    }
    // Returns a copy made under the lock, so the caller never reads the text while the handler
    // writes it.
    std::string Body() {
        std::lock_guard lock(mutex_);
        return body_;
    }

    // Collects the answers in order of arrival; its address is also the key of the deletion
    // handler.
    std::vector<bool> answers_;

private:
    testsupport::LoopbackServer revoke_;
    std::mutex mutex_;
    std::string body_;
    int status_ = 200;
};

TEST_F(RevocationTest, ARevokedTokenLogsOutAndARefusalKeepsTheSignIn) {
    LogIn();
    Delete(400);
    EXPECT_EQ(Body(), "client_id=com.example.plinkory&client_secret=&token=001234.abcdef.0001");
    EXPECT_THAT(answers_, ::testing::ElementsAre(false));
    EXPECT_EQ(Stored(), credential.user);
    EXPECT_EQ(logouts, 0);

    // The second attempt works because the refusal left the sign-in in place. The answers add up
    // to false, then true.
    Delete(200);
    EXPECT_THAT(answers_, ::testing::ElementsAre(false, true));
    EXPECT_EQ(logouts, 1);
    EXPECT_EQ(Stored(), "");
}

TEST_F(RevocationTest, WithoutARevocationAddressTheSignInIsKept) {
    LogIn();
    AppleSignInSetting::UseForTests({});
    // The server is set to accept with 200, so the false answer can come only from the missing
    // address, not from a refusal.
    Delete(200);
    EXPECT_THAT(answers_, ::testing::ElementsAre(false));
    EXPECT_EQ(Stored(), credential.user);
}

}  // namespace
}  // namespace accounts_test
