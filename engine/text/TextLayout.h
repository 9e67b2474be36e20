#pragma once
// Line breaking, font fallback, alignment and best-fit sizing of a label, without drawing anything.
// Coordinates are render pixels relative to the top-left corner of the label's box.
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/GfxMath.h"
#include "engine/text/RichText.h"
#include "engine/text/TextSettings.h"

namespace engine {

class FontLibrary;

/// Text of one line drawn with one font and one style.
struct TextRun {
    std::string text;   ///< UTF-8
    std::string font;   ///< the font that has every glyph of `text` (or the label's font when none has)
    bool bold = false;
    bool underline = false;
    Color color;
    int link = -1;
    float x = 0.0f;     ///< from the line's left edge
    float width = 0.0f;
};

struct TextLine {
    std::vector<TextRun> runs;
    float x = 0.0f;      ///< left edge after alignment
    float y = 0.0f;      ///< top edge
    float width = 0.0f;
    float height = 0.0f; ///< line advance
    float ascent = 0.0f; ///< baseline below the top edge
};

struct LinkArea {
    std::string id;
    Rect rect;
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    std::vector<LinkArea> links;
    int fontSize = 0;            ///< the size used (the best-fit choice when best fit is on)
    float contentWidth = 0.0f;   ///< widest line
    float contentHeight = 0.0f;  ///< all lines
    Rect bounds;                 ///< everything drawn, outline and underlay included
    bool fits = true;            ///< whether the text fits the box at `fontSize`

    /// Id of the link under `point` (box coordinates), empty when none.
    std::string LinkAt(Vec2 point) const;
};

class TextLayout {
public:
    /// Lays out `text` with `settings`, choosing the size when best fit is on.
    static TextLayoutResult Compute(FontLibrary& fonts, std::string_view text, const TextSettings& settings);
    /// The same at a fixed size.
    static TextLayoutResult ComputeAtSize(FontLibrary& fonts, const RichTextResult& parsed,
                                          const TextSettings& settings, int size);
};

}  // namespace engine
