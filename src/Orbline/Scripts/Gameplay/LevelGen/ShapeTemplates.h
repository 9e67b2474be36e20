#pragma once
// The library of board shapes: blocks, bands, diamonds, hearts, arches, columns, letters, triangles, rings and
// more, each mirror-symmetric about the middle of the board and hanging from the ceiling row. A shape is a
// layout whose filled cells hold 1; its proportions vary with the random source, so one kind gives many boards.
#include "Orbline/Scripts/Gameplay/Board/BoardLayout.h"
#include "Orbline/Scripts/Gameplay/LevelGen/LevelPlan.h"

class LevelRandom;

class ShapeTemplates {
public:
    /// A shape of `rows` rows (the ceiling row full when `ceilingFull`).
    static BoardLayout Make(ShapeKind kind, int rows, bool ceilingFull, LevelRandom& random);
    /// Fills each cell whose mirror image is filled, so that small rounding never breaks the symmetry.
    static void Symmetrize(BoardLayout& mask);
    /// Empties every cell that does not hang from the ceiling row through filled neighbours.
    static void KeepHanging(BoardLayout& mask);
    /// Drops empty rows at the bottom.
    static void TrimBottom(BoardLayout& mask);
    static int Count(const BoardLayout& mask);
    static const char* Name(ShapeKind kind);
};
