#pragma once
// Alpha-blended copies of ARGB8888 pixels straight into a software renderer's surface. Same arithmetic as
// SDL's own blitter (so pictures match it exactly), four pixels at a time with SSE2 where available.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/gfx/GfxMath.h"

struct SDL_Surface;

namespace engine {

/// A picture already turned: the stretch of each row that draws, as BlendTurned would gather it. Kept for a
/// picture that is drawn again at the same turn, so that only the pixels are blended.
struct TurnedPicture {
    struct Row {
        int first = 0;        ///< from the box's left edge
        int count = 0;        ///< 0: nothing drawn in this row
        uint32_t offset = 0;  ///< into `pixels`
    };
    int x = 0, y = 0;  ///< the first row's box corner, from the picture's own top-left corner as placed
    std::vector<Row> rows;
    std::vector<uint32_t> pixels;  ///< may run on past the last row's pixels
    size_t Bytes() const { return rows.capacity() * sizeof(Row) + pixels.capacity() * sizeof(uint32_t); }
};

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
    /// The same for the top-left w x h of `src` alone, tinted by `tint` (r, g, b, a) when given, as a kept turn
    /// is tinted (BlendTurned of a TurnedPicture).
    static bool BlendTurned(const SDL_Surface* src, int w, int h, SDL_Surface* dst, int x, int y, double angle,
                            float centreX, float centreY, bool flipX, bool flipY, int cx, int cy, int cw, int ch,
                            const IntRect* content, const uint8_t* tint);
    /// The part of a w x h picture (its own pixels, before mirroring) that BlendTurned reads to draw it turned as
    /// asked at (x, y) within the clip rectangle, a little widened: a picture whose pixels are known only there
    /// draws the same, given that part as its content. Empty when nothing is read; false where BlendTurned
    /// would be for the turn itself (a quarter turn).
    static bool TurnedSourceArea(int w, int h, double angle, float centreX, float centreY, bool flipX, bool flipY,
                                 int x, int y, int cx, int cy, int cw, int ch, IntRect& area);
    /// Turns `src` as BlendTurned would draw it, into `out` instead of onto a surface. False where BlendTurned
    /// would be.
    static bool Turn(const SDL_Surface* src, double angle, float centreX, float centreY, bool flipX, bool flipY,
                     const IntRect* content, TurnedPicture& out);
    /// Blends a turned picture with its picture's top-left corner at (x, y), clipped: the pixels BlendTurned
    /// draws for the same turn. With `tint` (r, g, b, a), tinted as SDL's general blitter tints a turned copy.
    static bool BlendTurned(const TurnedPicture& picture, SDL_Surface* dst, int x, int y, int cx, int cy, int cw,
                            int ch, const uint8_t* tint = nullptr);
    /// Blends the top-left w x h of `src` mirrored as asked (a mirror moves whole pixels, as SDL's quarter-turn
    /// copy does) with its corner at (x, y), clipped, tinted by `tint` (r, g, b, a) as SDL's general blitter
    /// tints: tint, weight by alpha, blend, each product divided by 255. False for formats that do not fit.
    static bool BlendMirrored(const SDL_Surface* src, int w, int h, bool flipX, bool flipY, SDL_Surface* dst, int x,
                              int y, int cx, int cy, int cw, int ch, const uint8_t tint[4]);
};

}  // namespace engine
