#pragma once
// The platform game service as the rest of the game calls it: the signed-in player (id, name, id token), sign-in and
// sign-out, the achievements as last loaded, achievement unlocks, the best-level leaderboard and the platform's
// screens. The generic ids of the game are mapped to the platform's by ZorvGameServicesIdWrapper. The client is the
// Google Play Games one, or the local-player one on iOS builds. OnPlayerConnected is raised after a sign-in,
// OnPlayerDisconnected after a sign-out, ActionFriendsListLoaded when the friends list was set.
//
// The achievement list is the one loaded after the last sign-in: an unlock does not update it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/HelperClass/IGameServiceClient.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"
#include "platform/gameservice/GameService.h"
#include "platform/PollWork.h"

namespace Zorv {

class ZorvGameServiceManager : public ZorvSingleton<ZorvGameServiceManager> {
public:
    static inline engine::Event<> OnPlayerConnected;
    static inline engine::Event<> OnPlayerDisconnected;
    static inline engine::Event<> ActionFriendsListLoaded;

    /// The player's achievements as last loaded.
    std::vector<platform::GameServiceAchievement> achievementList;
    /// Platform player ids of the player's friends.
    std::vector<std::string> friendsList;

    ZorvGameServiceManager() = default;
    ~ZorvGameServiceManager() override;

    bool IsConnected() const;
    std::string PlayerId() const;
    std::string PlayerName() const;
    std::string PlayerAlias() const;
    std::string PlayerEmail() const;
    /// A secret: never log it.
    std::string PlayerIdToken() const;
    bool IsSilentLogin() const;

    /// The client, created on first use.
    IGameServiceClient& GetGameServiceClient() const;
    /// Uses `client` instead of the build's own (tests of the other platform's client).
    void SetGameServiceClientForTests(std::unique_ptr<IGameServiceClient> client) { client_ = std::move(client); }

    void Connect();
    void SignOut();
    void GetAvatar(IGameServiceClient::AvatarHandler callback);
    /// Raised by the clients.
    void OnPlayerConnect();
    void OnPlayerDisconnect();

    void LoadAllAchievement();
    /// Percent completed (0 to 100) of the achievement in the loaded list; 0 when it is not there.
    float GetAchievementProgress(const std::string& genericId) const;
    void UnlockAchievement(const std::string& genericId);
    /// Nothing unless connected; `callbackOnSuccess` runs when the platform took the unlock.
    void UnlockAchievement(const std::string& genericId, std::function<void()> callbackOnSuccess);
    void ShowAchievementsUI();
    void ShowLeaderBoardsUI();
    void ShowLeaderBoardUI(const std::string& genericId);
    /// Posts `score`; the platform's answer is not waited for and `context` is not used.
    void SubmitScore(const std::string& genericId, int64_t score, uint64_t context);
    /// The player's own score on the leaderboard, none when there is none.
    void GetCurrentPlayerScore(const std::string& genericId, std::function<void(std::optional<int64_t>)> callback);

    const std::vector<std::string>& FriendsList() const { return friendsList; }
    /// There is no platform friends loader: a warning, nothing loaded, no event.
    void LoadFriends();
    /// The cache becomes the friends list when present; ActionFriendsListLoaded is raised either way.
    void FriendsLoadedFromCache(const std::optional<std::vector<std::string>>& cache);
    bool IsPlayerAssigned(const std::string& playerId) const;

protected:
    void Update() override;

private:
    // Wakes the sleeping poll when a service queues an answer.
    platform::PollWaker pollWaker_{[this] { WakeUpdate(); }};
    /// Created by the first query that needs it.
    mutable std::unique_ptr<IGameServiceClient> client_;
};

}  // namespace Zorv
