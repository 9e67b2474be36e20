#pragma once
// The part of the screen a frame must draw again, as a few rectangles: many small changes (a bubble's shine,
// a counter, a bird's blink) merge where drawing their common bounds costs little more than drawing each, and
// a region that would cover most of the screen becomes the whole screen.
#include <vector>

#include "engine/gfx/GfxMath.h"

namespace engine {

class DirtyRegion {
public:
    explicit DirtyRegion(IntRect screen = {}) : screen_(screen) {}

    void Reset(IntRect screen);
    /// Adds a rectangle (clipped to the screen; empty ones are ignored).
    void Add(const IntRect& r);
    /// Everything.
    void AddScreen();
    /// Merges into at most `maxRects` rectangles, whole screen when they would cover more than
    /// `fullShare` of it. Call once after the last Add.
    void Finish(size_t maxRects = 24, float fullShare = 0.6f);

    bool Empty() const { return rects_.empty(); }
    bool Full() const;
    const std::vector<IntRect>& Rects() const { return rects_; }
    /// Pixels covered, counting overlaps once per rectangle (an upper bound).
    long long Area() const;

private:
    IntRect screen_;
    std::vector<IntRect> rects_;
};

}  // namespace engine
