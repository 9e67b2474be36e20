/*
 * Ties the sign-in sessions, the cloud identity and the data managers into one sequence.
 * Initialize sets the pool id, adds the managers and loads the kept identity, in that order,
 * before the login checks may start a request. DravikLogin answers later by calling Activate,
 * whose steps wait first for an identity id and then for a connection, and end in the first
 * RefreshData. RefreshPause repeats the refresh and the login checks. RefreshData is throttled
 * through lastRefresh, which UserLoggedOut resets.
 */
#include "Dravik/Managers/Dravik.h"

#include "DravikAPI/API/Core/DravikAPI.h"
#include "DravikAPI/Setting/DravikAPISetting.h"
#include "Dravik/Managers/DravikAccounts.h"
#include "Dravik/Managers/DravikLogin.h"
#include "Dravik/Managers/DravikScoreLoader.h"
#include "Dravik/Managers/DravikScoreManager.h"
#include "Dravik/Managers/DravikScoreSaver.h"
#include "Dravik/Managers/DravikSocialMapManager.h"
#include "Dravik/Managers/DravikTimers.h"
#include "Dravik/Managers/DravikUserDataManager.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "ZorvSocial/Core/ZorvGameServiceManager.h"
#include "ZorvLib/Core/ZorvIdentifiers.h"
#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalytics.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/ObscuredPrefs.h"

namespace Zorv::Dravik {
namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

const char* ReachabilityText() {
    if (ZorvReachability::IsReachable()) return "Online";
    return ZorvReachability::IsOffline() ? "Offline" : "Pending";
}

}  // namespace

std::string Dravik::GameId() {
    return API::DravikAPI::HasInstance() ? API::DravikAPI::Instance()->DravikGameId : std::string();
}

std::string Dravik::UserId() const {
    return DravikLogin::HasInstance() ? DravikLogin::Instance()->CognitoId() : std::string();
}

bool Dravik::IsInitialized() const { return !UserId().empty(); }
bool Dravik::IsConnected() const { return IsInitialized() && ZorvReachability::IsReachable(); }
// An anonymous identity passes IsConnected but fails here, because this test also needs a provider
// login.
bool Dravik::IsAuthConnected() const {
    return IsConnected() && DravikLogin::HasInstance() && DravikLogin::Instance()->IsAuthLoggedIn();
}
bool Dravik::IsLoggedIn() const { return IsInitialized(); }
bool Dravik::CAN_POST_SCORE() { return !ZorvLibSetting::IsAmazonUnderground(); }

void Dravik::Initialize(const std::string& identityPoolId, bool verbose) {
    engine::Log::Info("Enabled!");
    // DravikLogin hands the pool id to its client when that is first built, so it must be set
    // before the logins below. A malformed id is kept, with a warning.
    IdentityPoolId = identityPoolId.empty() ? DravikAPISetting::Instance().identityPoolId : identityPoolId;
    verboseLogging = verbose;
    if (IdentityPoolId.empty()) {
        ZorvLog::Info("Dravik: no identity pool configured; the backend identity stays off");
    } else if (IdentityPoolId.find(':') == std::string::npos) {
        ZorvLog::Warn("Dravik: the configured identity pool is not of the form region:id");
    }
    // Our identity client never logs replies, whatever the flag: they carry the session credentials.
    engine::GameObject* root = gameObject();
    // Each manager is added only while its reference is empty, so a second Initialize keeps the
    // first ones and their state.
    if (!ScoreManager) ScoreManager = engine::Ref<DravikScoreManager>(root->AddComponent<DravikScoreManager>());
    if (!SocialMapManager) SocialMapManager = engine::Ref<DravikSocialMapManager>(root->AddComponent<DravikSocialMapManager>());
    if (!ScoreLoader) ScoreLoader = engine::Ref<DravikScoreLoader>(root->AddComponent<DravikScoreLoader>());
    if (!ScoreSaver) ScoreSaver = engine::Ref<DravikScoreSaver>(root->AddComponent<DravikScoreSaver>());
    if (!UserDataManager) UserDataManager = engine::Ref<DravikUserDataManager>(root->AddComponent<DravikUserDataManager>());

    if (ZorvIdentifiers* ids = ZorvIdentifiers::Instance()) ids->Initialize();
    // Loads the identity stored by an earlier run. The login checks and Activate below depend on
    // it, so it has to come first.
    if (DravikLogin* login = DravikLogin::Instance()) login->Initialize();
    engine::Log::Info("Dravik Login is initialized!");

    // Subscribing alone would miss a session that was opened earlier, so each check also runs once
    // by hand.
    FacebookManager::OnLogin.Add(this, [this] { FbLoggedIn(); });
    FbLoggedIn();
    ZorvGameServiceManager::OnPlayerConnected.Add(this, [this] { GoogleLoggedIn(); });
    GoogleLoggedIn();
    if (DravikLogin::HasInstance()) {
        DravikLogin* login = DravikLogin::Instance();
        // An identity kept from an earlier run: its managers start from what they stored, not from nothing, even
        // when no login comes in this run.
        if (login->IsAuthLoggedIn()) Activate();
        login->RefreshIfStale();
    }
}

void Dravik::FbLoggedIn() {
    const DravikAccounts::Facts accounts = DravikAccounts::Read();
    if (!accounts.facebookValid) {
        ZorvLog::Info("Dravik: Fb login is invalid");
        return;
    }
    // A login the player asked for skips the timer; a silent one waits until it is due. Both rearm
    // it, so an asked login at hour 0 also puts the next silent one off to hour 120.
    if (!accounts.facebookSilent || DravikTimers::IsDue(EVENT_KEY_FB_LOGIN)) {
        if (DravikLogin* login = DravikLogin::Instance()) login->LoginProvider(MyLoginProvider::FACEBOOK);
        DravikTimers::Rearm(EVENT_KEY_FB_LOGIN, LOGIN_CHECK_HOURS);
    }
    engine::ObscuredPrefs::SetString(PP_KEY_FB_USER_ID, accounts.facebookUserId);
    FacebookManager::OnLogout.Add(this, [this] { FbLoggedOut(); });
}

void Dravik::GoogleLoggedIn() {
    const DravikAccounts::Facts accounts = DravikAccounts::Read();
    // Leaving while offline, before the timer is rearmed, keeps a hopeless attempt from using up
    // the 120 hours. The social-network check has no such test.
    if (!accounts.googleValid || ZorvReachability::IsOffline()) {
        ZorvLog::Info("Dravik: Google login is not connected");
        return;
    }
    if (!accounts.googleSilent || DravikTimers::IsDue(EVENT_KEY_GOOGLE_LOGIN)) {
        engine::Log::Info("Login provide : Google");
        if (DravikLogin* login = DravikLogin::Instance()) login->LoginProvider(MyLoginProvider::GOOGLE);
        DravikTimers::Rearm(EVENT_KEY_GOOGLE_LOGIN, LOGIN_CHECK_HOURS);
    }
    ZorvGameServiceManager::OnPlayerDisconnected.Add(this, [this] { GoogleLogout(); });
}

void Dravik::FbLoggedOut() {
    if (DravikLogin* login = DravikLogin::Instance()) login->LogoutProvider(MyLoginProvider::FACEBOOK);
}

void Dravik::GoogleLogout() {
    if (DravikLogin* login = DravikLogin::Instance()) login->LogoutProvider(MyLoginProvider::GOOGLE);
}

// Called for a kept identity at start, by DravikLogin once an identity id is known, and after a
// full logout. An anonymous identity stops here.
void Dravik::Activate() {
    const bool auth = DravikLogin::HasInstance() && DravikLogin::Instance()->IsAuthLoggedIn();
    engine::Log::Info(std::string("Is Auth Logged In: ") + TrueFalse(auth));
    if (!auth) return;
    ZorvLog::Warn("Starting the Activation");
    StartSteps(Activation());
}

engine::Steps Dravik::Activation() {
    while (!IsInitialized()) {
        engine::Log::Info(std::string("WaitForInitialization: ") + ReachabilityText());
        co_await engine::NextFrame{};
    }
    // Stored data is read before OnInitialized is raised, so its listeners find the managers set
    // up. This part needs an identity id but no connection.
    if (ScoreManager) ScoreManager->ReadLocal();
    if (SocialMapManager) SocialMapManager->Initialize();
    if (UserDataManager) UserDataManager->Initialize();
    OnInitialized.Invoke();
    ZorvLog::Warn(std::string("Isconnected---- ") + TrueFalse(IsConnected()));
    while (!IsConnected()) co_await engine::NextFrame{};
    const bool auth = DravikLogin::HasInstance() && DravikLogin::Instance()->IsAuthLoggedIn();
    ZorvLog::Warn(std::string("[") + TrueFalse(auth) + "] Dravik is connected : " + UserId());
    OnConnected.Invoke();
    co_await engine::NextFrame{};
    RefreshData(true);
}

void Dravik::RefreshData(bool first) {
    if (!IsAuthConnected()) return;
    const DateTime now = DateTime::UtcNow();
    // Ten minutes are 10 * 60 * 10,000,000 = 6,000,000,000 ticks of 100 ns; a gap of exactly that
    // is still too short. Refused calls leave lastRefresh alone, so they do not push the next
    // refresh back.
    if ((now - lastRefresh).Ticks() <= static_cast<int64_t>(REFRESH_MINUTES * 60.0 * 10'000'000.0)) return;
    lastRefresh = now;
    ++refreshes;
    ZorvLog::Info("----Dravik.RefreshPause---");
    if (ZorvGoogleAnalytics* analytics = ZorvGoogleAnalytics::Instance()) analytics->SendCustomDimensions();
    if (ScoreLoader) {
        if (first) ScoreLoader->LoadMyScoreDataNow();
        ScoreLoader->Enqueue(5.0f);
    }
    if (SocialMapManager) SocialMapManager->Refresh();
    if (ScoreSaver) ScoreSaver->Refresh();
}

void Dravik::UserLoggedOut() {
    if (ZorvGoogleAnalytics* analytics = ZorvGoogleAnalytics::Instance()) analytics->SendCustomDimensions();
    if (ScoreLoader) ScoreLoader->IdentityChanged();
    if (ScoreSaver) ScoreSaver->IdentityChanged();
    // From the minimum date the gap to now is far above ten minutes, so the next identity's first
    // refresh is let through.
    lastRefresh = DateTime::MinValue;
    Activate();
}

void Dravik::Save() {
    ZorvSingleton::Save();
    StopAllSteps();
}

// The refresh runs first, on the identity as it stands. The login checks may start a request that
// RefreshIfStale has to notice, or it would send a second one, so it stays last.
void Dravik::RefreshPause() {
    ZorvSingleton::RefreshPause();
    RefreshData(false);
    FbLoggedIn();
    GoogleLoggedIn();
    if (DravikLogin::HasInstance()) DravikLogin::Instance()->RefreshIfStale();
}

}  // namespace Zorv::Dravik
