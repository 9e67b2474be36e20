#pragma once
// The sandbox form: a scriptable game service with the platform's life cycle and its ledger. Each sign-in attempt
// answers at the next Poll with the next scripted status; with nothing scripted a silent attempt succeeds only for a
// player who signed in before (`remembered`) and an attempt with the prompt succeeds while `player` is set. The
// ledger keeps each achievement's progress (never lowered) and each leaderboard's best score, as the platform does.
// `offline` fails everything that needs the network from then on (a sign-in answers NetworkError), so a test can
// take the network away in the middle. Every call is traced in order. `--gameservice sandbox` gives a person a
// player that signs in with the prompt.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/PollWork.h"
#include "platform/gameservice/GameService.h"

namespace platform {

class SandboxGameService : public GameService {
public:
    /// What a person gets from --gameservice sandbox.
    static SandboxGameService ForPlayers();

    const char* Name() const override { return "sandbox"; }
    void Initialize(const GameServiceConfig& config) override;
    void Authenticate(bool silent, std::function<void(SignInStatus)> done) override;
    std::optional<GameServicePlayer> LocalPlayer() const override { return signedIn_; }
    void SignOut() override;
    void LoadAchievements(std::function<void(std::vector<GameServiceAchievement>)> done) override;
    void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> done) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI(const std::optional<std::string>& leaderboardId) override;
    void LoadPlayerCenteredScore(const std::string& leaderboardId,
                                 std::function<void(std::optional<int64_t>)> done) override;
    void ReportScore(const std::string& leaderboardId, int64_t score, std::function<void(bool)> done) override;
    void Poll() override;
    bool PollIdle() const override { return due_.empty(); }

    /// The status of the next sign-in attempt (silent or not), ahead of the default rule.
    void QueueSignIn(SignInStatus status) { signIns_.push_back(status); }
    /// The signed-in player's authentication lapses (the platform keeps the player object).
    void LapseAuthentication();

    /// The platform's account on this device; none: no account to sign in with.
    std::optional<GameServicePlayer> player;
    /// The player signed in before, so a silent sign-in succeeds.
    bool remembered = false;
    /// Everything that needs the network fails.
    bool offline = false;
    /// Achievement reports are refused (the player is still signed in).
    bool reportsFail = false;
    /// Achievement id to percent completed.
    std::map<std::string, double> achievements;
    /// Leaderboard id to the player's best score.
    std::map<std::string, int64_t> scores;
    /// The configuration of every Initialize, in order.
    std::vector<GameServiceConfig> configs;
    /// Every call in order: "initialize", "authenticate silent", "report USA 100", ...
    std::vector<std::string> trace;

private:
    std::optional<GameServicePlayer> signedIn_;
    std::deque<SignInStatus> signIns_;
    DueQueue due_;
};

}  // namespace platform
