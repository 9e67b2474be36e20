// The social buttons where the player meets them, through the sandbox social network and game service: the home
// screen's connect button gives way to the player's photo once any login is valid (and comes back after the
// logout); a tap on the photo asks for the first login step still missing; the settings panel's social row reads
// "Connect" or "Disconnect", logs in, and logs out only after a "Yes".
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Marrowby/LoginManager.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scenes/SceneList.h"
#include "Scripts/Settings/SettingsPanelPrefab.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/Texture2D.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "ZorvSocial/DravikLb/DravikLBCanvas.h"
#include "ZorvSocial/UIHelper/FbSettingButton.h"
#include "ZorvSocial/UIHelper/MyPhotoButton.h"
#include "accounts/AccountsFixture.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"

namespace social_test {
namespace {

using ::testing::Contains;

// Home-screen tests share this fixture: a sandbox game-service player is ready but not logged in,
// and each test picks its logins through the helpers. The helpers use ASSERT, which leaves only
// the helper itself, so a test carries on after a failed login or scene load.
class SocialButtonsTest : public accounts_test::AccountsFixture {
protected:
    SocialButtonsTest() {
        GlobalData::LoadLevelData(false);
        SceneList::RegisterAll();
        // The unlock is written before UnlockManager initializes. The photo button later shows
        // this same number as "1,234".
        LevelPlayerPrefs::SetUnlock(1234);
        UnlockManager::Instance()->Initialize();
        platform::GameServicePlayer player;
        player.id = "g-42";
        player.userName = "Kim";
        player.idToken = "id-token-secret-9";
        games->player = player;
    }

    void Home() {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(SceneList::HOME));
        StepSeconds(1.0);
    }
    // Hidden objects are searched too, which lets the photo tests reach the button while nobody is
    // logged in. Only objects with a RectTransform are seen, and the first match wins, so the
    // names looked up should be unique.
    static engine::GameObject* Find(const std::string& name) {
        for (engine::Transform* t : engine::FindObjectsOfType<engine::RectTransform>(true)) {
            if (t->gameObject()->name() == name) return t->gameObject();
        }
        return nullptr;
    }
    // An object under a hidden parent counts as not showing, and so does a name that does not
    // exist. A misspelt name would pass a negative check, so pair it with a positive one.
    static bool Showing(const std::string& name) {
        engine::GameObject* go = Find(name);
        return go != nullptr && go->activeInHierarchy();
    }
    void FacebookLogin() {
        FacebookManager::Instance()->Login();
        StepSeconds(2.0);
        ASSERT_TRUE(FacebookManager::Instance()->IsValidLogin());
    }
    void GameServiceLogin() {
        LoginManager::Instance()->Connect();
        StepSeconds(1.0);
        ASSERT_TRUE(LoginManager::IsValidGoogleLogin());
    }
    /// Calls that began a login since `from`, in the order the sandboxes saw them.
    std::vector<std::string> LoginsSince(size_t socialFrom, size_t gamesFrom) const {
        std::vector<std::string> out;
        // The starting points are trace lengths taken before the action under test. Each sandbox
        // has its own trace, so social logins are listed before game-service ones whichever came
        // first in time.
        for (size_t i = socialFrom; i < social->trace.size(); ++i) {
            // rfind with position 0 can match only at the start, which makes it a prefix test:
            // entries that merely contain "login" further in are left out.
            if (social->trace[i].rfind("login", 0) == 0) out.push_back("social " + social->trace[i]);
        }
        for (size_t i = gamesFrom; i < games->trace.size(); ++i) {
            if (games->trace[i].rfind("authenticate", 0) == 0) out.push_back("games " + games->trace[i]);
        }
        return out;
    }
};

struct LoginCase {
    const char* name;
    bool facebook;
    bool gameService;
};

void PrintTo(const LoginCase& c, std::ostream* os) { *os << c.name; }

class HomeLoginTest : public SocialButtonsTest, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(HomeLoginTest, TheConnectButtonGivesWayToThePlayersPhotoOnceSignedIn) {
    const LoginCase& c = GetParam();
    Home();
    EXPECT_TRUE(Showing("SocialLoginButton"));
    EXPECT_FALSE(Showing("MyPhotoButton"));
    // The login happens with the home screen already loaded, so the buttons have to swap in
    // response to it, without a reload.
    if (c.facebook) FacebookLogin();
    if (c.gameService) GameServiceLogin();
    StepSeconds(0.1);
    EXPECT_FALSE(Showing("SocialLoginButton"));
    ASSERT_TRUE(Showing("MyPhotoButton"));
    EXPECT_EQ(Find("MyPhotoButton")->GetComponent<MyPhotoButton>()->maxLevelText->text(), "1,234")
        << "the highest level";

    // Only the login made above is undone. As each case has exactly one, no valid login remains
    // and the connect button must return.
    if (c.facebook) FacebookManager::Instance()->Logout();
    if (c.gameService) LoginManager::Instance()->Disconnect();
    StepSeconds(0.5);
    EXPECT_TRUE(Showing("SocialLoginButton"));
    EXPECT_FALSE(Showing("MyPhotoButton"));
}

INSTANTIATE_TEST_SUITE_P(Logins, HomeLoginTest,
                         ::testing::Values(LoginCase{"SocialNetwork", true, false},
                                           LoginCase{"GameService", false, true}),
                         [](const ::testing::TestParamInfo<LoginCase>& info) { return std::string(info.param.name); });

struct PhotoTapCase {
    const char* name;
    bool facebook;
    // When false, the account grants only the profile and the email, so the Facebook login is
    // valid but still lacks its friends permission.
    bool friendsGranted;
    bool gameService;
    /// The login the tap starts, empty for none.
    const char* asked;
};

void PrintTo(const PhotoTapCase& c, std::ostream* os) { *os << c.name; }

class PhotoTapTest : public SocialButtonsTest, public ::testing::WithParamInterface<PhotoTapCase> {};

TEST_P(PhotoTapTest, ATapOnThePhotoAsksForTheFirstLoginStepStillMissing) {
    const PhotoTapCase& c = GetParam();
    // The grant is narrowed before the login helper runs, so that login already ends without the
    // friends permission.
    if (!c.friendsGranted) social->defaultAccount->allows = {"public_profile", "email"};
    Home();
    if (c.facebook) FacebookLogin();
    if (c.gameService) GameServiceLogin();
    engine::GameObject* go = Find("MyPhotoButton");
    ASSERT_NE(go, nullptr);
    // The lengths are taken after the preparing logins, so only logins started by the tap are
    // counted.
    const size_t s = social->trace.size();
    const size_t g = games->trace.size();
    // Calling the handler directly also works in the "LoggedOut" case, where the photo button
    // exists but is hidden.
    go->GetComponent<MyPhotoButton>()->OnClick();
    StepSeconds(2.0);
    const std::vector<std::string> asked = LoginsSince(s, g);
    if (std::string(c.asked).empty()) {
        // The message is evaluated only when the check fails, and then the list has an entry, so
        // front() is never called on an empty vector.
        EXPECT_TRUE(asked.empty()) << asked.front();
    } else {
        EXPECT_THAT(asked, ::testing::ElementsAre(c.asked));
    }
    // A tap that asks for a login ends logged in. "LoggedOut" gives false or true, hence true;
    // "GameServiceOnly" gives false or false, so the tap must leave Facebook logged out.
    EXPECT_EQ(FacebookManager::Instance()->IsLoggedIn(), c.facebook || !std::string(c.asked).empty());
}

// A missing Facebook login and a missing friends permission lead to the same request. A
// game-service login alone is enough for the tap to ask for nothing.
INSTANTIATE_TEST_SUITE_P(
    Steps, PhotoTapTest,
    ::testing::Values(PhotoTapCase{"LoggedOut", false, true, false, "social login user_friends,email"},
                      PhotoTapCase{"NoFriendsPermission", true, false, false, "social login user_friends,email"},
                      PhotoTapCase{"EverythingGranted", true, true, false, ""},
                      PhotoTapCase{"GameServiceOnly", false, true, true, ""}),
    [](const ::testing::TestParamInfo<PhotoTapCase>& info) { return std::string(info.param.name); });

class SettingRowTest : public SocialButtonsTest {
protected:
    /// The home screen's settings panel, opened as its button opens it; its social row.
    FbSettingButton* OpenSettings() {
        Home();
        // The panel is looked up while it may still be hidden. If it is missing the result is
        // null, so callers must assert on the row before using Label() or FrameShown(), which
        // dereference it unchecked.
        engine::GameObject* panel = Find(SettingsPanelPrefab::NAME);
        if (panel == nullptr) return nullptr;
        // The panel is activated before its tweener is shown, and the row is fetched only after
        // the opening has had time to run.
        panel->SetActive(true);
        if (auto* tweener = panel->GetComponent<PlaneTweener>()) tweener->Show();
        StepSeconds(0.8);
        return engine::FindObjectOfType<FbSettingButton>();
    }
    static std::string Label(FbSettingButton* row) { return row->connectText->text(); }
    static bool FrameShown(FbSettingButton* row) { return row->frame->gameObject()->activeInHierarchy(); }
    /// Answers the standing dialog with the button labelled `text`.
    void Answer(const std::string& text) {
        // The dialog is found by type alone, so only one should be standing. The assert leaves
        // just this helper; the caller then fails on the login state it checks next.
        ZorvDialogUI* dialog = engine::FindObjectOfType<ZorvDialogUI>();
        ASSERT_NE(dialog, nullptr) << "the disconnect dialog";
        dialog->ButtonClicked(text);
        StepSeconds(0.8);
    }
};

TEST_F(SettingRowTest, TheRowLogsInAndShowsThePlayersPhotoInItsFrame) {
    FbSettingButton* row = OpenSettings();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Label(row), "Connect");
    EXPECT_FALSE(FrameShown(row));
    // No override means that the image still shows its own sprite; the player's photo is laid over
    // it and does not replace it.
    EXPECT_EQ(row->photo->overrideSprite(), nullptr) << "the network's glyph while logged out";

    row->OnClick();
    StepSeconds(2.0);
    ASSERT_TRUE(FacebookManager::Instance()->IsLoggedIn());
    EXPECT_EQ(Label(row), "Disconnect");
    EXPECT_TRUE(FrameShown(row));
    // The player's photo arrives with the profile; the row shows it when the leaderboard has it.
    DravikLBCanvas::Instance()->MyPhoto = std::make_shared<Zorv::Texture2D>(64, 64, Zorv::Texture2D::Format::RGBA32);
    // The event is raised by hand once the photo is set, and the check follows without a step in
    // between, so the row has to refresh inside this call.
    DravikLBCanvas::DataRefreshed.Invoke();
    EXPECT_NE(row->photo->overrideSprite(), nullptr);
}

TEST_F(SettingRowTest, LoggingOutAsksFirstAndOnlyYesLogsOut) {
    FbSettingButton* row = OpenSettings();
    ASSERT_NE(row, nullptr);
    // The login is made behind the open panel and not through the row, so "Disconnect" below shows
    // that the row follows logins started elsewhere.
    FacebookLogin();
    StepSeconds(0.2);
    ASSERT_EQ(Label(row), "Disconnect");

    row->OnClick();
    StepSeconds(0.8);
    Answer("No");
    EXPECT_TRUE(FacebookManager::Instance()->IsLoggedIn()) << "\"No\" keeps the login";
    EXPECT_EQ(Label(row), "Disconnect");

    StepSeconds(1.0);
    // After a "No" the row must be able to ask again: this click has to bring up a dialog once
    // more for "Yes" to answer.
    row->OnClick();
    StepSeconds(0.8);
    Answer("Yes");
    EXPECT_FALSE(FacebookManager::Instance()->IsLoggedIn());
    EXPECT_EQ(Label(row), "Connect") << "the row looks again once the logout is done";
    EXPECT_FALSE(FrameShown(row));
}

}  // namespace
}  // namespace social_test
