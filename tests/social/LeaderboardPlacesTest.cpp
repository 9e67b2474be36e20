// Where the friends leaderboard opens and closes by itself, with friends from the loopback backend and a player
// logged in to the sandbox social network (profile from a loopback graph): a second after a won level's menu shows
// it ranks that level, for a player with the friends permission only, and goes with the menu; on the map the play
// dialog makes it step aside, and so does Play.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/Scene/WinMenuView.h"
#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"
#include "Scenes/SceneList.h"
#include "Scripts/HelperClass/SPFacebook.h"
#include "Scripts/HelperClass/SPFacebookSetting.h"
#include "Scripts/Shop/PopupCanvas.h"
#include "SocialFixture.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "ZorvSocial/DravikLb/DravikLBCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "platform/social/SandboxSocial.h"
#include "support/LoopbackServer.h"

namespace social_test {
namespace {

constexpr int LEVEL = 14;

class LeaderboardPlacesTest : public SocialFixture {
protected:
    LeaderboardPlacesTest() : SocialFixture(540, 960) {
        engine::Random::Seed(20240310);
        GlobalData::LoadLevelData(false);
        SceneList::RegisterAll();
        graph.Server().Get(R"(/v1/.*)", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"id":"1001","name":"Kim","first_name":"Kim","gender":"female"})", "application/json");
        });
        EXPECT_TRUE(graph.Start());
        SPFacebookSetting setting;
        setting.appId = "app-1";
        setting.clientToken = "client-secret-7";
        setting.graphBaseUrl = graph.Url("/v1/");
        SPFacebookSetting::UseForTests(setting);
        social->defaultAccount = platform::SandboxSocial::Account{FB_USER, FB_TOKEN};
        platform::Social::SetCurrent(social);
        BackendKnows({{"Facebook.2002", "u-ann", "Ann", {{LEVEL, 900}}}, {"Facebook.3003", "u-bob", "Bob", {{LEVEL, 700}}}});
        LocalHas(18);
    }
    ~LeaderboardPlacesTest() override {
        platform::Social::SetCurrent(nullptr);
        SPFacebookSetting::ResetForTests();
    }

    /// The player logs in to the social network and the backend's friends come down; the profile is loaded.
    void LogIn() {
        Connect();
        FacebookManager::Instance()->Login();
        ASSERT_TRUE(StepUntil([] { return SPFacebook::Instance()->s_CurrentUser.has_value(); }, 5.0));
        Settle();
    }
    static void Load(int scene) { ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene)); }
    static PlaneTweener* Board() { return PopupCanvas::Instance()->dravikLeaderboardPlane.get(); }
    static bool BoardShown() { return Board() != nullptr && Board()->gameObject()->activeInHierarchy(); }
    /// The game scene's win menu comes up, as a won level brings it.
    void WinMenuShows(bool on) {
        WinMenuView* menu = engine::FindObjectOfType<WinMenuView>(true);
        ASSERT_NE(menu, nullptr);
        menu->gameObject()->SetActive(on);
    }
    void PlayTheLevel() {
        LevelSelectController::QueuedLevel = LEVEL;
        GlobalData::SetCurrentLevel(LEVEL);
        Load(SceneList::GAME);
        StepSeconds(1.0);
    }

    std::shared_ptr<platform::SandboxSocial> social = std::make_shared<platform::SandboxSocial>();
    testsupport::LoopbackServer graph;
};

TEST_F(LeaderboardPlacesTest, AWonLevelsRanksFollowItsMenuASecondLaterAndGoWithIt) {
    LogIn();
    ASSERT_TRUE(FacebookManager::Instance()->HasGrantedFriendsPermissions());
    PlayTheLevel();
    ASSERT_FALSE(BoardShown()) << "building the level opens nothing";
    WinMenuShows(true);
    StepSeconds(0.5);
    EXPECT_FALSE(BoardShown()) << "the ranks wait a second";
    StepSeconds(1.5);
    ASSERT_TRUE(BoardShown());
    const auto& rows = DravikLBCanvas::Instance()->LevelScoreList;
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().UserId, "u-ann");
    EXPECT_EQ(rows.front().Score, 900) << "ranked by the level just played";

    WinMenuShows(false);
    StepSeconds(1.5);
    EXPECT_FALSE(BoardShown());
}

TEST_F(LeaderboardPlacesTest, WithoutTheFriendsPermissionAWinOpensNoRanks) {
    social->defaultAccount->allows = {"public_profile", "email"};
    LogIn();
    ASSERT_FALSE(FacebookManager::Instance()->HasGrantedFriendsPermissions());
    PlayTheLevel();
    WinMenuShows(true);
    StepSeconds(2.0);
    EXPECT_FALSE(BoardShown());
}

TEST_F(LeaderboardPlacesTest, OnTheMapThePlayDialogAndPlayEachCloseTheRanks) {
    LogIn();
    Load(SceneList::MAP);
    StepSeconds(2.0);
    PopupCanvas::Show(PopupCanvas::PopupType::DRAVIK_LEADERBOARD);
    StepSeconds(1.5);
    ASSERT_TRUE(BoardShown());
    LevelSelectController::ShowPlayDialog(LEVEL);
    ASSERT_TRUE(StepUntil([] { return LevelSelectController::Instance()->IsPlayDialogOpen(); }, 5.0));
    StepSeconds(1.0);
    EXPECT_FALSE(BoardShown()) << "the dialog's opening closes the ranks";

    // Opened again over the dialog, the ranks go when Play starts the level.
    PopupCanvas::Show(PopupCanvas::PopupType::DRAVIK_LEADERBOARD);
    StepSeconds(1.5);
    ASSERT_TRUE(BoardShown());
    LevelSelectController::Instance()->PlayGame();
    StepSeconds(0.6);
    EXPECT_FALSE(BoardShown());
}

}  // namespace
}  // namespace social_test
