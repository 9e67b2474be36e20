#pragma once
// The Google Play Games client over platform::GameService. Connect initialises and activates the platform every
// time, tries a sign-in without any prompt and, failing that, one that may prompt; a success takes the local player,
// starts the avatar download, tells the facade (OnPlayerConnected) and loads the achievements. A failure is only
// logged ("Authenticate Failed <status>"). Player id and name come from the last local player even when its
// authentication has lapsed; only IsConnected asks the platform whether it still holds.
#include <memory>
#include <optional>

#include "Scripts/HelperClass/IGameServiceClient.h"
#include "platform/gameservice/GameService.h"

namespace Zorv {

class GameServiceClientAndroid : public IGameServiceClient {
public:
    /// Longest avatar picture read, in bytes.
    static constexpr size_t MAX_AVATAR_BYTES = 2 * 1024 * 1024;

    GameServiceClientAndroid();
    ~GameServiceClientAndroid() override;

    bool IsConnected() const override;
    bool IsSilentLogin() const override { return isSilentLogin; }
    void SetIsSilentLogin(bool silent) override { isSilentLogin = silent; }
    std::string PlayerId() const override;
    std::string PlayerName() const override;
    std::string PlayerAlias() const override { return {}; }
    std::string PlayerEmail() const override { return {}; }
    std::string PlayerIdToken() const override;
    void Connect() override;
    void SignOut(std::function<void()> onSignOutComplete) override;
    void GetAvatar(AvatarHandler callback) override;

    /// The platform's local player, none until a sign-in succeeded and after a sign-out.
    std::optional<platform::GameServicePlayer> GooglePlayer;
    std::shared_ptr<Texture2D> m_avatar;
    bool isSilentLogin = false;

private:
    void Authenticated(bool silent);
    void DownloadAvatar(const std::string& url);

    /// Callbacks that outlive this client find it gone.
    std::shared_ptr<GameServiceClientAndroid*> self_;
};

}  // namespace Zorv
