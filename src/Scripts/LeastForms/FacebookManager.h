#pragma once
// Least form of the social-network session until the social subsystem is built: there is no social-network SDK on
// this build, so nobody is ever logged in unless the social client (or a test) reports a completed login.
#include <string>

#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"

class FacebookManager : public Zorv::ZorvSingleton<FacebookManager> {
public:
    /// Raised after a completed login and after a logout.
    static inline engine::Event<> OnLogin;
    static inline engine::Event<> OnLogout;
    /// Set when a login completes; the map clears it after moving the marker to the highest unlocked level.
    static inline bool needToShowLastLevel = false;

    FacebookManager() = default;

    void Init() override;
    bool IsLoggedIn() const { return loggedIn; }
    /// Empty: no user.
    std::string UserId() const { return {}; }
    /// Empty: no access token.
    std::string TokenString() const { return {}; }
    /// The map only needs the session to be on; a real client also checks its user and token.
    bool IsValidLogin() const { return loggedIn; }
    /// Says that no login is possible here; raises nothing.
    void Login();
    /// What a completed login does: the session is on, the map is asked to show the last level, OnLogin is raised.
    void LoginCompleted();
    void Logout();

private:
    bool loggedIn = false;
};
