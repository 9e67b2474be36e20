#pragma once
// Tells the analytics collector, once per install and network, that the player logged in with that network for the
// first time ("Login" events; the app's own first start counts as "Default"), and gives the one-time connection
// reward (one more life slot with its toast, 25 gems, full lives) the first time any reward-bearing account is
// connected: the social network, Sign in with Apple, or the Android game service.
//
// Both kinds of flag only ever go from false to true, and each is stored before its effect: a lost hit is not sent
// again, and a reward is never given twice, whatever happens to the app in between.
#include <string>

#include "ZorvLib/Core/ZorvSingleton.h"

class ZorvLoginReporter : public Zorv::ZorvSingleton<ZorvLoginReporter> {
public:
    /// Plain store: the flag of a network is this prefix followed by its name.
    static constexpr const char* PP_KEY_LOGIN_PRE = "ZorvLoginReporter.Login";
    /// Protected store: the connection reward was given on this install.
    static constexpr const char* REWARD_KEY = "ZorvLoginReporter.REWARD_KEY";
    static constexpr const char* LOGIN_DEFAULT = "Default";
    static constexpr const char* LOGIN_FACEBOOK = "Facebook";
    static constexpr const char* LOGIN_APPLE = "Apple";
    static constexpr const char* LOGIN_GOOGLE = "Google";
    static constexpr const char* LOGIN_GAME_CENTER = "GameCenter";
    /// The connection reward.
    static constexpr int REWARD_LIFE_SLOTS = 1;
    static constexpr int REWARD_GEMS = 25;

    ZorvLoginReporter() = default;

    /// Reports the "Default" login.
    void Initialize();
    /// Sends the "Login" event of `network` unless it was reported before on this install; true when it is now.
    bool ReportLogin(const std::string& network);
    /// The social network's login: its first report gives the connection reward.
    void ReportFbLogin();
    /// Sign in with Apple: its first report gives the connection reward.
    void ReportAppleLogin();
    /// The platform game service connected: on iOS a "GameCenter" report without reward, elsewhere ReportGoogleLogin.
    void ReportNativeLogin();
    void ReportGoogleLogin();
    /// The connection reward, once per install.
    void GiveConnectionReward();
};
