#pragma once
// Draws a design from its plan: a shape from the template library, made writable as a board file, filled with
// the plan's colours in patches or patterns (mirrored, with a share of stray colours), then birds at the planned
// depth and the planned special bubbles, in mirrored pairs where they fit. The same plan always gives the same
// board.
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BoardLayout.h"
#include "Orbline/Scripts/Gameplay/LevelGen/BoardCells.h"
#include "Orbline/Scripts/Gameplay/LevelGen/LevelPlan.h"

class LevelRandom;

class BoardDesigner {
public:
    static BoardLayout Design(const LevelPlan& plan);

    /// Each cell's depth in bubbles from the open space below and between the bubbles (0: a shot can touch it);
    /// -1 for an empty cell, a large number for a bubble no shot can reach. Indexed [k * 11 + x].
    static std::vector<int> Depths(const BoardLayout& layout);
    /// Trapped birds the board counts (codes 101 .. 901).
    static int CountBirds(const BoardLayout& layout);
    /// The colour a cell's code shows (1 .. 10), 0 for a kind without colour or an empty cell.
    static int ColourOf(int code);
    /// Removes rows from the bottom until the board file can carry the layout's row parity; false when the
    /// layout ran out of rows.
    static bool MakeWritable(BoardLayout& layout);

private:
    static void Fill(BoardLayout& layout, const LevelPlan& plan, LevelRandom& random);
    static void PlaceBirds(BoardLayout& layout, const LevelPlan& plan, LevelRandom& random);
    static void PlaceSpecials(BoardLayout& layout, const LevelPlan& plan, LevelRandom& random);
    static void PlaceRewards(BoardLayout& layout, LevelRandom& random);
    /// Picks up to `count` cells among `candidates` (mirrored pairs first), marking them with `make(code)`.
    template <class Make>
    static int PlacePairs(BoardLayout& layout, std::vector<BoardCell> candidates, int count, bool spread,
                          LevelRandom& random, Make&& make);
};
