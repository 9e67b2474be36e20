#pragma once
// Pure geometry of UI images: which part of a sprite goes where for sliced and filled drawing.
// Destination rectangles are in render pixels (origin top-left, y down); sprite regions are texture pixels.
#include <vector>

#include "engine/gfx/GfxMath.h"
#include "engine/gfx/Sprite.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
/// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
using FillOrigin = int;

/// A piece of a sprite drawn into a rectangle.
struct ImagePiece {
    Rect src;  ///< texture pixels
    Rect dst;  ///< render pixels
};

/// A corner of a filled polygon: render position and texture position.
struct ImageVertex {
    Vec2 position;
    Vec2 texel;
};

class ImageGeometry {
public:
    /// Nine pieces (fewer when a border is zero or the rectangle has no room in the middle). `borderScale`
    /// converts texture pixels of the border to render pixels; borders shrink evenly when they do not fit.
    static std::vector<ImagePiece> Sliced(const IntRect& region, const SpriteBorder& border, const Rect& dst,
                                          float borderScale);
    /// Horizontal or vertical fill: the part of the sprite that `amount` (0..1) shows. False when nothing shows.
    static bool FilledLinear(const IntRect& region, const Rect& dst, FillMethod method, FillOrigin origin,
                             float amount, ImagePiece& out);
    /// Radial fill as a triangle fan around the centre (first vertex), sweeping clockwise on screen when
    /// `clockwise`. Empty for amount <= 0.
    static std::vector<ImageVertex> FilledRadial(const IntRect& region, const Rect& dst, FillOrigin origin,
                                                 float amount, bool clockwise);
};

}  // namespace engine
