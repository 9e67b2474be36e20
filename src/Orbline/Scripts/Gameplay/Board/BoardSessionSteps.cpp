// The headless level's step sequences and what they set off: the kill and drop lists, the pops' and falls' waits,
// freed birds landing, the step-wise score, the combo, and what bubbles' extras do.
#include <algorithm>

#include "Orbline/Scripts/Gameplay/Board/BoardSession.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleSpecialIds.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleStepTimings.h"
#include "engine/core/Random.h"

// The kill and drop lists and the bubbles' sequences.

void BoardSession::AddBubbleToKillList(int bubble) {
    // The first list to take a bubble keeps it: one already waiting to drop is not moved here.
    // Without both searches one flush could start two sequences for the same bubble.
    if (std::find(s.killList.begin(), s.killList.end(), bubble) != s.killList.end()) return;
    if (std::find(s.dropList.begin(), s.dropList.end(), bubble) != s.dropList.end()) return;
    s.killList.push_back(bubble);
}

void BoardSession::AddBubbleToDropList(int bubble) {
    if (std::find(s.killList.begin(), s.killList.end(), bubble) != s.killList.end()) return;
    if (std::find(s.dropList.begin(), s.dropList.end(), bubble) != s.dropList.end()) return;
    s.dropList.push_back(bubble);
}

// Nothing pops or falls yet: each start only marks the bubble and schedules its first stage, which
// RunSequences carries out when it is due.
void BoardSession::ExecuteLists() {
    for (int id : s.killList) StartKill(id);
    s.killList.clear();
    for (int id : s.dropList) StartDrop(id);
    s.dropList.clear();
}

void BoardSession::StartKill(int id) {
    Bubble& b = _board.bubble(id);
    if (b.destroyed) return;
    b.markedToKill = true;
    b.isMoving = false;
    const float wait = BubbleStepTimings::PopDelay(b);
    BubbleStep step;
    step.kind = BubbleStepKind::Kill;
    step.bubble = id;
    step.stage = 1;
    step.due = s.frame + BubbleStepTimings::Frames(wait);
    // A plus-one or minus-one changes the shot count only when stage 1 runs, so until then the
    // step keeps a pending mark. A bubble whose extra has already acted, as after FireEff, holds
    // none.
    step.holdsShotExtra = !b.isKilledSpecial && (b.special == BubbleSpecialIds::PLUS_ONE_BUBBLE ||
                                                 b.special == BubbleSpecialIds::MINUS_ONE_BUBBLE);
    if (step.holdsShotExtra) ++s.pendingShotExtras;
    s.runner.Add(step);
    Emit(BoardEventKind::PopStarted, id, 0, false, wait);
}

void BoardSession::StartDrop(int id) {
    Bubble& b = _board.bubble(id);
    if (b.destroyed) return;
    b.markedToKill = true;
    b.isMoving = false;
    BubbleStep step;
    step.kind = BubbleStepKind::Drop;
    step.bubble = id;
    step.stage = 1;
    step.due = s.frame + BubbleStepTimings::Frames(b.delayedDrop);
    s.runner.Add(step);
}

void BoardSession::RunSequences() {
    s.runner.RunDue(s.frame, false, [this](BubbleStep& step) { return RunStep(step); });
    if (s.loadedTween.active && s.loaded >= 0) s.loadedTween.Step(_board.bubble(s.loaded));
    if (s.waitingTween.active && s.waiting >= 0) s.waitingTween.Step(_board.bubble(s.waiting));
    s.runner.RunDue(s.frame, true, [this](BubbleStep& step) { return RunStep(step); });
}

bool BoardSession::RunStep(BubbleStep& step) {
    switch (step.kind) {
    case BubbleStepKind::Kill: return RunKill(step);
    case BubbleStepKind::Drop: return RunDrop(step);
    case BubbleStepKind::ScoreReward: return RunScoreReward(step);
    case BubbleStepKind::BirdLanding:
        s.needUpdateHUD = true;
        ++s.CurrentSquirrel;
        Emit(BoardEventKind::BirdLanded, -1, s.CurrentSquirrel);
        // CurrentSquirrel counts landings, not releases. With 3 birds required, the third landing
        // drops everything and a fourth only adds to the count, because droppedEverything stays
        // set. A requirement of 0 never triggers this.
        if (s.RequiredSquirrel > 0 && s.CurrentSquirrel >= s.RequiredSquirrel && !s.droppedEverything) {
            s.droppedEverything = true;
            ++s.dropEverythingCount;
            _board.DropEveryThing();
        }
        return false;
    }
    return false;
}

// The hold is cleared before the count goes down, so RunKill can call this on both its paths. With
// two holds pending, the first release leaves 1 and requests nothing; the second reaches 0.
void BoardSession::ReleaseShotExtra(BubbleStep& step) {
    if (!step.holdsShotExtra) return;
    step.holdsShotExtra = false;
    // The shot count may have changed: the end of the level is tested again.
    if (--s.pendingShotExtras == 0) _board.RequestEndOfLevelTest();
}

bool BoardSession::RunKill(BubbleStep& step) {
    Bubble& b = _board.bubble(step.bubble);
    if (step.stage == 1 && !b.destroyed) {
        // The extra acts before the hold is released, because the release can request the
        // end-of-level test, which depends on the new shot count.
        b.KillSpecial(_board);
        ReleaseShotExtra(step);
        Emit(BoardEventKind::PopBreak, step.bubble, 0, b.ID == BubbleIds::BOMB);
        step.stage = 2;
        step.due = s.frame + BubbleStepTimings::Frames(BubbleStepTimings::POP_WAIT);
        return true;
    }
    // Reached at stage 2, or at stage 1 when the bubble was destroyed during the wait. In the
    // second case the hold is still set and would otherwise keep pendingShotExtras above 0.
    ReleaseShotExtra(step);
    if (!b.destroyed) {
        b.destroyed = true;
        Emit(BoardEventKind::PopRemoved, step.bubble);
    }
    s.CurrentScore += 10;
    s.needUpdateHUD = true;
    return false;
}

// The stages leave the board, break, score and remove, each after its own wait. A bubble destroyed
// in between ends the sequence early, and before stage 3 it brings no points.
bool BoardSession::RunDrop(BubbleStep& step) {
    Bubble& b = _board.bubble(step.bubble);
    switch (step.stage) {
    case 1:
        if (b.destroyed) return false;
        // position is relative to the board while onBoard is set, so the world position is stored
        // first and the flag cleared right after.
        b.position = _board.WorldPosition(step.bubble);
        b.onBoard = false;
        Emit(BoardEventKind::FallStarted, step.bubble, 0, b.flatDrop);
        b.DropSpecial(_board);
        step.stage = 2;
        step.due = s.frame + BubbleStepTimings::Frames(BubbleStepTimings::FALL_TIME);
        return true;
    case 2:
        if (b.destroyed) return false;
        Emit(BoardEventKind::FallBreak, step.bubble, 0, b.ID == BubbleIds::BOMB);
        step.stage = 3;
        step.due = s.frame + BubbleStepTimings::Frames(BubbleStepTimings::FALL_BREAK_TIME);
        return true;
    case 3:
        if (b.destroyed) return false;
        s.CurrentScore += 10;
        s.needUpdateHUD = true;
        step.stage = 4;
        step.due = s.frame + BubbleStepTimings::Frames(BubbleStepTimings::FALL_DESTROY_DELAY);
        return true;
    default:
        if (!b.destroyed) {
            b.destroyed = true;
            Emit(BoardEventKind::FallRemoved, step.bubble);
        }
        return false;
    }
}

bool BoardSession::RunScoreReward(BubbleStep& step) {
    if (step.size < 0) return false;
    const int rows = static_cast<int>(s.def.pointReward.size());
    // Each run pays one row as size counts down to 0, and the next run ends the step. With 5 rows
    // the clamp stops at row 3, so size 6 pays row 3 four times, then rows 2, 1 and 0. The outer
    // max keeps a one-row table at row 0.
    const int row = std::max(0, std::min(step.size, rows - 2));
    s.CurrentScore += s.def.pointReward[row][step.col];
    s.needUpdateHUD = true;
    --step.size;
    step.due = s.frame + step.delayFrames;
    return true;
}

// Birds, combo and score.

void BoardSession::IncreaseSquirrel() {
    // Counted at release, so input closes as soon as the last required bird is free;
    // CurrentSquirrel catches up when the BirdLanding step queued below runs.
    ++s.futureCurrentSquirrel;
    // "At least": a count that ever passed the requirement still ends the level.
    if (s.RequiredSquirrel > 0 && s.futureCurrentSquirrel >= s.RequiredSquirrel) {
        s.IsGameTouchActive = false;
        s.IsGameAboutToWin = true;
    }
    BubbleStep step;
    step.kind = BubbleStepKind::BirdLanding;
    step.due = s.frame + BubbleStepTimings::Frames(BIRD_LANDING_DELAY);
    s.runner.Add(step);
}

void BoardSession::SetComboCount(int inc, int toBurst) {
    (void)toBurst;  // only the combo text shows it
    s.ComboCount = inc;
    // The test for at least 1 keeps a combo reset to 0 from earning a boost, since 0 is a multiple
    // of every step.
    if (inc >= 1 && inc % COMBO_BOOST_STEP == 0 && s.loaded >= 0) {
        const int code = engine::Random::Range(0, 2) == 0 ? BubbleIds::MAGIC : BubbleIds::BOMB;
        _board.bubble(s.loaded).SetBubbleColor(code, false, _board);
    }
}

void BoardSession::AddScore(int col, int size) {
    const int rows = static_cast<int>(s.def.pointReward.size());
    // A size past the table uses its last row: with 5 rows, size 9 reads row 4. col must be a
    // valid column of that row.
    if (size >= 0 && rows > 0) s.CurrentScore += s.def.pointReward[std::min(size, rows - 1)][col];
    s.needUpdateHUD = true;
}

void BoardSession::AddScoreSequence(int col, int size, float delay, float initialDelay) {
    if (s.def.pointReward.empty() || size < 0) return;
    BubbleStep step;
    step.kind = BubbleStepKind::ScoreReward;
    step.col = col;
    step.size = size;
    step.delayFrames = BubbleStepTimings::Frames(delay);
    step.due = s.frame + BubbleStepTimings::Frames(initialDelay);
    s.runner.Add(step);
}

// What bubbles' extras do.

void BoardSession::SpawnBabyBirdAt(int bubble, BoardVec2, bool byFall) {
    Emit(BoardEventKind::BirdReleased, bubble, 0, byFall);
}

void BoardSession::IncreaseShootTrigger() {
    ++s.RemainBubbleShoot;
    s.needUpdateHUD = false;  // the HUD is refreshed at once
    Emit(BoardEventKind::ShotsChanged, -1, 1);
}

void BoardSession::ReduceShootTrigger() {
    s.RemainBubbleShoot = std::max(s.RemainBubbleShoot - 1, 0);
    s.needUpdateHUD = false;
    Emit(BoardEventKind::ShotsChanged, -1, -1);
}

void BoardSession::OnRewardBubbleBurst(int special, BoardVec2) {
    // Both KillSpecial and DropSpecial lead here, so a reward counts whether its bubble pops or
    // falls.
    switch (special) {
    case BubbleSpecialIds::BONUS_COIN: ++s.coins; break;
    case BubbleSpecialIds::BONUS_BOOSTER: ++s.boosters; break;
    case BubbleSpecialIds::BONUS_TIME: ++s.timeBonuses; break;
    default: break;
    }
    Emit(BoardEventKind::RewardBurst, -1, special);
}
