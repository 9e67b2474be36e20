#pragma once
// The bubbles a shot has set off: the kill and drop lists the board fills while it resolves a shot, and the waits
// of every listed bubble's pop (a break, then its removal and 10 points) and fall (a fall, a break, 10 points, the
// removal). A popped plus-one or minus-one holds the level's end test until its extra has acted. A bubble is popped
// or dropped once, never both, and never again once it is on its way.
//
// Like the shot queue it keeps no pointer to its controller: each call is handed the controller whose board it
// resolves.
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BubbleStepRunner.h"

class GameplayController;

class BubbleResolver {
public:
    BubbleResolver();
    /// The lists and waits of the level's first board (a second attack starts afresh).
    void Clear();

    void AddBubbleToKillList(int bubble);
    void AddBubbleToDropList(int bubble);
    /// The frame step: every listed bubble starts its pop or fall.
    void ExecuteLists(GameplayController& c);
    /// A bubble pops at once (a shot below the bottom wall bursts itself).
    void StartKill(GameplayController& c, int bubble);
    /// The waits that end in this frame of game time.
    void RunDue(GameplayController& c, int now);

    bool HasListed() const { return !KillList.empty() || !DropList.empty(); }
    /// Nothing listed and no pop or fall waiting.
    bool Idle() const { return !HasListed() && runner.Empty(); }
    /// A popped plus-one or minus-one has not acted yet.
    bool HoldsShotExtra() const { return pendingShotExtras > 0; }
    /// The earliest frame in which a wait ends; INT_MAX when none.
    int NextDue() const { return runner.NextDue(); }

private:
    void StartDrop(GameplayController& c, int bubble);
    bool RunBubbleStep(GameplayController& c, BubbleStep& step);
    bool RunKill(GameplayController& c, BubbleStep& step);
    bool RunDrop(GameplayController& c, BubbleStep& step);
    void ReleaseShotExtra(GameplayController& c, BubbleStep& step);

    std::vector<int> KillList;
    std::vector<int> DropList;
    BubbleStepRunner runner;
    int pendingShotExtras = 0;
};
