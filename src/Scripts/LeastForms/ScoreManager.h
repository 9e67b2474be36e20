#pragma once
// Least form of the best-level leaderboard until the social subsystem is built: it reads the locally stored best
// level and listens for the platform player; there is no leaderboard to post to or read from yet.
#include <cstdint>

#include "ZorvLib/Core/ZorvSingleton.h"

class ScoreManager : public Zorv::ZorvSingleton<ScoreManager> {
public:
    /// Protected-store key of the best level reached.
    static constexpr const char* HIGH_SCORE_PP = "HighScorePP";
    static constexpr int MAX_LEVELS = 20000;

    ScoreManager() = default;

    void Init() override;
    /// Reads the best level, logs it and listens for the platform player's connection.
    void Initialize();
    /// HighScore = the stored best level (0 when none).
    void ReadScore();
    /// On resume the stored value may have moved: read it again.
    void RefreshPause() override;

    int64_t HighScore = 0;

private:
    void GameServiceDataLoaded();
};
