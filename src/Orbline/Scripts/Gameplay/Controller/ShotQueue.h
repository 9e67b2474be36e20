#pragma once
// The shot queue of a running level: the launcher, the waiting slot and, once the three-bubble boost has opened it,
// the third slot. It deals new bubbles from the remaining shots in colours that are on the board, moves them along
// the queue with curved moves, swaps them, recolours them when their colour has left the board, and packs them back
// into the shots at a victory.
//
// It keeps no pointer to its controller: every call is handed the controller it serves (whose board, shot count and
// event list it works on), so that the queue of a copied controller plays on the copy.
#include <initializer_list>
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BoardVec2.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleTween.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayEvent.h"

class GameplayController;
struct GameplayControllerDef;
enum class TouchArea : uint8_t;

class ShotQueue {
public:
    /// The slot markers of the settings.
    void Place(const GameplayControllerDef& def);

    // ---- the slots ----------------------------------------------------------------------------------------------
    int loaded() const { return _loadedBubble; }
    int waiting() const { return _waitingBubble; }
    int bonusWaiting() const { return _bonusWaitingBubble; }
    /// Bubbles in the launcher and the waiting slot (the shot counter's share; the third slot is not counted).
    int Counted() const { return (_waitingBubble >= 0 ? 1 : 0) + (_loadedBubble >= 0 ? 1 : 0); }
    /// Bubbles in all three slots.
    int Held() const { return Counted() + (_bonusWaitingBubble >= 0 ? 1 : 0); }
    bool Empty() const { return Held() == 0; }
    /// A queue bubble is on its way somewhere.
    bool Moving() const { return !moves.empty(); }
    BoardVec2 LoadedMarker() const { return LoadedPosition; }
    BoardVec2 WaitingMarker() const { return WaitingPosition; }
    BoardVec2 BonusWaitingMarker() const { return BonusWaitingPosition; }
    /// The bubble exists and has ended its move.
    bool IsIdle(const GameplayController& c, int bubble) const;
    /// The queue would fill a slot in the next frame of play.
    bool WantsRefill(const GameplayController& c) const;

    // ---- dealing and loading ------------------------------------------------------------------------------------
    /// Creates the waiting bubble; id 0 = a random board colour.
    void CreateBubbleBullet(GameplayController& c, int id);
    void CreateBonusWaitingBubble(GameplayController& c);
    void LoadBubbleBullet(GameplayController& c);
    /// The frame step's refill: the waiting slot, the third slot, then the launcher.
    void Refill(GameplayController& c);
    /// Whether a shot is left and a colour is there to deal.
    bool CanStillDeal(const GameplayController& c) const;
    /// The colour test.
    void UpdateBulletBubbles(GameplayController& c);
    /// The swap button (a touch that began on `area`); true when the swap ran.
    bool CheckSwap(GameplayController& c, TouchArea area);
    /// Whether the swap button would move something now.
    bool CanSwap(const GameplayController& c) const;

    // ---- boosts -------------------------------------------------------------------------------------------------
    void ConvertToBoostBubble(GameplayController& c, int id);
    void ConvertWaitingToBoostBubble(GameplayController& c, int id);
    /// The launcher's (or the waiting slot's) bubble is one of `ids`.
    bool HasLoadedBoostBall(const GameplayController& c, std::initializer_list<int> ids) const;
    bool HasLoadedBoostBall(const GameplayController& c, const std::vector<int>& ids) const;
    bool HasWaitingBoostBall(const GameplayController& c, std::initializer_list<int> ids) const;
    bool HasWaitingBoostBall(const GameplayController& c, const std::vector<int>& ids) const;
    /// The three-bubble boost: the slot's frame shows and the slot opens 0.5 s later.
    void OpenThirdSlotSoon(GameplayController& c);
    void OpenThirdSlot(GameplayController& c);

    // ---- moves --------------------------------------------------------------------------------------------------
    /// A curved move of a queue bubble; it stops the bubble's earlier move.
    void MoveQueueBubble(GameplayController& c, int bubble, QueueSlot slot, BoardVec2 to, float time, BoardVec2 bend);
    void StopQueueMove(int bubble);
    /// One frame of every move.
    void StepQueueMoves(GameplayController& c);

    // ---- shooting and the end -----------------------------------------------------------------------------------
    /// The launcher's bubble leaves the queue (shot); answers it.
    int TakeLoaded();
    /// The bubble in a slot (-1: none).
    int Slot(QueueSlot slot) const;
    /// A queue bubble packed back into the shot count (the victory).
    void PackIntoShots(GameplayController& c, QueueSlot slot);
    /// The second attack: the launcher's and the waiting bubble go, a third-slot bubble is made again on the new
    /// board. Answers the third slot's code (0: none) and where it stood.
    int HideForSecondAttack(GameplayController& c, BoardVec2& thirdPosition);
    void RestoreThirdSlot(GameplayController& c, int code, BoardVec2 position);

private:
    struct QueueMove {
        int bubble = -1;
        BubbleTween tween;
    };

    bool BoardMatchesColour(const GameplayController& c, int id) const;
    template <class Ids>
    static bool IsOneOf(const GameplayController& c, int bubble, const Ids& ids);

    int _loadedBubble = -1;
    int _waitingBubble = -1;
    int _bonusWaitingBubble = -1;
    std::vector<QueueMove> moves;
    bool thirdSlotOpening = false;
    BoardVec2 LoadedPosition;
    BoardVec2 WaitingPosition;
    BoardVec2 BonusWaitingPosition;
};
