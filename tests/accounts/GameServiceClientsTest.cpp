// The two game-service clients: the Google Play Games client's avatar download and what the sign-in policy hands on
// of it, and the iOS local-player client, which knows no id token and cannot sign out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>

#include "AccountsFixture.h"
#include "Marrowby/LoginManager.h"
#include "Scripts/HelperClass/GameServiceClientIos.h"
#include "ZorvSocial/Core/ZorvGameServiceManager.h"
#include "foundation-net/PngBytes.h"
#include "support/ParamNames.h"

namespace accounts_test {
namespace {

using Zorv::ZorvGameServiceManager;

// Signs in through LoginManager with a sandbox player and looks at what comes out at the far end.
// The first fixture serves the player's avatar from a loopback server, so a test first chooses the
// reply with Serve, then signs in, which downloads the picture, and only then asks for the photo.
// The second fixture swaps the iOS client into the game-service manager and checks the same
// sign-in path without an id token or a sign-out.
class GameServiceClientsTest : public AccountsFixture {
protected:
    GameServiceClientsTest() {
        // Runs on the server's thread, so the reply is read under the same lock that Serve takes
        // to set it.
        pictures_.Server().Get("/avatar.png", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            res.status = status_;
            res.set_content(body_, "image/png");
        });
        EXPECT_TRUE(pictures_.Start());
        platform::GameServicePlayer player;
        player.id = "g-42";
        player.userName = "Kim";
        player.idToken = "id-token-9";
        player.avatarUrl = pictures_.Url("/avatar.png");
        games->player = player;
    }
    // Has to come before SignIn, since the avatar is fetched during the frames that SignIn steps;
    // a later change would not reach the download.
    void Serve(int status, std::string body) {
        std::lock_guard lock(mutex_);
        status_ = status;
        body_ = std::move(body);
    }
    void SignIn() {
        LoginManager::Instance()->Connect();
        // Half a second covers both the sign-in and the picture request that follows it over the
        // loopback connection.
        StepSeconds(0.5);
    }
    /// The widths the sign-in policy hands to one photo request (empty: never called back).
    std::vector<int> PhotoWidths() {
        std::vector<int> widths;
        // No frames are stepped here, so what counts is a callback made during the call. A null
        // texture is recorded as -1, which keeps a callback without a picture apart from no
        // callback at all.
        LoginManager::Instance()->LoadNativeUserPhoto(
            [&](std::shared_ptr<Zorv::Texture2D> texture) { widths.push_back(texture ? texture->width() : -1); });
        return widths;
    }

private:
    testsupport::LoopbackServer pictures_;
    std::mutex mutex_;
    int status_ = 200;
    std::string body_;
};

TEST_F(GameServiceClientsTest, TheAvatarOfASignInIsHandedToThePhotoRequests) {
    Serve(200, net_test::PngBytes(64, 64));
    SignIn();
    EXPECT_THAT(PhotoWidths(), ::testing::ElementsAre(64));
}

TEST_F(GameServiceClientsTest, ATooSmallAvatarIsHandedOverOnTheSecondAsking) {
    Serve(200, net_test::PngBytes(16, 16));
    SignIn();
    // The small picture arrives once and with its real width of 16; it is neither withheld nor
    // turned into a null texture.
    EXPECT_THAT(PhotoWidths(), ::testing::ElementsAre(16));
}

struct AvatarFailureCase {
    const char* name;
    int status;
    const char* body;
};

class AvatarFailureTest : public GameServiceClientsTest, public ::testing::WithParamInterface<AvatarFailureCase> {};

// An error status and a 200 reply whose body is no image end the same way, with one log line. The
// widths must be empty, so a callback with a null texture, seen as -1, would fail the test.
TEST_P(AvatarFailureTest, AFailedAvatarLeavesNoneAndNothingIsCalledBack) {
    Serve(GetParam().status, GetParam().body);
    SignIn();
    EXPECT_TRUE(LoginManager::IsConnected()) << "the sign-in stands without its picture";
    EXPECT_EQ(Count("Failed to download avatar image"), 1);
    EXPECT_TRUE(PhotoWidths().empty());
}

INSTANTIATE_TEST_SUITE_P(Failures, AvatarFailureTest,
                         ::testing::Values(AvatarFailureCase{"not found", 404, ""},
                                           AvatarFailureCase{"not a picture", 200, "<html>nope</html>"}),
                         testsupport::CaseName());

class IosClientTest : public AccountsFixture {
protected:
    IosClientTest() {
        platform::GameServicePlayer player;
        player.id = "G:1234";
        player.userName = "Kim";
        // Set on purpose so that the missing id token later on is due to the client and not to an
        // incomplete player.
        player.idToken = "never-read";
        games->player = player;
        // The manager takes ownership of the client through the unique_ptr. The swap comes before
        // any Connect in the tests, so the sign-in runs on it.
        ZorvGameServiceManager::Instance()->SetGameServiceClientForTests(
            std::make_unique<Zorv::GameServiceClientIos>());
        ZorvGameServiceManager::OnPlayerConnected.Add(&connects, [this] { ++connects; });
    }
    ~IosClientTest() override { ZorvGameServiceManager::OnPlayerConnected.Remove(&connects); }
    int connects = 0;
};

TEST_F(IosClientTest, TheLocalPlayerSignsInOnceAndHasNoIdTokenForTheBackend) {
    // Filled in before Connect, because progress is answered from the list loaded at sign-in.
    games->achievements = {{"USA", 100.0}};
    LoginManager::Instance()->Connect();
    StepSeconds(0.2);
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(Count("Authentication successful"), 1);
    EXPECT_EQ(LoginManager::UserId(), "G:1234");
    EXPECT_FALSE(LoginManager::IsValidGoogleLogin()) << "the local-player service gives no id token";
    EXPECT_EQ(ZorvGameServiceManager::Instance()->GetAchievementProgress("USA"), 100.0f);

    // The count staying at 1 shows that a connected iOS client does not announce the player again.
    ZorvGameServiceManager::Instance()->Connect();
    StepSeconds(0.2);
    EXPECT_EQ(connects, 1) << "already connected: nothing asked";

    ZorvGameServiceManager::Instance()->SignOut();
    EXPECT_TRUE(LoginManager::IsConnected()) << "the local-player service cannot sign out";
}

TEST_F(IosClientTest, AFailedSignInIsOnlyLogged) {
    // With no player on the sandbox service the sign-in has nothing to return and must fail.
    games->player.reset();
    ZorvGameServiceManager::Instance()->Connect();
    StepSeconds(0.2);
    EXPECT_EQ(connects, 0);
    EXPECT_EQ(Count("Authentication failed"), 1);
    // A failed sign-in leaves the user id empty, with no trace of the player set up in the
    // constructor.
    EXPECT_EQ(LoginManager::UserId(), "");
}

}  // namespace
}  // namespace accounts_test
