/*
 * Signs the player in by up to two attempts and keeps a copy of the local player, which the id,
 * name and token getters read. Connect starts the silent attempt; its callback either finishes in
 * Authenticated or starts the prompting one, whose success ends there too. Platform and download
 * callbacks hold a weak reference to self_, so an answer that comes after the client is gone does
 * nothing. The avatar arrives separately, so a connected player may not have one yet.
 */
#include "Scripts/HelperClass/GameServiceClientAndroid.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvSocial/Core/ZorvGameServiceManager.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"

namespace Zorv {

namespace {

// HasInstance is asked first, so a sign-in or sign-out that finds no manager skips the
// notification.
ZorvGameServiceManager* Facade() {
    return ZorvGameServiceManager::HasInstance() ? ZorvGameServiceManager::Instance() : nullptr;
}

}  // namespace

GameServiceClientAndroid::GameServiceClientAndroid() : self_(std::make_shared<GameServiceClientAndroid*>(this)) {}

// Blanking the pointer covers a callback that has already locked its weak reference: it still
// holds the shared block, but reads null from it and returns.
GameServiceClientAndroid::~GameServiceClientAndroid() { *self_ = nullptr; }

bool GameServiceClientAndroid::IsConnected() const {
    if (!GooglePlayer) return false;
    const std::optional<platform::GameServicePlayer> live = platform::GameService::Current().LocalPlayer();
    // The ids are compared because the platform may meanwhile report another player than the one
    // copied at sign-in; that counts as not connected.
    return live && live->id == GooglePlayer->id && live->authenticated;
}

std::string GameServiceClientAndroid::PlayerId() const { return GooglePlayer ? GooglePlayer->id : std::string(); }

std::string GameServiceClientAndroid::PlayerName() const {
    return GooglePlayer ? GooglePlayer->userName : std::string();
}

std::string GameServiceClientAndroid::PlayerIdToken() const {
    return GooglePlayer ? GooglePlayer->idToken : std::string();
}

void GameServiceClientAndroid::Connect() {
    platform::GameServiceConfig config;
    config.enableSavedGames = true;
    config.requestEmail = true;
    config.requestServerAuthCode = true;
    config.forceRefresh = false;
    config.requestIdToken = true;
    platform::GameService& service = platform::GameService::Current();
    service.Initialize(config);
    std::weak_ptr<GameServiceClientAndroid*> weak = self_;
    service.Authenticate(true, [weak](platform::SignInStatus status) {
        auto self = weak.lock();
        if (!self || *self == nullptr) return;
        if (status == platform::SignInStatus::Success) {
            (*self)->Authenticated(true);
            return;
        }
        // A new weak reference travels into the second attempt, since the client may be destroyed
        // while the prompt is open.
        platform::GameService::Current().Authenticate(false, [weak](platform::SignInStatus again) {
            auto client = weak.lock();
            if (!client || *client == nullptr) return;
            if (again == platform::SignInStatus::Success) {
                (*client)->Authenticated(false);
            } else {
                const std::string line = std::string("Authenticate Failed ") + platform::SignInStatusName(again);
                // A device without the service fails every sign-in; that is no fault worth an error line.
                if (platform::GameService::Current().IsAvailable()) {
                    ZorvLog::Error(line);
                } else {
                    ZorvLog::Info(line);
                }
            }
        });
    });
}

void GameServiceClientAndroid::Authenticated(bool silent) {
    isSilentLogin = silent;
    // The copy is taken before the facade is told, so whatever it asks for in OnPlayerConnect
    // already sees the new id and name.
    GooglePlayer = platform::GameService::Current().LocalPlayer();
    if (GooglePlayer && !GooglePlayer->avatarUrl.empty()) DownloadAvatar(GooglePlayer->avatarUrl);
    if (ZorvGameServiceManager* facade = Facade()) {
        facade->OnPlayerConnect();
        facade->LoadAllAchievement();
    }
}

void GameServiceClientAndroid::DownloadAvatar(const std::string& url) {
    engine::HttpOptions options;
    options.maxBodyBytes = MAX_AVATAR_BYTES;
    std::weak_ptr<GameServiceClientAndroid*> weak = self_;
    engine::Http::Get(
        url,
        [weak](const engine::HttpReply& reply) {
            auto self = weak.lock();
            if (!self || *self == nullptr) return;
            int width = 0, height = 0;
            // The size is read from the PNG header first because the texture needs its dimensions
            // before it can load the picture. A failure at either step leaves the earlier avatar
            // in place.
            if (reply.success && Texture2D::ReadPngSize(reply.body, width, height)) {
                auto texture = std::make_shared<Texture2D>(width, height, Texture2D::Format::RGBA32);
                if (texture->LoadImage(reply.body)) {
                    (*self)->m_avatar = std::move(texture);
                    return;
                }
            }
            engine::Log::Warning("Failed to download avatar image");
        },
        options);
}

void GameServiceClientAndroid::SignOut(std::function<void()> onSignOutComplete) {
    platform::GameService::Current().SignOut();
    // Cleared before the facade hears of it, so its handlers already read an empty id. The
    // completion runs last, still inside this call.
    GooglePlayer.reset();
    if (ZorvGameServiceManager* facade = Facade()) facade->OnPlayerDisconnect();
    if (onSignOutComplete) onSignOutComplete();
}

void GameServiceClientAndroid::GetAvatar(AvatarHandler callback) {
    if (m_avatar && callback) callback(m_avatar);
}

}  // namespace Zorv
