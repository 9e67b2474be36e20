#pragma once
// Everything about a label except its text. All lengths are render pixels.
#include <string>

#include "engine/gfx/GfxMath.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

struct TextSettings {
    std::string font = "DejaVuSans";
    int size = 24;                       ///< pixels; with best fit, the size is chosen in [minSize, maxSize]
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;                    ///< break lines at the box width (needs boxWidth > 0)
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    float lineSpacing = 1.0f;            ///< multiple of the font's line height
    int outlineWidth = 0;                ///< pixels, 0 = no outline
    Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    Color underlayColor{0.0f, 0.0f, 0.0f, 0.0f};  ///< a copy of the glyphs under the text; alpha 0 = none
    Vec2 underlayOffset{2.0f, 2.0f};     ///< pixels, x right and y down
    int underlayDilate = 0;              ///< grows the underlay glyphs by this many pixels
    float boxWidth = 0.0f;               ///< 0 = unbounded
    float boxHeight = 0.0f;              ///< 0 = unbounded
};

inline bool operator==(const TextSettings& a, const TextSettings& b) {
    return a.font == b.font && a.size == b.size && a.color == b.color && a.alignment == b.alignment &&
           a.richText == b.richText && a.wrap == b.wrap && a.bestFit == b.bestFit && a.minSize == b.minSize &&
           a.maxSize == b.maxSize && a.lineSpacing == b.lineSpacing && a.outlineWidth == b.outlineWidth &&
           a.outlineColor == b.outlineColor && a.underlayColor == b.underlayColor &&
           a.underlayOffset == b.underlayOffset && a.underlayDilate == b.underlayDilate &&
           a.boxWidth == b.boxWidth && a.boxHeight == b.boxHeight;
}

}  // namespace engine
