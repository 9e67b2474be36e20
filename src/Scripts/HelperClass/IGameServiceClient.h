#pragma once
// The platform game service's client, as the facade ZorvGameServiceManager uses it: Android's and iOS's differ in
// how they sign in and in what they know of the player.
#include <functional>
#include <memory>
#include <string>

#include "ZorvLib/Core/Texture2D.h"

namespace Zorv {

class IGameServiceClient {
public:
    using AvatarHandler = std::function<void(std::shared_ptr<Texture2D>)>;

    virtual ~IGameServiceClient() = default;
    /// A player is signed in and authenticated.
    virtual bool IsConnected() const = 0;
    /// The last sign-in needed no prompt.
    virtual bool IsSilentLogin() const = 0;
    virtual void SetIsSilentLogin(bool silent) = 0;
    virtual std::string PlayerId() const = 0;
    virtual std::string PlayerName() const = 0;
    virtual std::string PlayerAlias() const = 0;
    virtual std::string PlayerEmail() const = 0;
    /// The id token for the backend's Google login; a secret, never logged.
    virtual std::string PlayerIdToken() const = 0;
    virtual void Connect() = 0;
    virtual void SignOut(std::function<void()> onSignOutComplete) = 0;
    /// Hands the avatar to `callback` when one is held; otherwise never calls it.
    virtual void GetAvatar(AvatarHandler callback) = 0;
};

}  // namespace Zorv
