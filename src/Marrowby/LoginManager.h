#pragma once
// The game's policy for the platform game-service sign-in: whether to sign in by itself at start-up, how often a
// player who signed out is asked again, what a successful sign-in sets off, and a cache of the player's platform
// friends. It also answers whether there is a valid Google login (a player id and an id token), which the backend
// login and the sign-in panel ask.
//
// "NoLogin" (plain store) counts: 0 never signed in on this install, -1 signed in and not signed out since, n > 0 the
// sign-outs since the last sign-in. Each Connect or Disconnect listens for one outcome.
#include <functional>
#include <memory>

#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/Texture2D.h"
#include "ZorvLib/Core/ZorvSingleton.h"

class LoginManager : public Zorv::ZorvSingleton<LoginManager> {
public:
    /// Plain store, 32-bit: the sign-out count.
    static constexpr const char* ppKey = "NoLogin";
    /// Plain store, date: device UTC time of the last save.
    static constexpr const char* PP_KEY_LAST_LOGIN = "LoginManager.LastLogin";
    /// Plain store, date: device UTC time when the manager was first enabled on this install.
    static constexpr const char* PP_KEY_GAME_INSTALL = "LoginManager.GameInstall";
    /// Protected store, 32-bit: dead-user gifts given.
    static constexpr const char* PP_KEY_DEAD_USER_GIFTS = "LoginManager.NumberOfDeadUserGifts";
    /// Named timer: when the platform friends are due to be loaded again.
    static constexpr const char* EVENT_LOAD_NATIVE_FRIENDS = "LoginManager.LoadNativeFriends";
    /// Protected store, JSON list of texts: the cached platform friend ids.
    static constexpr const char* PP_KEY_NATIVE_FRIENDS = "LoginManager.NativeFriends";
    /// Automatic sign-in is also allowed on days played that are a multiple of this.
    static constexpr int AUTO_CONNECT_DAY_PERIOD = 7;
    static constexpr float NATIVE_FRIENDS_DELAY_SECONDS = 10.0f;
    static constexpr float NATIVE_FRIENDS_PERIOD_HOURS = 24.0f;

    int disconnectCount = 0;
    /// Nothing reads it.
    Zorv::DateTime ServerLastActivityTime = Zorv::DateTime::MinValue;

    LoginManager() = default;

    /// Start-up: Connect when CanAutoConnect, else the warning "<True|False> Cannot auto connect, player have
    /// declined <n> times".
    void Initialize();
    /// False on the Amazon store flavour.
    static bool IsEnabled();
    static bool IsConnected();
    static std::string UserId();
    static bool IsSilentLogin();
    /// Connected with a player id and an id token.
    static bool IsValidGoogleLogin();
    /// The automatic sign-in rule; reads "NoLogin" into disconnectCount.
    bool CanAutoConnect();
    /// 0 on Android, 2 elsewhere.
    static int MaxDisconnectCount();
    void Connect();
    void Disconnect();
    /// The player's avatar: a usable one (at least 32 pixels wide) goes to `downloaded`; else the facade is asked
    /// again with `downloaded` itself, which gets whatever the client holds. Never called back without an avatar.
    void LoadNativeUserPhoto(std::function<void(std::shared_ptr<Zorv::Texture2D>)> downloaded);

    static Zorv::DateTime LastPlayerActivityTime();
    static void SetLastPlayerActivityTime(const Zorv::DateTime& time);
    static Zorv::DateTime GameInstallTime();
    static void SetGameInstallTime(const Zorv::DateTime& time);
    static int NumberOfDeadUserGiftsGiven();
    static void SetNumberOfDeadUserGiftsGiven(int count);

    /// Stores the device's UTC time as the last activity.
    void Save() override;

protected:
    void OnEnable() override;

private:
    void Listen();
    void OnConnected();
    void OnDisconnected();
    void ConnectionFinished();
    void NativeFriendsLoaded();
};
