#pragma once
// The score of a running level: 10 points for every bubble that bursts or falls, the combo reward of a shot that
// bursts bubbles (every 25th combo turns the launcher's bubble into a magic or bomb bubble), the step-wise rewards
// of a drop and of the shots left at a victory, the end-of-level multiplier and the stars. The score itself and
// the multiplier are the controller's fields (CurrentScore, scoreMultiplier), as the HUD reads them.
//
// Like the shot queue it keeps no pointer to its controller: each call is handed the controller it scores for.
#include <functional>
#include <memory>

#include "Orbline/Scripts/Gameplay/Controller/LevelTimeline.h"
#include "Orbline/Scripts/Utilities/IntTable.h"

class GameplayController;

class LevelScoring {
public:
    /// Scores with this table (a level handed over whole); null: GlobalData's.
    void UseTable(std::shared_ptr<const IntTable> table) { pointReward = std::move(table); }
    /// The score table this level scores with.
    const IntTable& PointReward(const GameplayController& c) const;

    void GiveBubblePoint(GameplayController& c, int p);
    /// The one-shot reward of column `col` for a count of `size`.
    void AddScore(GameplayController& c, int col, int size);
    /// The step-wise reward of column `col` from `size` down to 0, one step every `delay` s after `initialDelay`.
    void AddScoreSequence(GameplayController& c, int col, int size, float delay, float initialDelay);
    void GiveWinBubbleReward(GameplayController& c, int remainingBubble);

    int ComboCount() const { return comboCount; }
    void ClearComboCount() { comboCount = 0; }
    void SetComboCount(GameplayController& c, int inc, int toBurst);

    /// The end-of-level multiplier sequence; `done` runs on the controller when it has ended.
    void RunScoreMultiplier(GameplayController& c, LevelTimeline::Call done);

    int GetStar(const GameplayController& c) const;
    int GetHighScore(const GameplayController& c) const;

    /// A score step (a reward sequence, the multiplier, a shoot-up's points) is still to come.
    bool Pending() const { return pendingSequences > 0; }
    /// A score step outside these sequences begins or has ended (the victory's shoot-ups).
    void BeginPending() { ++pendingSequences; }
    void EndPending() { --pendingSequences; }

private:
    void ScoreStep(GameplayController& c, int col, int size, int delayFrames);
    void MultiplierStep(GameplayController& c, int remaining, int step, int finalScore, LevelTimeline::Call done);

    /// The setup's score table (null: GlobalData's).
    std::shared_ptr<const IntTable> pointReward;
    int comboCount = 0;
    int pendingSequences = 0;
};
