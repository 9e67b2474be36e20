/*
 * Turns bubble counts into points and plays the timed rewards of a level. Points pass through
 * GiveBubblePoint, which updates the controller's CurrentScore and emits the score event. Timed
 * rewards are chains of timeline waits in which each step schedules the next, and pendingSequences
 * counts the chains still running, so Pending() stays true until the last has ended.
 */
#include "Orbline/Scripts/Gameplay/Controller/LevelScoring.h"

#include <algorithm>

#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleStepTimings.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/Controller/ScoreTable.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "engine/core/Random.h"

// A table given through UseTable counts only for a standalone controller. Any other controller
// reads GlobalData's table, and a standalone one without a table gets NONE, which is static so
// that the returned reference stays valid.
const IntTable& LevelScoring::PointReward(const GameplayController& c) const {
    static const IntTable NONE{0, 4};
    if (!c.Standalone()) return GlobalData::PointReward;
    return pointReward ? *pointReward : NONE;
}

void LevelScoring::GiveBubblePoint(GameplayController& c, int p) {
    c.CurrentScore += p;
    c.needUpdateHUD_ = true;
    GameplayEvent& e = c.EmitEvent(GameplayEventKind::ScoreChanged);
    // The event carries the new total in value and the points just added in x.
    e.value = c.CurrentScore;
    e.x = p;
}

void LevelScoring::SetComboCount(GameplayController& c, int inc, int toBurst) {
    comboCount = inc;
    if (inc >= 2 && toBurst >= 11) {
        GameplayEvent& e = c.EmitEvent(GameplayEventKind::ComboText);
        e.value = toBurst;
        e.x = inc;
    }
    // The index is negative when the launcher holds no bubble, and then the combo boost is
    // dropped.
    const int loaded = c.queue.loaded();
    if (inc >= 1 && inc % GameplayController::COMBO_BOOST_STEP == 0 && loaded >= 0) {
        const int code = engine::Random::Range(0, 2) == 0 ? BubbleIds::MAGIC : BubbleIds::BOMB;
        c.board().bubble(loaded).SetBubbleColor(code, false, c.board());
    }
}

void LevelScoring::AddScore(GameplayController& c, int col, int size) {
    const int points = ScoreTable::OneShot(PointReward(c), col, size);
    c.needUpdateHUD_ = true;
    if (points != 0) GiveBubblePoint(c, points);
}

// A size of 2 pays for 2, 1 and 0, followed by one more step at -1 that only closes the sequence.
void LevelScoring::AddScoreSequence(GameplayController& c, int col, int size, float delay, float initialDelay) {
    // A table too short for the step-wise reward gives nothing at every step: there is nothing to wait for.
    if (size < 0 || PointReward(c).Rows() < 2) return;
    // Counted here, not in the first step, so that Pending() already holds during initialDelay.
    ++pendingSequences;
    const int delayFrames = BubbleStepTimings::Frames(delay);
    c.timeline.After(initialDelay, LevelTimeline::Tag::Level, [col, size, delayFrames](GameplayController& g) {
        g.scoring.ScoreStep(g, col, size, delayFrames);
    });
}

void LevelScoring::ScoreStep(GameplayController& c, int col, int size, int delayFrames) {
    if (size < 0) {
        --pendingSequences;
        return;
    }
    const int points = ScoreTable::Step(PointReward(c), col, size);
    c.needUpdateHUD_ = true;
    if (points != 0) GiveBubblePoint(c, points);
    c.timeline.AfterFrames(delayFrames, LevelTimeline::Tag::Level, [col, size, delayFrames](GameplayController& g) {
        g.scoring.ScoreStep(g, col, size - 1, delayFrames);
    });
}

void LevelScoring::GiveWinBubbleReward(GameplayController& c, int remainingBubble) {
    // With 13 or more shots left the steps come twice as fast.
    const float f = c.RemainBubbleShoot < 13 ? 1.0f : 0.5f;
    AddScoreSequence(c, ScoreTable::REMAINING_SHOT_COLUMN, remainingBubble, c.def.SHOOT_WIN_BUBBLE_DELAY * f,
                     GameplayController::SHOOT_WIN_BUBBLE_INITIAL_DELAY);
}

// Below a multiplier of 2, done runs inside this call; otherwise it runs from the timeline later.
void LevelScoring::RunScoreMultiplier(GameplayController& c, LevelTimeline::Call done) {
    if (c.scoreMultiplier < 2) {
        if (done) done(c);
        return;
    }
    GameplayEvent& icon = c.EmitEvent(GameplayEventKind::BoostIcon);
    icon.value = static_cast<int>(BoostType::DoubleScore);
    ++pendingSequences;
    c.timeline.After(0.2f, LevelTimeline::Tag::Level, [done = std::move(done)](GameplayController& g) {
        // Read when the wait ends, so points gained during the 0.2 s are multiplied too.
        const int finalScore = g.scoreMultiplier * g.CurrentScore;
        // Integer division may leave a remainder: 1234 points doubled give ten steps of 123,
        // reaching 2464 of 2468.
        const int step = g.CurrentScore * (g.scoreMultiplier - 1) / 10;
        GameplayEvent& e = g.EmitEvent(GameplayEventKind::MultiplierStarted);
        e.value = g.CurrentScore;
        e.x = finalScore;
        g.scoring.MultiplierStep(g, 10, step, finalScore, done);
    });
}

void LevelScoring::MultiplierStep(GameplayController& c, int remaining, int step, int finalScore,
                                  LevelTimeline::Call done) {
    if (remaining > 0) {
        GiveBubblePoint(c, step);
        c.timeline.After(0.1f, LevelTimeline::Tag::Level,
                         [remaining, step, finalScore, done = std::move(done)](GameplayController& g) {
                             g.scoring.MultiplierStep(g, remaining - 1, step, finalScore, done);
                         });
        return;
    }
    // Adds what rounding left over (4 points in the case of 1234 doubled), so the score ends
    // exactly on finalScore.
    GiveBubblePoint(c, finalScore - c.CurrentScore);
    c.timeline.After(0.1f, LevelTimeline::Tag::Level, [done = std::move(done)](GameplayController& g) {
        // Released before done runs, so that done no longer sees this sequence as pending.
        --g.scoring.pendingSequences;
        if (done) done(g);
    });
}

// Checked from the highest target down, which relies on StarTargets rising; reaching a target
// exactly earns its star.
int LevelScoring::GetStar(const GameplayController& c) const {
    if (c.CurrentScore >= c.StarTargets[2]) return 3;
    if (c.CurrentScore >= c.StarTargets[1]) return 2;
    if (c.CurrentScore >= c.StarTargets[0]) return 1;
    return 0;
}

// Compares with the stored score but saves nothing; a standalone level doesn't touch the stored
// scores.
int LevelScoring::GetHighScore(const GameplayController& c) const {
    if (c.Standalone()) return c.CurrentScore;
    return std::max(LevelPlayerPrefs::GetScore(GlobalData::GetCurrentLevel()), c.CurrentScore);
}
