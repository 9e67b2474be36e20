#pragma once
// The player's links to other players through the backend. It keeps the links and the referral record (who
// brought this player in) in the protected store, fetches the player's links from the backend at most every
// 6 hours (about 12 s after it comes into being, 10 s into every new session, and at once after each upload),
// uploads new links, and gives a new player who came through a referral a one-time reward of 10 gems.
//
// The reward is never given for a referral that names the player themselves, and only once: the flag that says
// it was given is written to the store together with the gift. It runs where a scene holds it.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Dravik/Requests/LinkFriend.h"
#include "Dravik/Requests/LocalLinkFriendData.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"
#include "engine/core/Steps.h"

namespace Zorv::Dravik::API {

struct GetLinkFriendsResponse;

class DravikLinkFriendsManager : public ZorvSingleton<DravikLinkFriendsManager> {
public:
    static constexpr int ReferalReward = 10;
    static constexpr int MAX_REFERAL_CAP = 20;
    static constexpr float DELAY_FETCH = 2.0f;
    /// The fetch waits this long into a new session (game time).
    static constexpr float REFRESH_DELAY = 10.0f;
    static constexpr float REFRESH_HOURS_FRIENDS = 6.0f;
    static constexpr const char* EVENT_FETCH_FRIENDS = "DravikLinkFriendsManager.EVENT_FETCH_FRIENDS";
    static constexpr const char* SAVE_PATH_LOCAL_DATA = "linkFriendData";
    static constexpr const char* LINK_FRIEND_SOCIAL_ID = "LF";
    /// More links than this, stored or received, are no list the game or the backend made; the rest is dropped.
    static constexpr size_t MAX_LINKS = 1000;
    /// The scene in which no reward is given (the player is in a level).
    static constexpr const char* GAME_SCENE = "Game";

    /// Raised with the whole local list after links were loaded or merged.
    static inline engine::Event<const std::vector<LinkFriend>&> LinkFriendsUpdated;
    static inline engine::Event<const LinkFriend&> ReferalFriendUpdated;

    LocalLinkFriendData localLinkFriendData;
    /// The pending first refresh (a delayed call).
    std::optional<int> tweenId;
    std::optional<engine::StepsHandle> delayedRefreshCor;

    DravikLinkFriendsManager() = default;

    void Init() override;
    void RefreshPause() override;
    void Save() override;

    /// Asks the backend for the player's links (nothing while offline or without a backend identity).
    void GetLinkFriendsNow();
    /// Makes a link from the player to a friend, keeps it and uploads it.
    void CreateLinkFriend(const std::string& friendId, const std::string& friendName, const std::string& friendDp);
    /// Uploads one link; a stored link is fetched back at once.
    void CreateFriendNow(const LinkFriend& linkFriend);
    void AddToLocalLinkFriends(const LinkFriend& lf);
    /// Keeps `friendId` as the friend who referred the player; refused (logged) for the player's own id.
    void SaveReferalFriendWithId(const std::string& friendId, const std::string& friendName, const std::string& dp);
    void AddLocalReferalFriend(const LinkFriend& lf);
    /// The referral reward, when every rule holds (see the header comment).
    void OnUserDataLoaded();
    /// Uploads the referral record with its reward.
    void CreateMyReferralFriend();
    /// Merges the backend's links into the local list and raises LinkFriendsUpdated.
    void UpdateUnsyncedFriends(const std::vector<LinkFriend>& serverList);

    /// A new referral may replace the stored one only when it names the same friend (or either names none).
    bool IsValidReferralRequest(const LinkFriend& linkFriend) const;
    /// Whether the referral reward of `id` can be collected now (never for the player's own id).
    bool CanCollectReferalReward(const std::string& id) const;
    void AddToRewardedList(const std::string& id);
    bool IsNotRewarded(const std::string& userId) const;
    /// Whether a link from `userId` with rewards waits to be rewarded (never for the player's own id).
    bool CanRewardGift(const std::string& userId) const;
    void SetReferralStatus(bool isAlreadyReffered) { localLinkFriendData.IsAlreadyReferred = isAlreadyReffered; }

    const std::optional<std::vector<LinkFriend>>& GetLocalLinkFriends() const {
        return localLinkFriendData.LinkFriends;
    }
    std::shared_ptr<LinkFriend> GetReferalFriend() const { return localLinkFriendData.ReferralLinkFriend; }
    bool GetReferalTaskStatus() const { return localLinkFriendData.IsRewarded; }

    /// The backend game id and the player's backend id (empty without an identity).
    static std::string GameId();
    static std::string MyUserId();
    /// The player's name on the social network; none when it cannot be read.
    static std::optional<std::string> MyName();
    /// The player is logged in to the social network.
    static bool SocialLoggedIn();

protected:
    void OnDestroy() override;

private:
    engine::Steps DelayedRefresh();
    void CancelPendingCall();
    void Store();
    void Listen();
    static bool InGameScene();
    /// Drops what no list the game made would hold; answers how many links it dropped.
    static size_t Sanitize(std::vector<LinkFriend>& links);
    void LinksReceived(const GetLinkFriendsResponse& reply);
};

}  // namespace Zorv::Dravik::API
