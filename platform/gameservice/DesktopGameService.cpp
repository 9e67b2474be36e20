/*
 * Each request with a callback queues a closure that carries a fixed empty or failed answer, and
 * Poll runs the queue in the order of the calls. The two screen calls have no callback and write a
 * log line at once.
 */
#include "platform/gameservice/DesktopGameService.h"

#include "engine/core/Log.h"

namespace platform {

void DesktopGameService::Authenticate(bool, std::function<void(SignInStatus)> done) {
    if (!told_) {
        told_ = true;
        engine::Log::Info(std::string("GameService: ") + UNAVAILABLE);
    }
    due_.push_back([done = std::move(done)] {
        if (done) done(SignInStatus::NotAuthenticated);
    });
}

void DesktopGameService::LoadAchievements(std::function<void(std::vector<GameServiceAchievement>)> done) {
    due_.push_back([done = std::move(done)] {
        // An empty list reads the same as a player without achievements; IsAvailable tells the two
        // apart.
        if (done) done({});
    });
}

void DesktopGameService::ReportProgress(const std::string&, double, std::function<void(bool)> done) {
    due_.push_back([done = std::move(done)] {
        if (done) done(false);
    });
}

void DesktopGameService::ShowAchievementsUI() {
    engine::Log::Info(std::string("GameService: no achievements screen: ") + UNAVAILABLE);
}

void DesktopGameService::ShowLeaderboardUI(const std::optional<std::string>&) {
    engine::Log::Info(std::string("GameService: no leaderboard screen: ") + UNAVAILABLE);
}

void DesktopGameService::LoadPlayerCenteredScore(const std::string&, std::function<void(std::optional<int64_t>)> done) {
    due_.push_back([done = std::move(done)] {
        if (done) done(std::nullopt);
    });
}

void DesktopGameService::ReportScore(const std::string&, int64_t, std::function<void(bool)> done) {
    due_.push_back([done = std::move(done)] {
        if (done) done(false);
    });
}

void DesktopGameService::Poll() {
    std::deque<std::function<void()>> due;
    // The queue is emptied before the first answer runs, so a callback that asks again adds to
    // due_ and not to the deque being walked. Its answer comes at the next Poll.
    due.swap(due_);
    for (auto& answer : due) answer();
}

}  // namespace platform
