/*
 * Takes every way of logging in to one common end, LoggedIn. A session found when the SDK comes
 * up, a login that is already valid and a finished SDK dialog all arrive there. If the device is
 * offline, LoggedIn parks itself on the reachability event and runs again when that fires;
 * otherwise it records the account, starts the timed post-login steps and raises OnLogin. Event
 * subscriptions are keyed by this object, which is how a pending wait or a one-time handler is
 * taken back.
 */
#include "ZorvSocial/Core/FacebookManager.h"

#include "Scripts/HelperClass/SPFacebook.h"
#include "ZorvLib/Lib/Singletons/ZorvLoginReporter.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include "ZorvSocial/Core/ZorvGameServiceManager.h"
#include "engine/core/GameObject.h"
#include "engine/storage/ObscuredPrefs.h"

void FacebookManager::Init() {
    ZorvSingleton::Init();
    // Subscribed before the SDK layer is first touched below, so a completion raised during its
    // creation is not missed.
    SPFacebook::OnInitCompleteAction.Add(this, [this] { OnInitComplete(); });
    // The first access brings the SDK layer into being, and with it the SDK's initialisation.
    ZorvLog::Dbg(SPFacebook::Instance()->gameObject()->name());
}

void FacebookManager::OnInitComplete() {
    SPFacebook::OnInitCompleteAction.Remove(this);
    SPFacebook::Instance()->EnableAdvertiserTracking(true);
    // A session the SDK already holds is completed at start-up, without the player asking for it.
    if (IsLoggedIn()) Login();
}

bool FacebookManager::IsLoggedIn() const {
    const platform::Social& social = platform::Social::Current();
    return social.IsInitialized() && social.IsLoggedIn();
}

std::string FacebookManager::UserId() const {
    if (!IsLoggedIn()) return {};
    auto token = platform::Social::Current().CurrentAccessToken();
    // The token is checked separately from the login state; without one the id is empty, and
    // IsValidLogin then answers false.
    return token ? token->userId : std::string();
}

std::string FacebookManager::TokenString() const {
    if (!IsLoggedIn()) return {};
    auto token = platform::Social::Current().CurrentAccessToken();
    return token ? token->tokenString : std::string();
}

bool FacebookManager::IsValidLogin() const { return IsLoggedIn() && !UserId().empty() && !TokenString().empty(); }

bool FacebookManager::HasGrantedFriendsPermissions() const {
    // HasInstance comes first so that a mere question does not bring the SDK layer into being.
    return IsValidLogin() && SPFacebook::HasInstance() && SPFacebook::Instance()->HasFriendsPermission();
}

std::string FacebookManager::GetMyName() const {
    if (!IsLoggedIn() || !platform::Social::Current().CurrentAccessToken() || !SPFacebook::HasInstance()) return {};
    // The profile arrives some time after the login, so a logged-in player can still have no name
    // here.
    const auto& user = SPFacebook::Instance()->s_CurrentUser;
    return user ? user->Name : std::string();
}

std::string FacebookManager::GetMyFirstName() const {
    if (!IsLoggedIn() || !platform::Social::Current().CurrentAccessToken() || !SPFacebook::HasInstance()) return {};
    const auto& user = SPFacebook::Instance()->s_CurrentUser;
    return user ? user->FirstName : std::string();
}

void FacebookManager::Login() {
    if (IsValidLogin()) {
        LoggedIn();
        return;
    }
    StartSdkLogin();
}

void FacebookManager::LoginWithFriendsPermission() {
    const bool granted = HasGrantedFriendsPermissions();
    ZorvLog::Info(std::string("FacebookManager.LoginWithFriendsPermission HasGrantedFriendsPermissions : ") +
                  (granted ? "True" : "False"));
    // A valid login without the friends permission also goes on to the SDK login, unlike in Login.
    if (granted) {
        LoggedIn();
        return;
    }
    StartSdkLogin();
}

void FacebookManager::StartSdkLogin() {
    SPFacebook::OnAuthCompleteAction.Add(this, [this](const platform::SocialLoginResult& result) { AuthCallback(result); });
    SPFacebook::Instance()->Login();
}

void FacebookManager::AuthCallback(const platform::SocialLoginResult& result) {
    // Success is judged by the session as it now stands, not by the result, which only supplies
    // the error text.
    if (IsValidLogin()) {
        LoggedIn();
    } else {
        ZorvLog::Warn("Failed to Facebook log in:" + result.error);
    }
}

void FacebookManager::Logout() {
    // Without a login nothing happens, and OnLogout is not raised.
    if (!IsLoggedIn()) return;
    // A completion still waiting for the internet belongs to the login that ends here.
    Zorv::ZorvReachability::InternetAvailable.Remove(this);
    SPFacebook::Instance()->Logout();
    OnLogout.Invoke();
}

void FacebookManager::LoggedIn() {
    // Drops any earlier wait first. This keeps repeated offline logins from piling up, and ends
    // the wait when the call comes from the handler below.
    Zorv::ZorvReachability::InternetAvailable.Remove(this);
    if (Zorv::ZorvReachability::IsOffline()) {
        Zorv::ZorvReachability::InternetAvailable.Add(this, [this] {
            // The login is checked again because it may have ended while offline. The repeated
            // call also tests the connection again, and waits once more if it has dropped.
            if (IsValidLogin()) {
                LoggedIn();
            } else {
                Zorv::ZorvReachability::InternetAvailable.Remove(this);
                ZorvLog::Info("FacebookManager: the login that waited for the internet is gone");
            }
        });
        return;
    }
    SPFacebook* sdk = SPFacebook::Instance();
    sdk->KeepAccount(UserId());
    sdk->LoadPermissions();
    StartSteps(PostLoginSequence());
    OnLogin.Invoke();
    // Set after OnLogin has been raised, so a listener that reads the flag during the event still
    // sees its earlier value.
    needToShowLastLevel = true;
}

engine::Steps FacebookManager::PostLoginSequence() {
    // Handlers are added before the requests go out, so an immediate answer still finds them.
    SPFacebook::OnUserDataRequestCompleteAction.Add(this, [this](const FbUserDataResult& r) { OnUserData(r); });
    SPFacebook::OnFriendsDataRequestCompleteAction.Add(this, [this](const FbFriendsResult& r) { OnFriendsData(r); });
    SPFacebook::Instance()->LoadUserData();
    if (HasGrantedFriendsPermissions()) SPFacebook::Instance()->LoadFriendsInfo(FRIENDS_LIMIT);
    // A fixed pause, not tied to the profile's arrival: the steps go on even if the request fails
    // or is still running.
    co_await engine::Seconds{PROFILE_WAIT_SECONDS};

    if (Zorv::ZorvGameServiceManager* games = Zorv::ZorvGameServiceManager::Instance()) {
        games->UnlockAchievement(ACHIEVEMENT_FB_ID);
    }
    engine::ObscuredPrefs::SetBool(FB_ACHIEVMENT_REWARDED, true);
    co_await engine::Seconds{ACHIEVEMENT_WAIT_SECONDS};

    // The invites' bookkeeping starts here once the invite manager is in the game.
    if (ZorvLoginReporter* reporter = ZorvLoginReporter::Instance()) reporter->ReportFbLogin();
}

void FacebookManager::OnUserData(const FbUserDataResult& result) {
    // Each handler takes itself off on the first answer, so one login handles one result.
    SPFacebook::OnUserDataRequestCompleteAction.Remove(this);
    if (result.IsSucceeded) {
        ZorvLog::Info("Facebook User Data loaded successfully");
    } else {
        ZorvLog::Error("Failed to load Facebook user data: " + result.Error);
    }
}

void FacebookManager::OnFriendsData(const FbFriendsResult& result) {
    SPFacebook::OnFriendsDataRequestCompleteAction.Remove(this);
    if (result.IsSucceeded) {
        ZorvLog::Info("Facebook Friends Data loaded successfully");
    } else {
        // A failure is only logged; the login itself stays complete.
        ZorvLog::Error("Failed to load Facebook user friends data: " + result.Error);
    }
}
