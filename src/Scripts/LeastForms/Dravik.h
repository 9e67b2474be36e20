#pragma once
// Least form of the backend client root until the backend subsystem is built: it keeps the identity-pool id and
// listens for the social and platform logins, but has no cloud identity, no data managers and no backend
// connection, so it never reports itself initialised or connected.
#include <string>

#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"

namespace Zorv::Dravik {

class Dravik : public ZorvSingleton<Dravik> {
public:
    static constexpr bool ENABLED = true;

    static inline engine::Event<> OnInitialized;
    static inline engine::Event<> OnConnected;
    static inline engine::Event<> OnDataLoaded;

    Dravik() = default;

    void Init() override;
    /// Writes "Enabled!", keeps the pool id and the verbose flag, listens for the social-network login and the
    /// platform player connection and runs both checks once. The pool id is configuration: it is never logged.
    void Initialize(const std::string& identityPoolId, bool verboseLogging);

    bool IsInitialized() const { return false; }
    bool IsConnected() const { return false; }
    /// The backend user id: none while nothing connects.
    std::string UserId() const { return {}; }
    /// The backend game id, as the transport read it from its settings.
    static std::string GameId();

    std::string IdentityPoolId;
    bool verboseLogging = false;
    /// Login checks run so far (each finds nothing to log in with here).
    int loginChecks = 0;

private:
    void CheckFacebookLogin();
    void CheckGoogleLogin();
};

}  // namespace Zorv::Dravik
