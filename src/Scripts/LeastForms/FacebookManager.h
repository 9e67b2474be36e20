#pragma once
// Least form of the social-network session until the social subsystem is built: there is no social-network SDK on
// this build, so nobody is ever logged in and OnLogin is never raised.
#include <string>

#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"

class FacebookManager : public Zorv::ZorvSingleton<FacebookManager> {
public:
    /// Raised after a completed login and after a logout.
    static inline engine::Event<> OnLogin;
    static inline engine::Event<> OnLogout;

    FacebookManager() = default;

    void Init() override;
    bool IsLoggedIn() const { return false; }
    /// Empty: no user.
    std::string UserId() const { return {}; }
    /// Empty: no access token.
    std::string TokenString() const { return {}; }
    bool IsValidLogin() const { return IsLoggedIn() && !UserId().empty() && !TokenString().empty(); }
    /// Says that no login is possible here; raises nothing.
    void Login();
};
