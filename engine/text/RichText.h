#pragma once
// Mark-up of labels: <color=#RRGGBB[AA]> or <color=name>, <b>, <u>, <br>, <link="id">, each closed by its
// </tag> (except <br>). Tag names are case-insensitive; anything that is not a well-formed known tag stays
// in the text as written. Plain labels (rich text off) take the text literally.
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/GfxMath.h"

namespace engine {

/// A stretch of text with one style. Line breaks appear as '\n' inside `text`.
struct TextSpan {
    std::string text;
    Color color;
    bool bold = false;
    bool underline = false;
    int link = -1;  ///< index into RichTextResult::links, -1 outside links
};

struct RichTextResult {
    std::vector<TextSpan> spans;
    std::vector<std::string> links;  ///< link ids in order of appearance
};

class RichText {
public:
    /// Splits `text` into styled spans; `baseColor` is the colour outside <color> tags.
    static RichTextResult Parse(std::string_view text, bool richText, const Color& baseColor);
    /// "#RGB", "#RRGGBB", "#RRGGBBAA" or one of black, blue, green, orange, purple, red, white, yellow.
    static bool ParseColor(std::string_view value, Color& out);
    /// The text without its mark-up.
    static std::string StripTags(std::string_view text);
};

}  // namespace engine
