#pragma once
// Alpha-blended copies of ARGB8888 pixels straight into a software renderer's surface. Same arithmetic as
// SDL's own blitter (so pictures match it exactly), four pixels at a time with SSE2 where available.
struct SDL_Surface;

namespace engine {

class SoftwareBlitter {
public:
    /// Blends `src` (ARGB8888, straight alpha) 1:1 onto `dst` (ARGB8888) with the source's top-left corner at
    /// (x, y), limited to the clip rectangle (cx, cy, cw, ch) and to `dst` itself. Fully transparent source
    /// pixels leave `dst` alone; opaque ones replace it. False when the formats do not fit this path.
    static bool Blend(const SDL_Surface* src, int sx, int sy, int sw, int sh, SDL_Surface* dst, int x, int y,
                      int cx, int cy, int cw, int ch);
};

}  // namespace engine
