#pragma once
// Counts the shots a player uses in one level, boosters included, and reports the level's outcome to web
// analytics when it ends (category "LevelMonitor", action "Win", "LevelUp" or "Lose", the level with at least
// four digits as label, the shots as value, screen "Game-" + label). Nothing is stored.
#include <string>

#include "ZorvLib/Core/ZorvSingleton.h"

class LevelPlayMonitor : public Zorv::ZorvSingleton<LevelPlayMonitor> {
public:
    static constexpr const char* CATEGORY = "LevelMonitor";

    int myLevelNum = 0;
    int myBallCount = 0;

    /// A level's scene starts: the counters start again and the local usage statistics count a play.
    void LevelStarted(int level);
    /// One shot.
    void BallShooted() { ++myBallCount; }
    /// A booster worth `balls` shots was applied.
    void BoostUsed(int balls) { myBallCount += balls; }
    /// Sends the level report; `score` is not reported.
    void LevelFinished(bool won, bool usedLevelUp, int score);

    /// The level written with at least four digits (7 gives "0007").
    static std::string Label(int level);
};
