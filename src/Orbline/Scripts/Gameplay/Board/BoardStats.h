#pragma once
// Running totals of what a board did, for tools and tests that do not read the event list.

struct BoardStats {
    int popped = 0;       ///< bubbles sent to the kill list
    int dropped = 0;      ///< bubbles sent to the drop list (loose bubbles and drop-everything)
    int birdsFreed = 0;   ///< trapped birds counted
    int shotsLanded = 0;
    int shotsLost = 0;    ///< below the bottom wall, or no free cell
    int lastLandedBubble = -1;
    int lastLandedX = 0;
    int lastLandedY = 0;
};
