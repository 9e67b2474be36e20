/*
 * Sign-ins, loads and reports are traced at once, then queued as closures that Poll runs in call
 * order. A sign-in's status is settled when it is asked for, while loads and reports look at the
 * connection and the signed-in player only when Poll delivers them. So a report made right after
 * Authenticate, before any Poll, still finds the player signed in if that sign-in succeeds.
 */
#include "platform/gameservice/SandboxGameService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace platform {

// Only the account is set, not `remembered`: a first silent attempt answers UiSignInRequired, one
// with the prompt succeeds, and silent attempts succeed after that until SignOut.
SandboxGameService SandboxGameService::ForPlayers() {
    SandboxGameService service;
    GameServicePlayer player;
    player.id = "g-sandbox-player";
    player.userName = "Sandbox Player";
    player.idToken = "sandbox-id-token";
    service.player = player;
    return service;
}

void SandboxGameService::Initialize(const GameServiceConfig& config) {
    trace.push_back("initialize");
    configs.push_back(config);
}

void SandboxGameService::Authenticate(bool silent, std::function<void(SignInStatus)> done) {
    trace.push_back(std::string("authenticate ") + (silent ? "silent" : "prompt"));
    SignInStatus status;
    // The order of the cases is the rule: a scripted status wins even when offline, and being
    // offline wins over having no account.
    if (!signIns_.empty()) {
        status = signIns_.front();
        signIns_.pop_front();
    } else if (offline) {
        status = SignInStatus::NetworkError;
    } else if (!player) {
        status = silent ? SignInStatus::UiSignInRequired : SignInStatus::Canceled;
    } else {
        status = (!silent || remembered) ? SignInStatus::Success : SignInStatus::UiSignInRequired;
    }
    due_.push_back([this, status, done = std::move(done)] {
        // The account is checked again because a scripted Success needs none. signedIn_ gets a
        // copy, so later changes to `player` show only after another sign-in.
        if (status == SignInStatus::Success && player) {
            signedIn_ = player;
            signedIn_->authenticated = true;
            remembered = true;
        }
        if (done) done(status);
    });
}

void SandboxGameService::SignOut() {
    trace.push_back("sign out");
    signedIn_.reset();
    // The account itself stays, so the prompt can sign the player in again, but a silent attempt
    // cannot.
    remembered = false;
}

void SandboxGameService::LapseAuthentication() {
    // signedIn_ keeps its value, so loads and reports, which test only for its presence, go on
    // working. Does nothing when signed out.
    if (signedIn_) signedIn_->authenticated = false;
}

// The sandbox has no screens of its own: a person trying it by hand reads what would open in the log.
void SandboxGameService::ShowAchievementsUI() {
    trace.push_back("show achievements");
    std::string held;
    for (const auto& [id, percent] : achievements) {
        held += (held.empty() ? "" : ", ") + id + " " + std::to_string(static_cast<int>(std::lround(percent))) + "%";
    }
    engine::Log::Info("GameService sandbox: the achievements screen: " + (held.empty() ? "none yet" : held));
}

void SandboxGameService::ShowLeaderboardUI(const std::optional<std::string>& leaderboardId) {
    // The trace writes "*" for a request without a leaderboard id.
    trace.push_back("show leaderboard " + leaderboardId.value_or("*"));
    std::string rows;
    for (const auto& [id, score] : scores) {
        if (!leaderboardId || *leaderboardId == id)
            rows += (rows.empty() ? "" : ", ") + id + " " + std::to_string(score);
    }
    engine::Log::Info("GameService sandbox: the leaderboard screen: " + (rows.empty() ? "no score yet" : rows));
}

void SandboxGameService::LoadAchievements(std::function<void(std::vector<GameServiceAchievement>)> done) {
    trace.push_back("load achievements");
    due_.push_back([this, done = std::move(done)] {
        std::vector<GameServiceAchievement> list;
        if (!offline && signedIn_) {
            for (const auto& [id, percent] : achievements) list.push_back(GameServiceAchievement{id, percent});
        }
        if (done) done(std::move(list));
    });
}

void SandboxGameService::ReportProgress(const std::string& achievementId, double percent,
                                        std::function<void(bool)> done) {
    // The trace shows the percent as the caller gave it, rounded but not clamped: 150 is traced as
    // 150 and held as 100.
    trace.push_back("report " + achievementId + " " + std::to_string(static_cast<int>(std::lround(percent))));
    due_.push_back([this, achievementId, percent, done = std::move(done)] {
        const bool taken = !offline && !reportsFail && signedIn_.has_value();
        if (taken) {
            // A new id starts at 0. With 60 held, a report of 40 leaves 60 and is still answered
            // as taken.
            double& held = achievements[achievementId];
            held = std::max(held, std::clamp(percent, 0.0, 100.0));
        }
        if (done) done(taken);
    });
}

void SandboxGameService::LoadPlayerCenteredScore(const std::string& leaderboardId,
                                                 std::function<void(std::optional<int64_t>)> done) {
    trace.push_back("load score " + leaderboardId);
    due_.push_back([this, leaderboardId, done = std::move(done)] {
        std::optional<int64_t> score;
        if (!offline && signedIn_) {
            if (auto it = scores.find(leaderboardId); it != scores.end()) score = it->second;
        }
        if (done) done(score);
    });
}

void SandboxGameService::ReportScore(const std::string& leaderboardId, int64_t score, std::function<void(bool)> done) {
    trace.push_back("submit " + leaderboardId + " " + std::to_string(score));
    due_.push_back([this, leaderboardId, score, done = std::move(done)] {
        // `reportsFail` is not consulted here: it refuses achievement reports only.
        const bool taken = !offline && signedIn_.has_value();
        if (taken) {
            // The first score is inserted as it is, not compared with a default of 0, so a first
            // score of -5 is kept as -5.
            auto [it, added] = scores.emplace(leaderboardId, score);
            if (!added) it->second = std::max(it->second, score);
        }
        if (done) done(taken);
    });
}

void SandboxGameService::Poll() {
    std::deque<std::function<void()>> due;
    // Swapped out first, so requests made by a callback wait for the next Poll. The answers use
    // this object, which must live until the last one has run.
    due.swap(due_);
    for (auto& answer : due) answer();
}

}  // namespace platform
