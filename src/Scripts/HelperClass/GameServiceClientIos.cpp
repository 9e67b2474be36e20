/*
 * Signs the player in through the platform service with a single attempt and tells the facade on
 * success. The player is not copied: connection state, id and name are read from the service at
 * each call, so they turn empty as soon as the authentication lapses.
 */
#include "Scripts/HelperClass/GameServiceClientIos.h"

#include "ZorvSocial/Core/ZorvGameServiceManager.h"
#include "engine/core/Log.h"
#include "platform/gameservice/GameService.h"

namespace Zorv {

GameServiceClientIos::GameServiceClientIos() : self_(std::make_shared<GameServiceClientIos*>(this)) {}

// Sign-in callbacks hold self_ weakly and test the pointer inside it, so an answer arriving after
// this does nothing.
GameServiceClientIos::~GameServiceClientIos() { *self_ = nullptr; }

bool GameServiceClientIos::IsConnected() const {
    const auto player = platform::GameService::Current().LocalPlayer();
    return player && player->authenticated;
}

std::string GameServiceClientIos::PlayerId() const {
    return IsConnected() ? platform::GameService::Current().LocalPlayer()->id : std::string();
}

std::string GameServiceClientIos::PlayerName() const {
    return IsConnected() ? platform::GameService::Current().LocalPlayer()->userName : std::string();
}

void GameServiceClientIos::Connect() {
    // With a player already authenticated, no attempt starts and the facade is not told again.
    if (IsConnected()) return;
    std::weak_ptr<GameServiceClientIos*> weak = self_;
    platform::GameService::Current().Authenticate(false, [weak](platform::SignInStatus status) {
        auto self = weak.lock();
        if (!self || *self == nullptr) return;
        if (status != platform::SignInStatus::Success) {
            engine::Log::Info("Authentication failed");
            return;
        }
        engine::Log::Info("Authentication successful");
        // A success without a manager instance is logged and goes no further.
        if (ZorvGameServiceManager::HasInstance()) {
            ZorvGameServiceManager::Instance()->OnPlayerConnect();
            ZorvGameServiceManager::Instance()->LoadAllAchievement();
        }
    });
}

void GameServiceClientIos::GetAvatar(AvatarHandler callback) {
    // The local-player service's image is never fetched on this build, so there is none to hand over.
    if (IsConnected() && m_avatar && callback) callback(m_avatar);
}

}  // namespace Zorv
