#pragma once
// The social-network session in its least form: there is no social network on this build yet, so the player is
// never logged in and a login request only says so. The map reads the flags below; the social subsystem replaces
// this with the real session.
#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"

class FacebookManager : public Zorv::ZorvSingleton<FacebookManager> {
public:
    /// Raised when a social-network login completes while online.
    static inline engine::Event<> OnLogin;
    /// Set when a login completes; the map clears it after moving the marker to the highest unlocked level.
    static inline bool needToShowLastLevel = false;

    bool IsLoggedIn() const { return loggedIn; }
    bool IsValidLogin() const { return loggedIn; }
    /// Starts a login; here it logs that no social network is available.
    void Login();

    /// What a completed login does: the session is on, the map is asked to show the last level, OnLogin is
    /// raised. The social client calls it; so do tests.
    void LoginCompleted();
    void Logout() { loggedIn = false; }

private:
    bool loggedIn = false;
};
