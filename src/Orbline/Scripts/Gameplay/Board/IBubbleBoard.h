#pragma once
// The level controller's view of the board (its `_bubbleBoard`), in the order of the game's slots.
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BoardLayout.h"
#include "Orbline/Scripts/Gameplay/Board/BoardVec2.h"

class IBubbleBoard {
public:
    virtual ~IBubbleBoard() = default;
    virtual bool isDoneLoading() const { return false; }
    virtual const BoardLayout* getMapData() const { return nullptr; }
    virtual const std::vector<int>* getBubbleList() const { return nullptr; }
    virtual void InitBubbleBoard(const BoardLayout&) {}
    virtual void increaseBubbleType() {}
    virtual void AddFlyingBubble(int) {}
    virtual int GetRandomColor() { return 0; }
    virtual void DropEveryThing() {}
    virtual bool MeetAnyBubble(BoardVec2) const { return false; }
};
