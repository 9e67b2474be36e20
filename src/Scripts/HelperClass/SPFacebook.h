#pragma once
// The thin layer over the social network's SDK (platform::Social): it initialises the SDK, logs in with the read
// permissions "user_friends" and "email", keeps the granted permissions, loads the player's profile and friends,
// keeps them in tables, builds photo addresses and raises one static event per SDK callback.
//
// Graph requests do not go through the SDK: they are sent over engine::Http to the graph address of the settings
// asset "SPFacebookSetting", with the access token in the Authorization header (never in the address, never in the
// log). With no address configured every request fails at once with a log line, and the game goes on as a guest.
//
// The friend table belongs to one account: when another account logs in, the profile and friends of the last one
// are forgotten first, so nobody else's friends linger. Log lines go straight to the engine log.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/HelperClass/FacebookUserInfo.h"
#include "Scripts/HelperClass/FbFriendsResult.h"
#include "Scripts/HelperClass/FbUserDataResult.h"
#include "Scripts/HelperClass/GraphReply.h"
#include "ZorvLib/Core/DownloadImage.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "ZorvSocial/Core/FbCrossId.h"
#include "engine/core/Event.h"
#include "platform/social/Social.h"
#include "platform/PollWork.h"

class SPFacebook : public Zorv::ZorvSingleton<SPFacebook> {
public:
    static constexpr const char* PERMISSION_FRIENDS = "user_friends";
    static constexpr const char* PERMISSION_EMAIL = "email";
    static constexpr const char* PROFILE_QUERY =
        "/me?fields=id,name,first_name,last_name,email,gender,birthday,age_range,picture";
    static constexpr const char* FRIEND_FIELDS = "first_name,id,last_name,name,link,locale,picture";
    /// Largest graph reply read, in bytes.
    static constexpr size_t MAX_REPLY_BYTES = 1024 * 1024;
    /// Most friends one reply may add.
    static constexpr size_t MAX_FRIENDS_PER_REPLY = 5000;
    static constexpr long GRAPH_TIMEOUT_MS = 30000;

    static inline engine::Event<> OnInitCompleteAction;
    static inline engine::Event<bool> OnFocusChangedAction;
    static inline engine::Event<> OnLoginStarted;
    static inline engine::Event<> OnLogOut;
    static inline engine::Event<const platform::SocialLoginResult&> OnAuthCompleteAction;
    static inline engine::Event<const FbUserDataResult&> OnUserDataRequestCompleteAction;
    static inline engine::Event<const FbFriendsResult&> OnFriendsDataRequestCompleteAction;

    /// The permissions granted to the current access token.
    std::vector<std::string> permissions;
    /// Friends loaded by the friends request, by id.
    std::map<std::string, FacebookUserInfo> friends;
    /// Friends who may be invited, by id; nothing fills it in this build.
    std::map<std::string, FacebookUserInfo> ZorvInvitableFriends;
    /// The logged-in player's profile; none until the profile request succeeded.
    std::optional<FacebookUserInfo> s_CurrentUser;
    /// The player's ids in our other games; nothing fills it in this build.
    std::vector<FbCrossId> FbCrossIdList;

    SPFacebook() = default;

    void Init() override;

    /// The SDK is initialised and reports a logged-in user.
    bool IsLoggedIn() const;
    /// The loaded profile's id while logged in; otherwise empty.
    std::string UserId() const;
    bool HasFriendsPermission() const;
    /// The ids of `friends`, in table order.
    std::vector<std::string> friendsIds() const;
    /// ZorvInvitableFriends' users, built on first use and then kept.
    const std::vector<FacebookUserInfo>& ZorvInvitableFriendsList();

    /// Raises OnLoginStarted and asks the SDK to log in with "user_friends" and "email".
    void Login();
    /// Raises OnLogOut and asks the SDK to log out; the tables keep their contents.
    void Logout();
    /// `permissions` becomes the current token's.
    void LoadPermissions();
    /// The profile request; OnUserDataRequestCompleteAction hears its outcome.
    void LoadUserData();
    /// The friends request with `count` as its limit; OnFriendsDataRequestCompleteAction hears its outcome.
    void LoadFriendsInfo(int count);
    const FacebookUserInfo* GetFriendById(const std::string& fbId) const;
    void EnableAdvertiserTracking(bool enable);
    /// The player's and friends' photo at 128 × 128 from the graph; anyone else's own picture address, or empty.
    std::string GetProfilePicUrl(const FacebookUserInfo& user) const;
    /// Downloads GetProfilePicUrl(user) through the image cache.
    void LoadFbUserPhoto(const FacebookUserInfo& user, Zorv::DownloadImage::Handler downloaded, bool memory);

    /// One graph request of `query` ("/me?fields=...") with `method` ("GET", "POST" or "DELETE"); `done` hears the
    /// outcome on a later frame, never inside this call.
    void GraphRequest(const std::string& query, const std::string& method, std::function<void(const GraphReply&)> done);
    /// The friends request's query for `count`: "/me?fields=friends.limit(<count>).fields(...)".
    static std::string FriendsQuery(int count);
    /// Forgets the profile and the friends when they belong to another account than `userId`.
    void KeepAccount(const std::string& userId);

protected:
    void Update() override;

private:
    // Wakes the sleeping poll when a service queues an answer.
    platform::PollWaker pollWaker_{[this] { WakeUpdate(); }};
    void LoginCallback(const platform::SocialLoginResult& result);
    void UserDataCallback(const GraphReply& reply);
    void FriendsDataCallback(const GraphReply& reply);
    void Fail(std::function<void(const GraphReply&)> done, std::string error);

    std::vector<FacebookUserInfo> invitableList_;
    bool invitableListBuilt_ = false;
    /// The account `friends` and `s_CurrentUser` were loaded for.
    std::string account_;
};
