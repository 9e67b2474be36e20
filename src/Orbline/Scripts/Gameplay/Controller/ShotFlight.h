#pragma once
// The shots in flight: each moves by its velocity every frame and bounces off the side walls (the bubble's own
// motion test, with the controller as its delegate), lands where the board catches it, bursts itself below the
// bottom wall, and is given up after too long a flight. At a victory the shots still flying go back into the shot
// count.
//
// Like the shot queue it keeps no pointer to its controller; its lists keep their room when a controller is copied,
// so that a look-ahead copy's flights never allocate.
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BoardVec2.h"
#include "Orbline/Scripts/Gameplay/Board/RoomyVector.h"

class GameplayController;

class ShotFlight {
public:
    ShotFlight();
    /// A new board: room for a flight record of each of its bubbles and of the shots to come.
    void StartBoard(GameplayController& c);
    void Clear() { _flyingBubbles.clear(); }

    /// Bubble `id`, already moving with its velocity, flies from this frame on.
    void Launch(GameplayController& c, int id);
    /// One frame of every flight.
    void UpdateFlyingBubbles(GameplayController& c);
    /// The motion test's walls for a bubble at `p` (MotionDetectionDelegate); a shot below the bottom wall leaves
    /// the flight list.
    int OnBubbleMove(BoardVec2 p, int bubble);
    /// The victory: the shots still flying vanish and go back into the shot count.
    void HideFlyingBubbles(GameplayController& c);

    bool Empty() const { return _flyingBubbles.empty(); }
    /// The shots in flight as the board reads and changes them.
    std::vector<int>& FlyingBubbles() { return _flyingBubbles; }

private:
    RoomyVector<int> _flyingBubbles;
    /// The frame each bubble's flight began, by bubble id.
    std::vector<int> flightStart;
    RoomyVector<int> flightScratch;
};
