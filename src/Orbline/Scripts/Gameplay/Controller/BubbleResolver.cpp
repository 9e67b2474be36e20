/*
 * Takes each listed bubble through timed stages until it is marked destroyed. ExecuteLists turns
 * list entries into steps with a due frame, and RunDue passes the due ones to RunKill or RunDrop.
 * These act on the bubble, then either set the next stage and due frame and answer true, or answer
 * false when the sequence is over. Bubbles are held as ids and looked up on the controller's board
 * at each stage.
 */
#include "Orbline/Scripts/Gameplay/Controller/BubbleResolver.h"

#include <algorithm>

#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleSpecialIds.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleStepTimings.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"

namespace {
// Room for the largest board's pops and falls, so that no list grows during play.
constexpr int LIST_ROOM = 512;
}  // namespace

BubbleResolver::BubbleResolver() {
    KillList.reserve(LIST_ROOM);
    DropList.reserve(LIST_ROOM);
    runner.Reserve(LIST_ROOM);
}

void BubbleResolver::Clear() {
    KillList.clear();
    DropList.clear();
    runner = BubbleStepRunner{};
    runner.Reserve(LIST_ROOM);
    // The steps that held an extra went with the old runner, so nothing would be left to count
    // this down to zero.
    pendingShotExtras = 0;
}

void BubbleResolver::RunDue(GameplayController& c, int now) {
    runner.RunDue(now, false, [this, &c](BubbleStep& step) { return RunBubbleStep(c, step); });
}

// The first listing wins: a repeated id is ignored, and a bubble already due to drop is not turned
// into a pop. Only the current lists are searched, and ExecuteLists empties them.
void BubbleResolver::AddBubbleToKillList(int bubble) {
    if (std::find(KillList.begin(), KillList.end(), bubble) != KillList.end()) return;
    if (std::find(DropList.begin(), DropList.end(), bubble) != DropList.end()) return;
    KillList.push_back(bubble);
}

void BubbleResolver::AddBubbleToDropList(int bubble) {
    if (std::find(KillList.begin(), KillList.end(), bubble) != KillList.end()) return;
    if (std::find(DropList.begin(), DropList.end(), bubble) != DropList.end()) return;
    DropList.push_back(bubble);
}

// Pops start before falls. Nothing reached from StartKill or StartDrop may add to the list being
// walked, because a push_back would invalidate the loop's iterators.
void BubbleResolver::ExecuteLists(GameplayController& c) {
    for (int id : KillList) StartKill(c, id);
    KillList.clear();
    for (int id : DropList) StartDrop(c, id);
    DropList.clear();
}

void BubbleResolver::StartKill(GameplayController& c, int id) {
    Bubble& b = c.board().bubble(id);
    if (b.destroyed) return;
    b.markedToKill = true;
    b.isMoving = false;
    // In seconds: with a dieDelayCount of 3 and no longer dieDelay this is 0.15, which makes 9
    // frames. The event below carries the seconds.
    const float wait = BubbleStepTimings::PopDelay(b);
    BubbleStep step;
    step.kind = BubbleStepKind::Kill;
    step.bubble = id;
    step.stage = 1;
    step.due = c.timeline.frame() + BubbleStepTimings::Frames(wait);
    // The hold is taken when the pop starts, not when the bubble breaks, so the whole wait is
    // covered. A bubble with isKilledSpecial already set holds nothing.
    step.holdsShotExtra = !b.isKilledSpecial && (b.special == BubbleSpecialIds::PLUS_ONE_BUBBLE ||
                                                 b.special == BubbleSpecialIds::MINUS_ONE_BUBBLE);
    if (step.holdsShotExtra) ++pendingShotExtras;
    runner.Add(step);
    BoardEvent e;
    e.kind = BoardEventKind::PopStarted;
    e.bubble = id;
    e.amount = wait;
    c.board().Emit(e);
}

// Only marks the bubble and schedules it; FallStarted is emitted by the first stage of RunDrop. A
// delayedDrop of zero still takes one frame.
void BubbleResolver::StartDrop(GameplayController& c, int id) {
    Bubble& b = c.board().bubble(id);
    if (b.destroyed) return;
    b.markedToKill = true;
    b.isMoving = false;
    BubbleStep step;
    step.kind = BubbleStepKind::Drop;
    step.bubble = id;
    step.stage = 1;
    step.due = c.timeline.frame() + BubbleStepTimings::Frames(b.delayedDrop);
    runner.Add(step);
}

bool BubbleResolver::RunBubbleStep(GameplayController& c, BubbleStep& step) {
    switch (step.kind) {
    case BubbleStepKind::Kill: return RunKill(c, step);
    case BubbleStepKind::Drop: return RunDrop(c, step);
    default: return false;
    }
}

void BubbleResolver::ReleaseShotExtra(GameplayController& c, BubbleStep& step) {
    if (!step.holdsShotExtra) return;
    // Clearing the flag makes a second call for the same step do nothing, so RunKill can release
    // in both stages without counting twice.
    step.holdsShotExtra = false;
    // The shot count may have changed: the end of the level is tested again.
    if (--pendingShotExtras == 0) c.board().RequestEndOfLevelTest();
}

bool BubbleResolver::RunKill(GameplayController& c, BubbleStep& step) {
    Bubble& b = c.board().bubble(step.bubble);
    BoardEvent e;
    e.bubble = step.bubble;
    // A bubble destroyed during its first wait skips the break and goes straight to the end below:
    // its hold is released and no PopRemoved is sent.
    if (step.stage == 1 && !b.destroyed) {
        b.KillSpecial(c.board());
        // Released only after KillSpecial, so that the extra has acted before the end test is
        // requested.
        ReleaseShotExtra(c, step);
        e.kind = BoardEventKind::PopBreak;
        e.flag = b.ID == BubbleIds::BOMB;
        c.board().Emit(e);
        step.stage = 2;
        step.due = c.timeline.frame() + BubbleStepTimings::Frames(BubbleStepTimings::POP_WAIT);
        return true;
    }
    ReleaseShotExtra(c, step);
    if (!b.destroyed) {
        b.destroyed = true;
        e.kind = BoardEventKind::PopRemoved;
        c.board().Emit(e);
    }
    // Every popped bubble scores, also one whose object vanished meanwhile.
    c.GiveBubblePoint(10);
    return false;
}

// Unlike a pop, a fall ends without points if the bubble is destroyed before stage 3. Counted from
// FallStarted, the break comes after 60 frames, the points after 84 and the removal after 144.
bool BubbleResolver::RunDrop(GameplayController& c, BubbleStep& step) {
    Bubble& b = c.board().bubble(step.bubble);
    BoardEvent e;
    e.bubble = step.bubble;
    switch (step.stage) {
    case 1:
        if (b.destroyed) return false;
        // The world position is stored before the bubble leaves the board, so the fall starts
        // where it hung.
        b.position = c.board().WorldPosition(step.bubble);
        b.onBoard = false;
        e.kind = BoardEventKind::FallStarted;
        e.flag = b.flatDrop;
        c.board().Emit(e);
        b.DropSpecial(c.board());
        step.stage = 2;
        step.due = c.timeline.frame() + BubbleStepTimings::Frames(BubbleStepTimings::FALL_TIME);
        return true;
    case 2:
        if (b.destroyed) return false;
        e.kind = BoardEventKind::FallBreak;
        e.flag = b.ID == BubbleIds::BOMB;
        c.board().Emit(e);
        step.stage = 3;
        step.due = c.timeline.frame() + BubbleStepTimings::Frames(BubbleStepTimings::FALL_BREAK_TIME);
        return true;
    case 3:
        if (b.destroyed) return false;
        c.GiveBubblePoint(10);
        step.stage = 4;
        step.due = c.timeline.frame() + BubbleStepTimings::Frames(BubbleStepTimings::FALL_DESTROY_DELAY);
        return true;
    default:
        // The points were given in stage 3, so a bubble destroyed since then just ends its step
        // without an event.
        if (!b.destroyed) {
            b.destroyed = true;
            e.kind = BoardEventKind::FallRemoved;
            c.board().Emit(e);
        }
        return false;
    }
}
