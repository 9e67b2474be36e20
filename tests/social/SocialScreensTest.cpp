// The social screens as a player sees them, with friends from the loopback backend: the friends leaderboard with
// its rows and invitable friends, the friends standing on the map, the sign-in panel and
// the deletion's consents.
// The pictures go to the build folder (social-screens/), or to docs/screens with PLINKORY_SCREENS_DIR.
#include <gtest/gtest.h>

#include <string>

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"
#include "Scenes/SceneList.h"
#include "Scripts/HelperClass/SPFacebook.h"
#include "Scripts/Shop/PopupCanvas.h"
#include "Scripts/Special/FBConnectUI.h"
#include "Scripts/SpriteLoader.h"
#include "Scripts/UnlockManager.h"
#include "ZorvSocial/DravikLb/LBStar.h"
#include "SocialFixture.h"
#include "ZorvSocial/DravikLb/DravikFriendsMap.h"
#include "ZorvSocial/DravikLb/DravikLBCanvas.h"
#include "ZorvSocial/DravikLb/DravikLBFriendUI.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "support/ArtifactDir.h"

namespace social_test {
namespace {

class SocialScreensTest : public SocialFixture {
protected:
    SocialScreensTest() : SocialFixture(540, 960) {
        engine::Random::Seed(20240310);
        GlobalData::LoadLevelData(false);
        SceneList::RegisterAll();
        BackendKnows({{"Facebook.2002", "u-ann", "Ann", {{14, 5200}, {31, 900}}},
                      {"Facebook.3003", "u-bob", "Bob", {{14, 4100}, {22, 1200}}},
                      {"Facebook.4004", "u-cyd", "Cyd", {{14, 3300}, {18, 400}}},
                      {"Facebook.5005", "u-dee", "Dee <b>Bold</b>", {{9, 800}}}});
        LocalHas(18, {{14, 3900}});
        Connect();
    }
    void Load(int scene) {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene));
        StepSeconds(1.0);
    }
    void Shot(const std::string& name) {
        const std::string path = (testsupport::ArtifactDir("social-screens") / (name + ".png")).string();
        EXPECT_TRUE(host().SaveScreenshot(path)) << path;
    }
    static void Invitable(const char* id, const char* name) {
        FacebookUserInfo user;
        user.Id = id;
        user.Name = name;
        SPFacebook::Instance()->ZorvInvitableFriends[id] = user;
    }
};

TEST_F(SocialScreensTest, TheLeaderboardRanksTheFriendsWithInvitableFriendsAroundThem) {
    Invitable("9001", "Eli");
    Invitable("9002", "Fay");
    Load(SceneList::MAP);
    LevelSelectController::QueuedLevel = 14;
    PopupCanvas::Show(PopupCanvas::PopupType::DRAVIK_LEADERBOARD);
    StepSeconds(1.5);
    ASSERT_TRUE(DravikLBCanvas::HasInstance());
    const auto& rows = DravikLBCanvas::Instance()->LevelScoreList;
    ASSERT_GE(rows.size(), 6u);
    EXPECT_TRUE(rows.front().IsInvitable) << "one invitable friend stands above the leader";
    EXPECT_EQ(rows[1].UserId, "u-ann");
    EXPECT_TRUE(rows[1].IsTopRanker);
    // The rows were first filled while the list was closed; the invitable one still wears its own star.
    DravikLBFriendUI* first = DravikLBCanvas::Instance()->spawnedFriends.front().get();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->star && first->star->img && first->star->img->sprite());
    EXPECT_EQ(first->star->img->sprite()->name(), SpriteLoader::Instance()->others.invitableStar.name);
    Shot("social-leaderboard");
}

TEST_F(SocialScreensTest, FriendsStandOnTheMapAtTheirLevelOrTheirPlayersOwn) {
    Load(SceneList::MAP);
    ASSERT_TRUE(DravikFriendsMap::HasInstance());
    DravikFriendsMap::Instance()->Initialize();
    StepSeconds(0.5);
    // Ann is ahead at 31; Bob (22) too; Cyd and Dee are behind and stand at the player's level, 18.
    EXPECT_EQ(DravikFriendsMap::Instance()->GetMapFriends(31).size(), 1u);
    EXPECT_EQ(DravikFriendsMap::Instance()->GetMapFriends(22).size(), 1u);
    EXPECT_EQ(DravikFriendsMap::Instance()->GetMapFriends(18).size(), 2u);
    EXPECT_TRUE(DravikFriendsMap::Instance()->GetMapFriends(9).empty());
    Shot("social-map-friends");
}

TEST_F(SocialScreensTest, TheSignInPanelOffersTheLoginsAndTheDeletionItsTwoConsents) {
    device().platform = platform::RuntimePlatform::Android;
    Load(SceneList::HOME);
    ASSERT_TRUE(FBConnectUI::HasInstance());
    FBConnectUI::Instance()->Show();
    StepSeconds(1.0);
    Shot("social-sign-in");

    device().platform = platform::RuntimePlatform::IPhonePlayer;
    FBConnectUI* panel = FBConnectUI::Instance();
    panel->UpdateUI();
    panel->OnDeleteDataClick();
    panel->cond1->SetIsOn(true);
    StepSeconds(0.5);
    EXPECT_FALSE(panel->iAgreeBtn->interactable());
    Shot("social-delete-consents");
}

}  // namespace
}  // namespace social_test
