#pragma once
// The play field of a level, in world units: walls, the limits the board is placed against, where the board
// template and the launcher stand. The game scene lays its objects out with these same values; keep them here only.
#include "Orbline/Scripts/Gameplay/Board/BoardVec2.h"

struct BoardGeometry {
    static constexpr float LeftWall = -2.22f;
    static constexpr float RightWall = 2.22f;
    static constexpr float TopWall = 4.0f;
    static constexpr float BotWall = -4.0f;
    /// The board keeps its lowest row at or above this height.
    static constexpr float BotLimit = 0.0f;
    /// The ceiling row never sits lower than this (the top panel's lower edge minus half a radius).
    static constexpr float TopLimit = 3.575f;
    /// x of the board template; the board adds its own half-cell displacement.
    static constexpr float BoardTemplateX = -2.125f;
    /// The launcher marker: shots start here.
    static constexpr BoardVec2 LoadedPosition{-0.1f, -3.0f};

    /// The game steps at a fixed 60 frames a second; flight moves a fixed distance per frame.
    static constexpr int FRAMES_PER_SECOND = 60;
    static constexpr float FRAME_TIME = 1.0f / 60.0f;
};
