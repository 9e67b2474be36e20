#pragma once
// The social map: which backend user owns which social-network or game-service account, for the player and the
// player's friends. It turns the friend lists into download requests, submits the player's own accounts for upload
// when they change, and answers who the backend friends are (FriendIds) and which account stands for each of them
// (UserIdMap; a social-network account wins over any other of the same user).
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Dravik/DataModel/DravikSocialMap.h"
#include "engine/core/Component.h"

namespace Zorv::Dravik {

class DravikSocialMapManager : public engine::Component {
public:
    static constexpr const char* PP_KEY = "SocialIdMapKey";
    static constexpr const char* FACEBOOK_PREFIX = "Facebook.";
    static constexpr const char* GOOGLE_PREFIX = "Google.";
    static constexpr const char* TWITTER_PREFIX = "Twitter.";
    /// Seconds from an account change to the upload check's arming (which then waits its own 25 s).
    static constexpr float SUBMIT_DELAY = 10.0f;

    std::map<std::string, DravikSocialMap> SocialIdMap;
    std::map<std::string, DravikSocialMap> UserIdMap;
    std::set<std::string> FriendIds;
    std::optional<int> tweenId;

    /// ReadLocal, the account events, then Refresh.
    void Initialize();
    /// Loads the map (empty when nothing is stored or it does not read) and rebuilds the tables.
    void ReadLocal();
    /// Queues downloads for the game-service friends, the social-network friends and the other games' ids.
    void Refresh();
    void SocialMapsLoaded(const std::optional<std::vector<DravikSocialMap>>& friends);
    /// The player's own account links that are new or changed (all of them with `forceUpload`); they are merged
    /// at once, so an unchanged account is not listed twice.
    std::vector<DravikSocialMap> GetSocialMapsToUpload(bool forceUpload);
    /// Arms an upload check for changed account links.
    void SubmitSocialMap();
    void DeleteLocal();
    std::optional<std::string> GetUserId(const std::string& socialId) const;
    static bool IsFbMap(const DravikSocialMap& map);

    void NativeFriendsLoaded();
    void OnFbFriendsLoaded();
    void OnCrossIdsLoaded();
    /// A list of links (friend id, user id) from the linked-friends manager.
    void OnLinkFriendUpdate(const std::vector<std::pair<std::string, std::string>>& links);

protected:
    void OnDestroy() override;

private:
    void SocialIdMapUpdated();
    static bool Connected();
};

}  // namespace Zorv::Dravik
