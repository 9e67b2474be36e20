#pragma once
// The social-network session as the rest of the game sees it: whether a valid login exists, the user id and the
// access token, login and logout, and the post-login sequence (profile, friends, the social achievement, the login
// report). OnLogin is raised after every completed login, OnLogout after a logout.
//
// A login that completes while the device is offline waits for the internet to come back and then completes once;
// should the login be gone by then (logged out meanwhile), nothing completes. The access token is a secret: no
// log line carries it.
#include <string>

#include "Scripts/HelperClass/FbFriendsResult.h"
#include "Scripts/HelperClass/FbUserDataResult.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"
#include "engine/core/Steps.h"
#include "platform/social/Social.h"

class FacebookManager : public Zorv::ZorvSingleton<FacebookManager> {
public:
    /// Protected-store key of a boolean: the social achievement was unlocked.
    static constexpr const char* FB_ACHIEVMENT_REWARDED = "facebookAchievementrewarded";
    /// The generic id of the achievement a login earns.
    static constexpr const char* ACHIEVEMENT_FB_ID = "Facebook";
    /// Friends asked for after a login.
    static constexpr int FRIENDS_LIMIT = 50;
    static constexpr float PROFILE_WAIT_SECONDS = 1.0f;
    static constexpr float ACHIEVEMENT_WAIT_SECONDS = 0.5f;

    /// Raised after a completed login and after Logout.
    static inline engine::Event<> OnLogin;
    static inline engine::Event<> OnLogout;
    /// Set at every completed login; the map moves its marker to the highest unlocked level and clears it. Static so
    /// that the map reads it without bringing the session into being.
    static inline bool needToShowLastLevel = false;

    /// Read by the backend login; nothing sets it.
    bool IsSilentLogin = false;

    FacebookManager() = default;

    void Init() override;

    /// The SDK reports a logged-in user.
    bool IsLoggedIn() const;
    /// The current token's user id; empty when logged out.
    std::string UserId() const;
    /// The current token's text; empty when logged out. A secret: never log it.
    std::string TokenString() const;
    bool IsValidLogin() const;
    bool HasGrantedFriendsPermissions() const;
    /// The loaded profile's name / first name; empty before the profile came.
    std::string GetMyName() const;
    std::string GetMyFirstName() const;

    /// A valid login completes at once; otherwise the SDK login opens.
    void Login();
    /// As Login, completing at once only when the friends permission is granted.
    void LoginWithFriendsPermission();
    /// When logged in: the SDK logs out, then OnLogout.
    void Logout();

private:
    void OnInitComplete();
    void AuthCallback(const platform::SocialLoginResult& result);
    void StartSdkLogin();
    void LoggedIn();
    engine::Steps PostLoginSequence();
    void OnUserData(const FbUserDataResult& result);
    void OnFriendsData(const FbFriendsResult& result);
};
