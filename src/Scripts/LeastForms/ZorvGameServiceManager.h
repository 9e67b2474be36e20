#pragma once
// Least form of the platform game-service facade until the social subsystem is built: no platform client exists
// on this build, so no player ever connects and the connection events are never raised.
#include <string>

#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"

namespace Zorv {

class ZorvGameServiceManager : public ZorvSingleton<ZorvGameServiceManager> {
public:
    static inline engine::Event<> OnPlayerConnected;
    static inline engine::Event<> OnPlayerDisconnected;
    static inline engine::Event<> ActionFriendsListLoaded;

    ZorvGameServiceManager() = default;

    void Init() override;
    bool IsConnected() const { return false; }
    bool IsSilentLogin() const { return false; }
    std::string PlayerId() const { return {}; }
    std::string PlayerIdToken() const { return {}; }
    /// Writes "Trying to connect" and that there is no client; raises nothing.
    void Connect();
};

}  // namespace Zorv
