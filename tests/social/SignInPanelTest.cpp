// The sign-in panel through the sandbox social network, game service and platform sign-in: with both the social and
// the game-service login valid the game service wins, the social network is logged out with one warning and the
// panel closes (on Android and on iPhone alike); on iPhone Sign in with Apple is the third login, which closes the
// panel and signs out from its own button; the deletion opens its
// confirmation only with both consents, and the wipe leaves this device as a fresh install would be (the keys the
// game writes again, gems 0, no picture cache, an empty identity credentials record) with the quit prompt up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Dravik/Managers/DravikLogin.h"
#include "Marrowby/LoginManager.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scenes/SignInScreen.h"
#include "Scripts/HelperClass/AppleSignInManager.h"
#include "Scripts/ItemManager.h"
#include "Scripts/Special/FBConnectUI.h"
#include "ZorvLib/Core/DownloadImage.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "accounts/AccountsFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "platform/device/TestDevice.h"

namespace social_test {
namespace {

namespace fs = std::filesystem;

// The panel is built before a test picks its platform, and the Android and iPhone tests expect
// different buttons from that same build. The layout therefore has to follow the platform as it
// stands when the panel is shown, so tests set `device->platform` before calling Open().
class SignInPanelTest : public accounts_test::AccountsFixture {
protected:
    SignInPanelTest() {
        platform::GameServicePlayer player;
        player.id = "g-42";
        player.userName = "Kim";
        player.idToken = "id-token-secret-9";
        games->player = player;
        // The test device becomes current before the panel is built, so whatever the build asks of
        // the platform is answered by it.
        platform::Device::SetCurrent(device);
        engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        panel = SignInScreen::BuildPanel(canvas->transform());
        StepSeconds(0.1);
    }
    // This body runs before the base fixture's destructor, so the base is torn down with no
    // current device and the next test does not inherit this one.
    ~SignInPanelTest() override { platform::Device::SetCurrent(nullptr); }

    void Open() {
        panel->Show();
        StepSeconds(0.6);
    }
    // The closing tests watch the object that carries the plane tweener, not the panel pointer,
    // which stays set throughout.
    bool Shown() const { return panel->planeTweener->gameObject()->activeSelf(); }
    // This reads the object's own active flag, so a button can count as showing while the panel
    // around it is closed; the two-login test relies on that. A null reference counts as not
    // showing.
    static bool Showing(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

    std::shared_ptr<platform::TestDevice> device = std::make_shared<platform::TestDevice>();
    FBConnectUI* panel = nullptr;
};

// The game service logs in first, outside the panel, and the panel still opens and stays open with
// that login valid. What closes it is therefore the Facebook login that follows, even though that
// login does not survive.
TEST_F(SignInPanelTest, WithBothLoginsValidTheGameServiceStaysTheSocialNetworkIsLoggedOutAndThePanelCloses) {
    device->platform = platform::RuntimePlatform::Android;
    LoginManager::Instance()->Connect();
    StepSeconds(1.0);
    ASSERT_TRUE(LoginManager::IsValidGoogleLogin());
    Open();
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(Showing(panel->googleLoginBtn));
    // The login goes through the manager and not through the panel's button, so the panel has to
    // notice a login it did not start. The two seconds cover the login, the forced logout and the
    // closing.
    FacebookManager::Instance()->Login();
    StepSeconds(2.0);
    EXPECT_FALSE(FacebookManager::Instance()->IsLoggedIn());
    // The count is exact: a second warning would mean the conflict was handled twice for one
    // login.
    EXPECT_EQ(Count("Logged out of Facebook due to active Google login."), 1);
    EXPECT_TRUE(LoginManager::IsValidGoogleLogin());
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Showing(panel->deleteDataBtn)) << "the deletion is offered on iPhone only";
}

// One handler does both jobs: OnAppleClick() signs in when there is no Apple login and signs out
// when there is one. The label is checked before each click because it has to announce which of
// the two comes next.
TEST_F(SignInPanelTest, OnIphoneSignInWithAppleClosesThePanelAndItsButtonThenSignsOut) {
    device->platform = platform::RuntimePlatform::IPhonePlayer;
    platform::AppleCredential credential;
    credential.user = "001234.abcdef.0001";
    credential.identityToken = "eyJ-identity-secret";
    apple->account = credential;
    Open();
    EXPECT_EQ(panel->appleSignText->Get(), "Sign in with Apple");
    panel->OnAppleClick();
    StepSeconds(0.5);
    EXPECT_FALSE(Shown()) << "a valid Apple login closes the panel";
    // A login that is already valid must not shut the panel again as it opens, or the player could
    // never reach the sign-out button.
    Open();
    EXPECT_EQ(panel->appleSignText->Get(), "Sign out from Apple");
    panel->OnAppleClick();
    StepSeconds(0.1);
    EXPECT_EQ(panel->appleSignText->Get(), "Sign in with Apple");
    EXPECT_FALSE(AppleSignInManager::Instance()->HasUserId());
    EXPECT_TRUE(Shown()) << "signing out leaves the panel open";
}

/// Two logins made one after the other on iPhone, through the sandbox platform sign-in and game service.
struct TwoLoginsCase {
    // GoogleTest uses this as the suffix of the test's name, so it must be unique in the suite and
    // hold only letters and digits.
    const char* name;
    // Both logins use the keys LogIn() compares against: "apple", "games" or "facebook". Another
    // string would start no login and merely let time pass.
    const char* first;
    const char* second;
    // The state at the end, so it is also false where Facebook was never asked, as in the Apple
    // and game service pair.
    bool facebookKept;
    int warnings;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside the struct;
// without it a failure would print the case as raw bytes.
void PrintTo(const TwoLoginsCase& c, std::ostream* os) { *os << c.name; }

class TwoLoginsTest : public SignInPanelTest, public ::testing::WithParamInterface<TwoLoginsCase> {
protected:
    // These are the panel's own click handlers, so the cases cover the path a player takes rather
    // than calls to the managers.
    void LogIn(const std::string& which) {
        if (which == "apple") panel->OnAppleClick();
        if (which == "games") panel->GoogleLogin();
        if (which == "facebook") panel->FbLogin();
        StepSeconds(2.0);
    }
};

TEST_P(TwoLoginsTest, OnIphoneThePanelKeepsTheRightLoginAndCloses) {
    const TwoLoginsCase& c = GetParam();
    device->platform = platform::RuntimePlatform::IPhonePlayer;
    apple->account = platform::AppleCredential{};
    // The credential holds a user but no identity token, and that is enough for the HasUserId()
    // check below.
    apple->account->user = "001234.abcdef.0001";
    Open();
    LogIn(c.first);
    // The panel is reopened and asserted to be up, so that finding it closed further down can only
    // be the work of the second login.
    Open();
    ASSERT_TRUE(Shown());
    LogIn(c.second);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(FacebookManager::Instance()->IsLoggedIn(), c.facebookKept);
    EXPECT_EQ(Count("Logged out of Facebook due to active Google login."), c.warnings);
    if (std::string(c.first) == "games" || std::string(c.second) == "games") {
        EXPECT_TRUE(LoginManager::IsValidGoogleLogin());
    }
    if (std::string(c.first) == "apple" || std::string(c.second) == "apple") {
        EXPECT_TRUE(AppleSignInManager::Instance()->HasUserId());
    }
    // The iPhone layout stands: all three logins stay offered, and so does the deletion.
    EXPECT_TRUE(Showing(panel->appleButton));
    EXPECT_TRUE(Showing(panel->fbButton));
    EXPECT_TRUE(Showing(panel->googleLoginBtn));
    EXPECT_TRUE(Showing(panel->deleteDataBtn));
}

// Only the game service and Facebook exclude each other: "games" then "facebook" ends with
// Facebook out and one warning. Apple stands beside either of them, so its two pairs give no
// warning.
INSTANTIATE_TEST_SUITE_P(
    Pairs, TwoLoginsTest,
    ::testing::Values(TwoLoginsCase{"GameServiceThenFacebook", "games", "facebook", false, 1},
                      TwoLoginsCase{"AppleThenFacebook", "apple", "facebook", true, 0},
                      TwoLoginsCase{"AppleThenGameService", "apple", "games", false, 0}),
    [](const ::testing::TestParamInfo<TwoLoginsCase>& info) { return std::string(info.param.name); });

TEST_F(SignInPanelTest, TheFacebookButtonLogsOutWhenLoggedInAndItsLabelSaysWhichItWillDo) {
    device->platform = platform::RuntimePlatform::Android;
    Open();
    EXPECT_EQ(panel->fbSignText->Get(), "Sign in with Facebook");
    // FbLogin() is a toggle like the Apple handler: this call logs in, and the same call after the
    // panel is reopened logs out.
    panel->FbLogin();
    StepSeconds(2.0);
    ASSERT_TRUE(FacebookManager::Instance()->IsValidLogin());
    EXPECT_FALSE(Shown()) << "a valid login closes the panel";
    Open();
    EXPECT_EQ(panel->fbSignText->Get(), "Sign out from Facebook");
    panel->FbLogin();
    StepSeconds(0.1);
    EXPECT_FALSE(FacebookManager::Instance()->IsLoggedIn());

    // The managers' saves at the next pause bring none of the wiped progress back into the file.
    host().FocusLost();
    StepSeconds(0.1);
    host().FocusGained();
    StepSeconds(0.1);
    engine::PlayerPrefs::Close();
    ASSERT_TRUE(engine::PlayerPrefs::Open(host().DataDir().string()));
    EXPECT_EQ(engine::PlayerPrefs::GetString("SomeFeature.Key", "gone"), "gone");
    EXPECT_EQ(LevelPlayerPrefs::GetScore(7), 0);
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 1);
}

TEST_F(SignInPanelTest, TheConfirmationNeedsBothConsents) {
    device->platform = platform::RuntimePlatform::IPhonePlayer;
    engine::PlayerPrefs::SetString("SomeFeature.Key", "kept");
    Open();
    panel->OnDeleteDataClick();
    ASSERT_TRUE(Showing(panel->DeleteDataPopup));
    panel->cond1->SetIsOn(true);
    EXPECT_FALSE(panel->iAgreeBtn->interactable());
    // The handler is called directly, past the disabled button, which shows that it checks both
    // consents itself and does not lean on the button's state.
    panel->OnIAgreeClick();
    EXPECT_FALSE(Showing(panel->confirmPopup));
    panel->cond2->SetIsOn(true);
    EXPECT_TRUE(panel->iAgreeBtn->interactable());
    panel->OnIAgreeClick();
    EXPECT_TRUE(Showing(panel->confirmPopup));
    panel->OnDeclineClick();
    EXPECT_FALSE(Showing(panel->confirmPopup));
    EXPECT_EQ(engine::PlayerPrefs::GetString("SomeFeature.Key"), "kept") << "nothing is deleted before the confirmation";
}

TEST_F(SignInPanelTest, TheWipeLeavesOnlyWhatTheGameWritesAgainAndAsksToQuit) {
    device->platform = platform::RuntimePlatform::IPhonePlayer;
    LevelPlayerPrefs::SetUnlock(120);
    LevelPlayerPrefs::SetScore(7, 4000);
    ItemManager::Instance()->AddGems(300, ReasonLabel::Unknown);
    StepSeconds(0.6);
    ASSERT_EQ(ItemManager::Gems, 300);
    // A made-up key, so its loss shows that the wipe does not work from a list of the game's own
    // keys.
    engine::PlayerPrefs::SetString("SomeFeature.Key", "kept?");
    // Saving first puts the key in the file, so the wipe has to clear the disk as well as the
    // values in memory.
    engine::PlayerPrefs::Save();
    const fs::path cache = fs::path(host().DataDir()) / Zorv::DownloadImage::FOLDER_NAME;
    fs::create_directories(cache);
    // The temporary stream closes at the end of this statement, so the picture is complete on disk
    // before the wipe starts.
    std::ofstream(cache / "photo.png") << "png";

    Open();
    panel->OnDeleteDataClick();
    panel->cond1->SetIsOn(true);
    panel->cond2->SetIsOn(true);
    // Both consents must be on by now, otherwise this click would not open the confirmation that
    // the deletion follows.
    panel->OnIAgreeClick();
    panel->OnAppleDeleteAccount();
    StepSeconds(0.1);

    EXPECT_TRUE(Showing(panel->quitGamePopup));
    EXPECT_FALSE(Showing(panel->DeleteDataPopup));
    EXPECT_FALSE(Showing(panel->confirmPopup));
    EXPECT_EQ(ItemManager::Gems, 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("SomeFeature.Key"));
    EXPECT_EQ(LevelPlayerPrefs::GetScore(7), 0);
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 1);
    EXPECT_FALSE(fs::exists(cache / "photo.png"));
    EXPECT_TRUE(Zorv::LocalAnalytics::Instance()->IsNewFreshUser(100.0));
    const std::string credentials =
        engine::PlayerPrefs::GetString(Zorv::Dravik::DravikLogin::PP_KEY_CACHED_CREDENTIALS, "");
    // A missing record, an empty object and a record whose identity is null are all accepted,
    // since each of them keeps no identity on the device.
    EXPECT_TRUE(credentials.empty() || credentials == "{}" || credentials.find("\"IdentityId\":null") != std::string::npos)
        << credentials;
    EXPECT_FALSE(FacebookManager::Instance()->IsLoggedIn());

    // The managers' saves at the next pause bring none of the wiped progress back into the file.
    host().FocusLost();
    StepSeconds(0.1);
    host().FocusGained();
    StepSeconds(0.1);
    // Closing and reopening forces a read from the file, so the checks below see what the pause
    // really saved and not values left in memory. "gone" is the fallback, returned only if the key
    // is absent.
    engine::PlayerPrefs::Close();
    ASSERT_TRUE(engine::PlayerPrefs::Open(host().DataDir().string()));
    EXPECT_EQ(engine::PlayerPrefs::GetString("SomeFeature.Key", "gone"), "gone");
    EXPECT_EQ(LevelPlayerPrefs::GetScore(7), 0);
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 1);
}

}  // namespace
}  // namespace social_test
