#pragma once
// The best level reached ("HighScorePP"), its posts to the platform leaderboard "LevelScore", and the restore of
// progress from that leaderboard: at the first game-service sign-in of a run, at most every 48 h, the leaderboard's
// value raises the best level, every level up to it is unlocked and those without a score get a one-star score.
//
// Progress that comes from outside (the leaderboard, the backend, an admin gift) never leaves the game's range: a
// level above MAX_LEVELS is taken as MAX_LEVELS, one below 1 or beyond any level the game could hold is ignored, each
// with a warning.
#include <cstdint>
#include <optional>

#include "ZorvLib/Core/ZorvSingleton.h"

class ScoreManager : public Zorv::ZorvSingleton<ScoreManager> {
public:
    /// Protected-store key of the best level reached.
    static constexpr const char* HIGH_SCORE_PP = "HighScorePP";
    /// Named timer of the leaderboard read.
    static constexpr const char* EVENT_HIGH_SCORE = "EventFetchScore";
    static constexpr int MAX_LEVELS = 20000;
    /// Beyond this no version of the game has levels: such a value is damage, not progress.
    static constexpr int64_t MAX_PLAUSIBLE_LEVEL = 1'000'000;
    /// A beta build posts no level above this.
    static constexpr int MAX_BETA_SUBMIT = 19899;
    static constexpr float FETCH_PERIOD_HOURS = 48.0f;
    static constexpr float FB_ACHIEVEMENT_DELAY_SECONDS = 4.0f;
    static constexpr float BACKFILL_DELAY_SECONDS = 5.0f;

    int64_t HighScore = 0;

    ScoreManager() = default;

    /// Reads the best level, unlocks up to it and waits for the first sign-in of the run.
    void Initialize();
    void ReadScore();
    void SaveScores();
    /// After a won level: a new best level is stored and, while connected, posted.
    void SubmitScore(int score);
    /// SubmitScore on the manager, unless the app is quitting.
    static void ReportWonLevel(int level);
    /// Unlocks up to `levelNumber`; with `setScore` every level up to it without a score gets a one-star score.
    void CheckLevelsAreUnlocked(int64_t levelNumber, bool setScore);
    /// `level` within 1..MAX_LEVELS, or none when it is no level at all; `what` names its source in the warning.
    static std::optional<int> UsableLevel(int64_t level, const char* what);
    void RefreshPause() override;

private:
    void GameServiceDataLoaded();
    void CloudScoreRead(std::optional<int64_t> score);
};
