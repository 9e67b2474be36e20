/*
 * Keeps the best level as one number that wins and the leaderboard's answer can raise, and writes
 * each rise to protected storage. Initialize reads the stored value, unlocks levels and subscribes
 * to the first connection; that leads to GameServiceDataLoaded, then CloudScoreRead when the score
 * arrives, then a delayed backfill of missing scores. Stored, cloud and unlock values pass through
 * UsableLevel first, while a won level goes from ReportWonLevel to SubmitScore.
 */
#include "Marrowby/Starter/ScoreManager.h"

#include <algorithm>
#include <string>

#include "Marrowby/AppVersionReader.h"
#include "Marrowby/LoginManager.h"
#include "Marrowby/Starter/GameServiceManager.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "ZorvSocial/Core/ZorvGameServiceManager.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/storage/ObscuredPrefs.h"

using Zorv::ZorvGameServiceManager;

void ScoreManager::Initialize() {
    ReadScore();
    ZorvLog::Info("ScoreManager : Local HighScore = " + std::to_string(HighScore));
    CheckLevelsAreUnlocked(HighScore, false);
    ZorvGameServiceManager::OnPlayerConnected.Add(this, [this] { GameServiceDataLoaded(); });
}

// The range checks run on the 64-bit value, so the final cast cannot lose digits: 350 stays 350,
// 25000 becomes 20000, and 1000001 or -3 give no value.
std::optional<int> ScoreManager::UsableLevel(int64_t level, const char* what) {
    if (level < 1 || level > MAX_PLAUSIBLE_LEVEL) {
        // 0 is simply "nothing won yet"; anything else out of range is worth a line.
        if (level != 0)
            ZorvLog::Warn(std::string("ScoreManager: ") + what + " " + std::to_string(level) + " is no level; ignored");
        return std::nullopt;
    }
    if (level > MAX_LEVELS) {
        ZorvLog::Warn(std::string("ScoreManager: ") + what + " " + std::to_string(level) +
                      " is above the last level; " + std::to_string(MAX_LEVELS) + " taken");
        return MAX_LEVELS;
    }
    return static_cast<int>(level);
}

void ScoreManager::ReadScore() {
    const int64_t stored = engine::ObscuredPrefs::GetLong(HIGH_SCORE_PP, 0);
    HighScore = UsableLevel(stored, "the stored best level").value_or(0);
}

void ScoreManager::SaveScores() { engine::ObscuredPrefs::SetLong(HIGH_SCORE_PP, HighScore); }

void ScoreManager::RefreshPause() {
    ZorvSingleton::RefreshPause();
    // Replaces HighScore by the stored value; nothing is lost, since SubmitScore and
    // CloudScoreRead save right after raising it.
    ReadScore();
}

void ScoreManager::SubmitScore(int score) {
    // A replayed or lower level stops here, with no write and no post.
    if (score <= HighScore) return;
    HighScore = score;
    SaveScores();
    // The save above comes first, so a best level won offline is still kept locally.
    if (!LoginManager::IsConnected()) return;
    if (score > MAX_BETA_SUBMIT && AppVersionReader::IsBetaVersion()) {
        ZorvLog::Warn("Not submitting Testing score : " + std::to_string(score));
        return;
    }
    ZorvGameServiceManager::Instance()->SubmitScore(GameServiceManager::SCORE_LEADERBOARD_ID, score, 0);
}

void ScoreManager::ReportWonLevel(int level) {
    if (ScoreManager* scores = Instance()) scores->SubmitScore(level);
}

void ScoreManager::CheckLevelsAreUnlocked(int64_t levelNumber, bool setScore) {
    const std::optional<int> usable = UsableLevel(levelNumber, "the level to unlock");
    if (!usable) return;
    const int last = *usable;
    if (setScore) {
        std::string filled;
        for (int level = 1; level <= last && level < MAX_LEVELS; ++level) {
            // Existing scores stay untouched, so running the backfill again changes only levels
            // still at 0.
            if (LevelPlayerPrefs::GetScore(level) != 0) continue;
            const int score = engine::Random::Range(LevelPlayerPrefs::GetScoreForStar(level, 1),
                                                    LevelPlayerPrefs::GetScoreForStar(level, 2));
            LevelPlayerPrefs::SetScore(level, score);
            filled += std::to_string(level) + ",";
        }
        if (!filled.empty()) ZorvLog::Warn("ScoreManager: Default setting score: " + filled);
    }
    ZorvLog::Warn("ScoreManager: Default setting score: " + std::to_string(last));
    LevelPlayerPrefs::SetUnlock(last);
}

void ScoreManager::GameServiceDataLoaded() {
    // Dropping the subscription first keeps later reconnects in the same run from repeating all
    // this.
    ZorvGameServiceManager::OnPlayerConnected.Remove(this);
    if (engine::ObscuredPrefs::GetBool(FacebookManager::FB_ACHIEVMENT_REWARDED, false)) {
        engine::Tween::DelayedCall(gameObject(), FB_ACHIEVEMENT_DELAY_SECONDS, [] {
            // The manager may be gone when the delay ends, so it is looked up then instead of
            // captured now.
            if (ZorvGameServiceManager::HasInstance()) {
                ZorvGameServiceManager::Instance()->UnlockAchievement(FacebookManager::ACHIEVEMENT_FB_ID);
            }
        });
    }
    // Only the leaderboard read depends on the timer; the achievement above is scheduled either
    // way.
    if (!Zorv::ZorvEventManager::Instance()->IsReady(EVENT_HIGH_SCORE, true)) return;
    engine::Ref<ScoreManager> self(this);
    ZorvGameServiceManager::Instance()->GetCurrentPlayerScore(GameServiceManager::SCORE_LEADERBOARD_ID,
                                                              [self](std::optional<int64_t> score) {
                                                                  if (self) self->CloudScoreRead(score);
                                                              });
}

void ScoreManager::CloudScoreRead(std::optional<int64_t> score) {
    // The 48 h period is restarted here only for a delivered score, even an unusable one such as
    // 0.
    if (score) {
        ZorvLog::Info("ScoreManager highScoreCloud = " + std::to_string(*score));
        if (std::optional<int> level = UsableLevel(*score, "the leaderboard's best level")) {
            // The higher side wins: local 120 with cloud 90 stays 120, with cloud 150 it becomes
            // 150.
            HighScore = std::max<int64_t>(HighScore, *level);
        }
        Zorv::ZorvEventManager::Instance()->ResetRegisterEventHours(EVENT_HIGH_SCORE, FETCH_PERIOD_HOURS);
    }
    SaveScores();
    engine::Ref<ScoreManager> self(this);
    engine::Tween::DelayedCall(gameObject(), BACKFILL_DELAY_SECONDS, [self] {
        // HighScore is read when the delay ends, so a level won during those 5 s counts too.
        if (self) self->CheckLevelsAreUnlocked(self->HighScore, true);
    });
}
