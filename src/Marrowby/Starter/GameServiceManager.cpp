/*
 * Puts a sign-in check in front of the service's screens and unlocks achievements from threshold
 * tables. The screen methods may start a sign-in through PromptConnect, while a report made when
 * signed out just answers false.
 */
#include "Marrowby/Starter/GameServiceManager.h"

#include "Marrowby/LoginManager.h"
#include "ZorvSocial/Core/ZorvGameServiceManager.h"

using Zorv::ZorvGameServiceManager;

bool GameServiceManager::PromptConnect() {
    if (LoginManager::IsConnected()) return true;
    if (LoginManager* login = LoginManager::Instance()) login->Connect();
    // False even though a sign-in was started, so the calling method opens no screen this time.
    return false;
}

void GameServiceManager::ShowAchievementUI() {
    if (PromptConnect()) ZorvGameServiceManager::Instance()->ShowAchievementsUI();
}

void GameServiceManager::ShowLeaderboardsUI() {
    if (PromptConnect()) ZorvGameServiceManager::Instance()->ShowLeaderBoardsUI();
}

void GameServiceManager::ShowLeaderboardHighScoreUI() {
    if (PromptConnect()) ZorvGameServiceManager::Instance()->ShowLeaderBoardUI(SCORE_LEADERBOARD_ID);
}

bool GameServiceManager::Check(const char* id) {
    // The connection test comes first, so progress is asked for only when signed in.
    return LoginManager::IsConnected() && ZorvGameServiceManager::Instance()->GetAchievementProgress(id) < 100.0f;
}

bool GameServiceManager::SubmitAchievement(int64_t value, int64_t achValue, const char* achId, const char*) {
    if (value < achValue || !Check(achId)) return false;
    ZorvGameServiceManager::Instance()->UnlockAchievement(achId);
    return true;
}

template <size_t N>
bool GameServiceManager::ReportFirst(const std::array<Threshold, N>& table, int64_t value) {
    if (!LoginManager::IsConnected()) return false;
    for (const Threshold& entry : table) {
        // With 600 gems and Rich already at 100, Rich is refused and Richer (500) is unlocked.
        if (SubmitAchievement(value, entry.value, entry.id)) return true;
    }
    return false;
}

bool GameServiceManager::ReportRich(int64_t gems) { return ReportFirst(RICHES, gems); }

bool GameServiceManager::ReportAllLevelAchievements(int level) { return ReportFirst(PLACES, level); }
