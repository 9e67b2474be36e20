/*
 * Decides when the game signs in to the platform game service and handles the outcome. Connect and
 * Disconnect first subscribe to the facade's two outcome events and then make the request; the
 * handler that runs stores the new sign-out count and removes both subscriptions. A successful
 * sign-in also reports the login and obtains the friends list, from the service when the named
 * timer is due and from the stored cache otherwise. The remaining methods keep a few stored
 * values, such as the install time and the last activity.
 */
#include "Marrowby/LoginManager.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ZorvLib/Lib/Singletons/ZorvLoginReporter.h"
#include "ZorvLib/Core/DownloadImage.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvPlayerPrefs.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "ZorvSocial/Core/ZorvGameServiceManager.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"

using Zorv::ZorvGameServiceManager;

namespace {

// None once the app is quitting: every query then answers as signed out.
ZorvGameServiceManager* Facade() { return ZorvGameServiceManager::Instance(); }

}  // namespace

void LoginManager::Initialize() {
    if (CanAutoConnect()) {
        Connect();
    } else {
        // CanAutoConnect has just loaded disconnectCount, so the warning shows the stored number.
        ZorvLog::Warn(std::string(IsEnabled() ? "True" : "False") + " Cannot auto connect, player have declined " +
                      std::to_string(disconnectCount) + " times");
    }
}

bool LoginManager::IsEnabled() { return !Zorv::ZorvLibSetting::IsAmazon(); }

bool LoginManager::IsConnected() { return Facade() != nullptr && Facade()->IsConnected(); }

std::string LoginManager::UserId() { return Facade() != nullptr ? Facade()->PlayerId() : std::string(); }

bool LoginManager::IsSilentLogin() { return Facade() != nullptr && Facade()->IsSilentLogin(); }

bool LoginManager::IsValidGoogleLogin() {
    // IsConnected comes first because it is false without a facade; the dereference at the end
    // relies on that.
    return IsConnected() && !UserId().empty() && !Facade()->PlayerIdToken().empty();
}

int LoginManager::MaxDisconnectCount() {
#ifdef __ANDROID__
    return 0;
#else
    return 2;
#endif
}

bool LoginManager::CanAutoConnect() {
    // Read before any early return, so that the count is current even when the answer is no.
    disconnectCount = engine::PlayerPrefs::GetInt(ppKey, 0);
    if (Zorv::ZorvLibSetting::IsAmazon()) return false;
    // On Android the limit is 0, so only -1 passes and a new install with count 0 does not.
    // Elsewhere -1, 0 and 1 pass, and 2 sign-outs stop it.
    if (disconnectCount < MaxDisconnectCount()) return true;
    Zorv::LocalAnalytics* analytics = Zorv::LocalAnalytics::Instance();
    if (analytics == nullptr) return false;
    // Past the limit, day counts such as 7 and 14 still allow a sign-in, and so does 0.
    return analytics->LocalData().NumUniqueDays % AUTO_CONNECT_DAY_PERIOD == 0;
}

void LoginManager::Listen() {
    ZorvGameServiceManager::OnPlayerConnected.Add(this, [this] { OnConnected(); });
    ZorvGameServiceManager::OnPlayerDisconnected.Add(this, [this] { OnDisconnected(); });
}

void LoginManager::Connect() {
    ZorvLog::Warn("Connecting to game service");
    // Subscribed before the request, so that an outcome raised during the call itself is heard
    // too.
    Listen();
    if (ZorvGameServiceManager* facade = Facade()) facade->Connect();
}

void LoginManager::Disconnect() {
    ZorvLog::Warn("Signing out from game service");
    Listen();
    if (ZorvGameServiceManager* facade = Facade()) facade->SignOut();
}

void LoginManager::OnConnected() {
    // -1 is below the limit on every platform, so the next start signs in by itself.
    disconnectCount = -1;
    engine::PlayerPrefs::SetInt(ppKey, disconnectCount);
    ConnectionFinished();
    // "GameCenter" on iOS, else "Google" with the connection reward the first time.
    if (ZorvLoginReporter* reporter = ZorvLoginReporter::Instance()) reporter->ReportNativeLogin();
    if (Zorv::ZorvEventManager::Instance()->IsReady(EVENT_LOAD_NATIVE_FRIENDS, true)) {
        // The callbacks run later, when the manager may be gone, so they hold a reference and test
        // it before use.
        engine::Ref<LoginManager> self(this);
        engine::Tween::DelayedCall(gameObject(), NATIVE_FRIENDS_DELAY_SECONDS, [self] {
            if (!self) return;
            ZorvGameServiceManager::ActionFriendsListLoaded.Add(self.get(), [self] {
                if (self) self->NativeFriendsLoaded();
            });
            if (ZorvGameServiceManager* facade = Facade()) facade->LoadFriends();
        });
    } else {
        // No listener stays while the cached list is handed over: NativeFriendsLoaded would
        // restart the 24-hour timer as if the list had just been downloaded.
        ZorvGameServiceManager::ActionFriendsListLoaded.Remove(this);
        using Cache = std::optional<std::vector<std::string>>;
        Facade()->FriendsLoadedFromCache(
            Zorv::ZorvJsonPrefs::DeserializeObscuredPrefs<Cache>(PP_KEY_NATIVE_FRIENDS, std::nullopt));
    }
}

void LoginManager::NativeFriendsLoaded() {
    ZorvGameServiceManager::ActionFriendsListLoaded.Remove(this);
    const std::vector<std::string>& list = Facade()->FriendsList();
    ZorvLog::Warn("Native Friends: " + Zorv::ZorvJsonConvert::SerializeObject(list, std::string()));
    // The waiting period is restarted here, when the list has arrived, and not when it is
    // requested.
    Zorv::ZorvEventManager::Instance()->ResetRegisterEventHours(EVENT_LOAD_NATIVE_FRIENDS, NATIVE_FRIENDS_PERIOD_HOURS);
    Zorv::ZorvJsonPrefs::SerializeObscuredPrefs(PP_KEY_NATIVE_FRIENDS, list, "");
}

void LoginManager::OnDisconnected() {
    // Both -1 and 0 become 1, since -1 + 1 alone would give 0, which stands for never signed in.
    // From 1 the count goes to 2.
    disconnectCount = std::max(disconnectCount + 1, 1);
    engine::PlayerPrefs::SetInt(ppKey, disconnectCount);
    engine::Log::Info("Google Disconnected == NoLogin");
    ConnectionFinished();
}

void LoginManager::ConnectionFinished() {
    engine::Log::Info("Google Finished");
    // Both go, whichever event came; otherwise a later event would change the count without a
    // request from here.
    ZorvGameServiceManager::OnPlayerConnected.Remove(this);
    ZorvGameServiceManager::OnPlayerDisconnected.Remove(this);
}

void LoginManager::LoadNativeUserPhoto(std::function<void(std::shared_ptr<Zorv::Texture2D>)> downloaded) {
    if (Facade() == nullptr) return;
    Facade()->GetAvatar([downloaded](std::shared_ptr<Zorv::Texture2D> texture) {
        if (Zorv::DownloadImage::IsValidTex2D(texture)) {
            if (downloaded) downloaded(std::move(texture));
        } else if (Facade() != nullptr) {
            // The caller's function is passed unwrapped, so the second answer is not checked and
            // there is no third request.
            Facade()->GetAvatar(downloaded);
        }
    });
}

Zorv::DateTime LoginManager::LastPlayerActivityTime() {
    return Zorv::ZorvPlayerPrefs::GetDate(PP_KEY_LAST_LOGIN, Zorv::DateTime::MinValue);
}

void LoginManager::SetLastPlayerActivityTime(const Zorv::DateTime& time) {
    Zorv::ZorvPlayerPrefs::SetDate(PP_KEY_LAST_LOGIN, time);
}

Zorv::DateTime LoginManager::GameInstallTime() {
    return Zorv::ZorvPlayerPrefs::GetDate(PP_KEY_GAME_INSTALL, Zorv::DateTime::MinValue);
}

void LoginManager::SetGameInstallTime(const Zorv::DateTime& time) {
    Zorv::ZorvPlayerPrefs::SetDate(PP_KEY_GAME_INSTALL, time);
}

int LoginManager::NumberOfDeadUserGiftsGiven() { return engine::ObscuredPrefs::GetInt(PP_KEY_DEAD_USER_GIFTS, 0); }

void LoginManager::SetNumberOfDeadUserGiftsGiven(int count) {
    engine::ObscuredPrefs::SetInt(PP_KEY_DEAD_USER_GIFTS, count);
}

void LoginManager::Save() {
    ZorvSingleton::Save();
    SetLastPlayerActivityTime(Zorv::DateTime::UtcNow());
}

void LoginManager::OnEnable() {
    // MinValue is what GetDate answers when no date is stored, so the install time is set once and
    // later enables leave it alone.
    if (GameInstallTime() == Zorv::DateTime::MinValue) SetGameInstallTime(Zorv::DateTime::UtcNow());
}
