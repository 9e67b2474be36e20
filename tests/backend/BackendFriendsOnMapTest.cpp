// The backend's friends on the real map: once the backend knows a friend's best level, the map scene puts that
// friend's marker at that level (a friend behind the player at the player's own) when it opens, and a screenshot
// shows it as the player sees it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dravik/Managers/Dravik.h"
#include "Dravik/Managers/DravikAccounts.h"
#include "Dravik/Managers/DravikLogin.h"
#include "Dravik/Managers/DravikScoreManager.h"
#include "Dravik/Managers/DravikSocialMapManager.h"
#include "ZorvSocial/DravikLb/DravikFriendsMap.h"
#include "ZorvSocial/DravikLb/DravikLBFriendUI.h"
#include "ZorvLib/Core/ZorvNetworkStatus.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include "map/MapTestSupport.h"

namespace backend_test {
namespace {

using namespace Zorv::Dravik;

class BackendFriendsOnMapTest : public map_test::MapTest {
protected:
    BackendFriendsOnMapTest() {
        Zorv::ZorvNetworkStatus::SetSource(
            [] { return Zorv::ZorvNetworkStatus::NetworkReachability::ReachableViaLocalAreaNetwork; });
        Zorv::ZorvReachability* reach = Zorv::ZorvReachability::Instance();
        reach->pingStatus = reach->osStatus = Zorv::ZorvReachability::InternetStatus::Online;
        DravikAccounts::sourceForTests = [] { return DravikAccounts::Facts{}; };
        Dravik::Instance()->Initialize("", false);
        DravikLogin::CachedCognitoCredentials& identity = DravikLogin::Instance()->CachedCredentials();
        identity.CognitoId = "u-me";
        identity.LoginProviders = {DravikLogin::GOOGLE_PROVIDER};
    }
    ~BackendFriendsOnMapTest() override { Zorv::ZorvNetworkStatus::SetSource({}); }

    /// What a download brings: a friend's account and best scores.
    static void BackendKnows(const char* userId, const char* name, std::vector<std::pair<int, int>> scores) {
        DravikSocialMap map;
        map.SocialId = std::string(DravikSocialMapManager::GOOGLE_PREFIX) + userId;
        map.UserId = userId;
        map.Name = name;
        Dravik::Instance()->SocialMapManager->SocialMapsLoaded(std::vector<DravikSocialMap>{map});
        std::vector<DravikScore> list;
        for (const auto& [level, value] : scores) {
            DravikScore score;
            score.UserId = userId;
            score.LevelId = level;
            score.ScoreValue = value;
            list.push_back(score);
        }
        Dravik::Instance()->ScoreManager->ScoreListLoaded(list);
    }
};

TEST_F(BackendFriendsOnMapTest, TheMapOpensWithEachFriendAtTheirBestLevel) {
    Progress(8);
    BackendKnows("u-ann", "Ann", {{2, 900}, {6, 700}});
    BackendKnows("u-bob", "Bob", {{3, 400}});
    LoadMap();
    host.Step(30);
    std::vector<std::string> shown;
    for (DravikLBFriendUI* marker : engine::FindObjectsOfType<DravikLBFriendUI>(false)) {
        shown.push_back(marker->user.Name + "@" + std::to_string(marker->user.Score));
    }
    std::sort(shown.begin(), shown.end());
    // Both are behind the player's level 8, so both stand there, beside the player.
    EXPECT_EQ(shown, (std::vector<std::string>{"Ann@8", "Bob@8"}));
    Screenshot("map-backend-friends");
}

}  // namespace
}  // namespace backend_test
