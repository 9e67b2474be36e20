#pragma once
// What a level tells the daily quest: every bubble the board destroys (by its colour id), every freed bird with
// the level's bird, the stars of a win, and a won dragon level with its dragon (bonus levels have none).
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BoardEvent.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayEvent.h"

class BubbleBoard;

class QuestProgress {
public:
    QuestProgress() = delete;

    /// The board's reports of one frame.
    static void Board(const BubbleBoard& board, const std::vector<BoardEvent>& events);
    /// One report of the level.
    static void Level(const GameplayEvent& e);
};
