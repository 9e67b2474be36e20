#pragma once
// The client over the iOS local-player service (through platform::GameService, which stands for whichever service
// the phone has). It knows the player's id and name while connected, never an id token, an alias or an e-mail, and
// cannot sign out.
#include "Scripts/HelperClass/IGameServiceClient.h"

namespace Zorv {

class GameServiceClientIos : public IGameServiceClient {
public:
    GameServiceClientIos();
    ~GameServiceClientIos() override;

    bool IsConnected() const override;
    bool IsSilentLogin() const override { return isSilentLogin; }
    /// Never written: the local-player service does not say whether it prompted.
    void SetIsSilentLogin(bool) override {}
    std::string PlayerId() const override;
    std::string PlayerName() const override;
    std::string PlayerAlias() const override { return {}; }
    std::string PlayerEmail() const override { return {}; }
    std::string PlayerIdToken() const override { return {}; }
    void Connect() override;
    /// The local-player service cannot sign out; the completion is not called.
    void SignOut(std::function<void()>) override {}
    void GetAvatar(AvatarHandler callback) override;

    std::shared_ptr<Texture2D> m_avatar;
    bool isSilentLogin = false;

private:
    std::shared_ptr<GameServiceClientIos*> self_;
};

}  // namespace Zorv
