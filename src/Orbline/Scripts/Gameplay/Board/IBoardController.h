#pragma once
// What the board and its bubbles need of the level controller (GameplayController): the play flags, the shots in
// flight, the bird and combo counts, the kill and drop lists, and the end of the level. The level controller is
// the one implementation the game, the tools and the solver play through; tests of the board alone fake it.
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BoardVec2.h"

class IBoardController {
public:
    virtual ~IBoardController() = default;

    // Play state.
    virtual bool gameStarted() const = 0;
    virtual bool gameEnded() const = 0;
    /// The shots in flight (`_flyingBubbles`), as bubble ids; the board removes a shot when it lands.
    virtual std::vector<int>& FlyingBubbles() = 0;
    virtual bool HasAnyChance() const = 0;
    virtual bool needUpdateHUD() const = 0;
    virtual bool IsGameAboutToWin() const = 0;
    virtual float TopLimit() const = 0;

    // Birds.
    virtual int RequiredSquirrel() const = 0;
    virtual void SetRequiredSquirrel(int count) = 0;
    /// One trapped bird was freed (by a pop or a fall).
    virtual void IncreaseSquirrel() = 0;

    // Combo and score.
    virtual int ComboCount() const = 0;
    virtual void ClearComboCount() = 0;
    virtual void SetComboCount(int inc, int toBurst) = 0;
    virtual void AddScore(int col, int size) = 0;
    /// The step-wise table reward (the drop score): `size` + 1 table entries, `delay` seconds apart.
    virtual void AddScoreSequence(int col, int size, float delay, float initialDelay) = 0;

    // Lists the controller runs at the end of its frame step.
    virtual void AddBubbleToKillList(int bubble) = 0;
    virtual void AddBubbleToDropList(int bubble) = 0;
    /// The queue must test its colours against the board.
    virtual void SetNeedUpdateBullet() = 0;
    virtual void SetNeedUpdateArrowPosition() = 0;
    virtual void SetLowestBubblePos(float height) = 0;

    // The end of the level.
    virtual void AnnounceVictory() = 0;
    virtual void AnnounceDefeated() = 0;

    // What a bubble's extra does when it pops or falls.
    virtual void SpawnBabyBirdAt(int bubble, BoardVec2 worldPosition, bool byFall) = 0;
    virtual void IncreaseShootTrigger() = 0;
    virtual void ReduceShootTrigger() = 0;
    virtual void OnRewardBubbleBurst(int special, BoardVec2 worldPosition) = 0;
};
