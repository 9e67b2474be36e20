#pragma once
// The desktop form: no platform game service exists on this desktop. Every sign-in answers NotAuthenticated at the
// next Poll (the first one says why in the log), no player is ever signed in, loads answer nothing and reports are
// refused, so the game stays signed out and plays on.
#include <deque>
#include <functional>

#include "platform/PollWork.h"
#include "platform/gameservice/GameService.h"

namespace platform {

class DesktopGameService : public GameService {
public:
    static constexpr const char* UNAVAILABLE =
        "no platform game service on this desktop (start with --gameservice sandbox to try the sign-in)";

    const char* Name() const override { return "desktop"; }
    bool IsAvailable() const override { return false; }
    void Initialize(const GameServiceConfig&) override {}
    void Authenticate(bool silent, std::function<void(SignInStatus)> done) override;
    std::optional<GameServicePlayer> LocalPlayer() const override { return std::nullopt; }
    void SignOut() override {}
    void LoadAchievements(std::function<void(std::vector<GameServiceAchievement>)> done) override;
    void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> done) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI(const std::optional<std::string>& leaderboardId) override;
    void LoadPlayerCenteredScore(const std::string& leaderboardId,
                                 std::function<void(std::optional<int64_t>)> done) override;
    void ReportScore(const std::string& leaderboardId, int64_t score, std::function<void(bool)> done) override;
    void Poll() override;
    bool PollIdle() const override { return due_.empty(); }

private:
    bool told_ = false;
    DueQueue due_;
};

}  // namespace platform
