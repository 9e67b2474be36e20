/*
 * Forwards player and sign-in calls to an IGameServiceClient, and achievement and leaderboard
 * calls straight to platform::GameService, with generic ids translated by
 * ZorvGameServicesIdWrapper on the way. LoadAllAchievement fills achievementList, which
 * GetAchievementProgress later searches without asking the platform. Update has to poll the
 * service for queued answers to be delivered.
 */
#include "ZorvSocial/Core/ZorvGameServiceManager.h"

#include "Scripts/HelperClass/GameServiceClientAndroid.h"
#include "Scripts/HelperClass/GameServiceClientIos.h"
#include "ZorvSocial/Core/ZorvGameServicesIdWrapper.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace Zorv {

ZorvGameServiceManager::~ZorvGameServiceManager() = default;

// Const queries such as IsConnected may be the first to need the client, which is why client_ is
// mutable. The choice is made at compile time: a build that is not iOS, macOS included, gets the
// Android client. A client set for tests beforehand is kept, since creation happens only while
// client_ is null. The returned reference ends when client_ is replaced.
IGameServiceClient& ZorvGameServiceManager::GetGameServiceClient() const {
    if (!client_) {
#if defined(__APPLE__) && TARGET_OS_IOS
        client_ = std::make_unique<GameServiceClientIos>();
#else
        client_ = std::make_unique<GameServiceClientAndroid>();
#endif
    }
    return *client_;
}

void ZorvGameServiceManager::Update() {
    platform::GameService& service = platform::GameService::Current();
    // Polled before the idle test, so that the decision to sleep rests on what is left after this
    // frame's poll.
    service.Poll();
    if (service.PollIdle()) SleepUpdate();  // until the service queues an answer (pollWaker_)
}

bool ZorvGameServiceManager::IsConnected() const { return GetGameServiceClient().IsConnected(); }
std::string ZorvGameServiceManager::PlayerId() const { return GetGameServiceClient().PlayerId(); }
std::string ZorvGameServiceManager::PlayerName() const { return GetGameServiceClient().PlayerName(); }
std::string ZorvGameServiceManager::PlayerAlias() const { return GetGameServiceClient().PlayerAlias(); }
std::string ZorvGameServiceManager::PlayerEmail() const { return GetGameServiceClient().PlayerEmail(); }
std::string ZorvGameServiceManager::PlayerIdToken() const { return GetGameServiceClient().PlayerIdToken(); }
bool ZorvGameServiceManager::IsSilentLogin() const { return GetGameServiceClient().IsSilentLogin(); }

void ZorvGameServiceManager::Connect() {
    engine::Log::Warning("Trying to connect");
    GetGameServiceClient().Connect();
}

void ZorvGameServiceManager::SignOut() { GetGameServiceClient().SignOut({}); }

void ZorvGameServiceManager::GetAvatar(IGameServiceClient::AvatarHandler callback) {
    GetGameServiceClient().GetAvatar(std::move(callback));
}

// The event is static, so listeners can subscribe without an instance of the manager.
void ZorvGameServiceManager::OnPlayerConnect() { OnPlayerConnected.Invoke(); }

void ZorvGameServiceManager::OnPlayerDisconnect() { OnPlayerDisconnected.Invoke(); }

void ZorvGameServiceManager::LoadAllAchievement() {
    engine::Ref<ZorvGameServiceManager> self(this);
    platform::GameService::Current().LoadAchievements([self](std::vector<platform::GameServiceAchievement> list) {
        if (!self) return;
        // The answer replaces the whole list, and an empty answer empties it. Until it arrives,
        // progress queries keep reading the previous list.
        self->achievementList.clear();
        for (auto& achievement : list) self->achievementList.push_back(std::move(achievement));
    });
}

// Loaded entries carry platform ids, so the generic id is translated before the search. The result
// is a percentage, not a fraction: 40 percent is 40.0f. A 0 can mean no progress, an id not found
// or a list not loaded yet, and callers cannot tell these apart.
float ZorvGameServiceManager::GetAchievementProgress(const std::string& genericId) const {
    const std::string id = ZorvGameServicesIdWrapper::Instance().GetAchievementId(genericId);
    for (const platform::GameServiceAchievement& achievement : achievementList) {
        if (achievement.id == id) return static_cast<float>(achievement.percentCompleted);
    }
    return 0.0f;
}

void ZorvGameServiceManager::UnlockAchievement(const std::string& genericId) { UnlockAchievement(genericId, {}); }

// The callback stays silent both when not connected and when the platform refuses, so callers must
// not wait on it to continue. The 100.0 reports the achievement as complete in one step.
void ZorvGameServiceManager::UnlockAchievement(const std::string& genericId, std::function<void()> callbackOnSuccess) {
    if (!IsConnected()) return;
    platform::GameService::Current().ReportProgress(ZorvGameServicesIdWrapper::Instance().GetAchievementId(genericId),
                                                    100.0,
                                                    [callbackOnSuccess = std::move(callbackOnSuccess)](bool success) {
                                                        if (success && callbackOnSuccess) callbackOnSuccess();
                                                    });
}

void ZorvGameServiceManager::ShowAchievementsUI() { platform::GameService::Current().ShowAchievementsUI(); }

// The nullopt names no single leaderboard; ShowLeaderBoardUI passes the translated id of one
// instead.
void ZorvGameServiceManager::ShowLeaderBoardsUI() { platform::GameService::Current().ShowLeaderboardUI(std::nullopt); }

void ZorvGameServiceManager::ShowLeaderBoardUI(const std::string& genericId) {
    platform::GameService::Current().ShowLeaderboardUI(
        ZorvGameServicesIdWrapper::Instance().GetLeaderboardId(genericId));
}

// There is no connection test here, unlike in UnlockAchievement: the score is handed to the
// service in either state.
void ZorvGameServiceManager::SubmitScore(const std::string& genericId, int64_t score, uint64_t) {
    platform::GameService::Current().ReportScore(ZorvGameServicesIdWrapper::Instance().GetLeaderboardId(genericId),
                                                 score, {});
}

void ZorvGameServiceManager::GetCurrentPlayerScore(const std::string& genericId,
                                                   std::function<void(std::optional<int64_t>)> callback) {
    platform::GameService::Current().LoadPlayerCenteredScore(
        ZorvGameServicesIdWrapper::Instance().GetLeaderboardId(genericId), std::move(callback));
}

void ZorvGameServiceManager::LoadFriends() { engine::Log::Warning("No Loading friend function available"); }

// A present but empty cache clears the list, while nullopt keeps the earlier one. The list is set
// before the event is raised, so listeners already read the new content through FriendsList().
void ZorvGameServiceManager::FriendsLoadedFromCache(const std::optional<std::vector<std::string>>& cache) {
    if (cache) friendsList = *cache;
    ActionFriendsListLoaded.Invoke();
}

// The client is asked on each call, so the answer follows a change of the signed-in player.
bool ZorvGameServiceManager::IsPlayerAssigned(const std::string& playerId) const { return playerId == PlayerId(); }

}  // namespace Zorv
