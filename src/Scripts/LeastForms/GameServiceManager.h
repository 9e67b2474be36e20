#pragma once
// Least form of the achievements and best-level leaderboard rules until the social subsystem is built: Initialize
// brings the manager into being, as the full form's does; no achievement is ever submitted.
#include "ZorvLib/Core/ZorvSingleton.h"

class GameServiceManager : public Zorv::ZorvSingleton<GameServiceManager> {
public:
    static constexpr const char* SCORE_LEADERBOARD_ID = "LevelScore";

    GameServiceManager() = default;

    void Init() override;
    void Initialize() {}
    /// The gem achievements ("Rich" 200, "Richer" 500, "Richest" 2000) need a connected game service: none here,
    /// so nothing is unlocked and the answer is false.
    static bool ReportRich(int gems) {
        (void)gems;
        return false;
    }
};
