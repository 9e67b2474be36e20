#pragma once
// Least form of the game-service sign-in policy until the social subsystem is built: it decides at start-up whether
// to sign in by itself (never on the Amazon flavour; while the sign-out count "NoLogin" is below the platform's
// maximum; otherwise on every seventh day played) and asks the game-service facade, which has no client on this
// build. It keeps the sign-out count when the facade reports an outcome.
#include "ZorvLib/Core/ZorvSingleton.h"

class LoginManager : public Zorv::ZorvSingleton<LoginManager> {
public:
    /// Plain-store key of the sign-out count: 0 never signed in, -1 signed in, n > 0 sign-outs since.
    static constexpr const char* ppKey = "NoLogin";
    /// Automatic sign-in is also allowed on days played that are a multiple of this.
    static constexpr int AUTO_CONNECT_DAY_PERIOD = 7;

    LoginManager() = default;

    void Init() override;
    /// Connects when CanAutoConnect; otherwise the warning "<True|False> Cannot auto connect, player have declined
    /// <n> times".
    void Initialize();
    /// The automatic sign-in rule; reads "NoLogin" into disconnectCount.
    bool CanAutoConnect();
    /// 0 on Android, 2 elsewhere.
    static int MaxDisconnectCount();
    /// False on the Amazon store flavour. This build is not the Amazon one.
    static bool IsEnabled() { return !IS_AMAZON; }
    bool IsConnected() const;
    bool IsValidGoogleLogin() const;
    /// Warns "Connecting to game service", listens for the outcome (once) and asks the facade to connect.
    void Connect();

    int disconnectCount = 0;

private:
    static constexpr bool IS_AMAZON = false;

    void OnConnected();
    void OnDisconnected();
    void ConnectionFinished();
};
