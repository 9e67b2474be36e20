#pragma once
// Alpha-blended copies of ARGB8888 pixels straight into a software renderer's surface. Same arithmetic as
// SDL's own blitter (so pictures match it exactly), four pixels at a time with SSE2 where available.
#include "engine/gfx/GfxMath.h"

struct SDL_Surface;

namespace engine {

class SoftwareBlitter {
public:
    /// Blends `src` (ARGB8888, straight alpha) 1:1 onto `dst` (ARGB8888) with the source's top-left corner at
    /// (x, y), limited to the clip rectangle (cx, cy, cw, ch) and to `dst` itself. Fully transparent source
    /// pixels leave `dst` alone; opaque ones replace it. False when the formats do not fit this path.
    static bool Blend(const SDL_Surface* src, int sx, int sy, int sw, int sh, SDL_Surface* dst, int x, int y,
                      int cx, int cy, int cw, int ch);
    /// Blends the whole of `src` turned by `angle` degrees (clockwise on screen) about `centre` (pixels from its
    /// top-left corner) and mirrored as asked, with that corner at (x, y), limited to the clip rectangle and to
    /// `dst`: the pixels SDL's software renderer draws for the same unscaled, untinted copy, without the turned
    /// copy it makes on every draw. False (nothing drawn) for formats that do not fit and for quarter turns,
    /// which SDL copies by another rule. `content`, when given, holds every pixel of `src` that is not fully
    /// transparent: only rows and stretches that sample inside it are read.
    static bool BlendTurned(const SDL_Surface* src, SDL_Surface* dst, int x, int y, double angle, float centreX,
                            float centreY, bool flipX, bool flipY, int cx, int cy, int cw, int ch,
                            const IntRect* content = nullptr);
};

}  // namespace engine
