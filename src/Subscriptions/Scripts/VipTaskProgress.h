#pragma once
// What a level tells the VIP task ladder: every bubble the board destroys (by its colour id), a win with its stars,
// and a lost level (the lose menu, once the player has declined to continue). The manager counts them only while a
// pass runs and the level is the highest one unlocked.
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BoardEvent.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayEvent.h"

class BubbleBoard;

namespace Subscriptions {

class VipTaskProgress {
public:
    VipTaskProgress() = delete;

    static void Board(const BubbleBoard& board, const std::vector<BoardEvent>& events);
    static void Level(const GameplayEvent& e);
};

}  // namespace Subscriptions
