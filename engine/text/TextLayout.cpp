/*
 * Turns a parsed label into positioned lines, runs, link areas and bounds, measuring text but
 * drawing nothing. ComputeAtSize gives one size to a Builder, which flattens the spans into items,
 * picks a face for each, cuts the items into tokens, gathers the tokens into lines and places the
 * lines in the box. Tokens and lines are half-open ranges into the same item array, so the stages
 * must run in that order, once per Builder. Compute parses the text once and, for best fit,
 * repeats the layout at falling sizes until one fits.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/text/FontLibrary.h"
#include "engine/text/Script.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// One code point with the index of the span it came from, so a word or line can cross span borders
// and still find each character's style.
struct Item {
    char32_t cp;
    int span;
};

// A Word is kept whole unless it is wider than a line by itself. Spaces are separate tokens
// because they are drawn only when a word follows them on the same line.
enum class TokenKind { Word, Space, Newline };

struct Token {
    TokenKind kind;
    size_t begin;
    size_t end;
};

// Keeps references to the fonts, the parsed text and the settings, so all three must outlive it.
class Builder {
public:
    Builder(FontLibrary& fonts, const RichTextResult& parsed, const TextSettings& settings, int size)
        : fonts_(fonts), parsed_(parsed), settings_(settings), size_(size) {
        for (size_t s = 0; s < parsed.spans.size(); ++s) {
            for (char32_t cp : Utf8::Decode(parsed.spans[s].text)) {
                // Dropping '\r' makes "\r\n" count as one line break and keeps the character out
                // of measuring.
                if (cp == U'\r') continue;
                items_.push_back({cp, static_cast<int>(s)});
            }
        }
        // Needs the complete item list, since the letters of the whole label decide the faces.
        ChooseFaces();
    }

    TextLayoutResult Build() {
        Tokenise();
        BreakLines();
        return Assemble();
    }

private:
    const std::string& FontOf(size_t i) const { return *faces_[i]; }

    // Each script of the text gets one face for all its letters; digits, spaces and punctuation take the face of
    // the letters before them (or, at the start, after them) when it has the glyph. Without this, a font that
    // covers only part of an alphabet would mix two typefaces inside one word.
    void ChooseFaces() {
        // The distinct letters of each script, gathered across all spans. The face is therefore
        // chosen for the label as a whole, and a change of colour or weight inside a word does not
        // change it.
        std::map<Script, std::vector<char32_t>> letters;
        for (const Item& item : items_) {
            const Script script = ScriptOf(item.cp);
            if (script == Script::Common || script == Script::Other) continue;
            std::vector<char32_t>& list = letters[script];
            if (std::find(list.begin(), list.end(), item.cp) == list.end()) list.push_back(item.cp);
        }
        std::map<Script, const std::string*> faceOf;
        for (const auto& [script, codepoints] : letters) faceOf[script] = &fonts_.FaceFor(settings_.font, script, codepoints);

        faces_.assign(items_.size(), nullptr);
        const std::string* previous = nullptr;
        for (size_t i = 0; i < items_.size(); ++i) {
            const char32_t cp = items_[i].cp;
            const auto face = faceOf.find(ScriptOf(cp));
            // A letter its script's face lacks stays null here and leaves `previous` alone, so
            // punctuation after it still follows the last letter that was drawn in a script's
            // face.
            if (face != faceOf.end() && fonts_.HasGlyph(*face->second, cp)) {
                faces_[i] = previous = face->second;
            } else if (ScriptOf(cp) == Script::Common && previous != nullptr && fonts_.HasGlyph(*previous, cp)) {
                faces_[i] = previous;
            }
        }
        // Leading punctuation and digits follow the first letters; whatever is left is found glyph by glyph.
        const std::string* next = nullptr;
        // Walking backwards lets `next` hold the nearest letter to the right that got its script's
        // face. In "12 ab" the first pass leaves '1', '2' and the space null; here 'b' and 'a' set
        // `next`, and the three then take that face if it has their glyphs. After this loop no
        // entry is null, which FontOf relies on.
        for (size_t i = items_.size(); i-- > 0;) {
            if (faces_[i] != nullptr) {
                if (ScriptOf(items_[i].cp) != Script::Common) next = faces_[i];
                continue;
            }
            const char32_t cp = items_[i].cp;
            faces_[i] = (ScriptOf(cp) == Script::Common && next != nullptr && fonts_.HasGlyph(*next, cp))
                            ? next
                            : &fonts_.FontFor(settings_.font, cp);
        }
    }

    // Width of items [b, e) drawn as runs of one span and one font each.
    float Width(size_t b, size_t e) {
        float width = 0.0f;
        size_t i = b;
        // The items are grouped by span and font exactly as in Assemble. The two loops must stay
        // alike, or a line accepted here could come out with another width there.
        while (i < e) {
            const int span = items_[i].span;
            const std::string& font = FontOf(i);
            std::string text;
            size_t j = i;
            while (j < e && items_[j].span == span && FontOf(j) == font) Utf8::Append(text, items_[j++].cp);
            FontStyle style;
            style.bold = parsed_.spans[static_cast<size_t>(span)].bold;
            width += static_cast<float>(fonts_.Measure(font, size_, style, text));
            i = j;
        }
        return width;
    }

    // Covers every item with exactly one token, in order. "ab  cd\n" gives Word [0,2), Space
    // [2,4), Word [4,6) and Newline [6,7), provided its letters do not allow a break anywhere.
    void Tokenise() {
        size_t i = 0;
        while (i < items_.size()) {
            const char32_t cp = items_[i].cp;
            if (cp == U'\n') {
                tokens_.push_back({TokenKind::Newline, i, i + 1});
                ++i;
            } else if (Utf8::IsSpace(cp)) {
                size_t j = i;
                while (j < items_.size() && Utf8::IsSpace(items_[j].cp)) ++j;
                tokens_.push_back({TokenKind::Space, i, j});
                i = j;
            } else if (Utf8::IsBreakAnywhere(cp)) {
                // A character that allows a break on either side becomes a word of its own, so
                // BreakLines can wrap before or after it without a space.
                tokens_.push_back({TokenKind::Word, i, i + 1});
                ++i;
            } else {
                size_t j = i;
                while (j < items_.size() && items_[j].cp != U'\n' && !Utf8::IsSpace(items_[j].cp) &&
                       !Utf8::IsBreakAnywhere(items_[j].cp)) {
                    ++j;
                }
                tokens_.push_back({TokenKind::Word, i, j});
                i = j;
            }
        }
    }

    // Fills lines greedily: a word joins the open line if the whole line still fits, otherwise it
    // opens the next. With "ab" 20 wide, "ab cd" 45 wide and a limit of 40, the lines are [0,2)
    // and [3,5), and the space at 2 belongs to neither.
    void BreakLines() {
        const float pad = static_cast<float>(std::max(0, settings_.outlineWidth));
        const bool bounded = settings_.wrap && settings_.boxWidth > 0.0f;
        // The outline needs room on both sides, so a box of 100 with an outline of 3 leaves 94 for
        // text. The floor of 1 keeps the limit positive when the outline uses up the box. Without
        // wrapping the limit is infinite and neither wrapping nor splitting happens.
        const float limit = bounded ? std::max(1.0f, settings_.boxWidth - 2.0f * pad)
                                    : std::numeric_limits<float>::infinity();
        size_t lineBegin = 0, lineEnd = 0;
        float lineWidth = 0.0f;
        bool lineHasWord = false;
        bool paragraphStart = true;  // spaces that open a paragraph are kept, those that open a wrapped line not
        bool pending = false;
        size_t spaceBegin = 0;

        for (const Token& token : tokens_) {
            switch (token.kind) {
                case TokenKind::Newline:
                    // A line without a word is stored as an empty range, which keeps blank lines:
                    // "a\n\nb" gives [0,1), [2,2) and [3,4). Spaces before the break are left out,
                    // since `lineEnd` stops at the last word.
                    lines_.push_back({lineBegin, lineHasWord ? lineEnd : lineBegin});
                    lineBegin = lineEnd = token.end;
                    lineWidth = 0.0f;
                    lineHasWord = false;
                    paragraphStart = true;
                    pending = false;
                    break;
                case TokenKind::Space:
                    if (!lineHasWord && !paragraphStart) break;
                    // Spaces are only remembered here. They become part of the line when a later
                    // word extends it, because the range then runs across them.
                    if (!pending) spaceBegin = token.begin;
                    pending = true;
                    break;
                case TokenKind::Word: {
                    if (!lineHasWord) {
                        // Starting at the remembered spaces keeps a paragraph's indent, which then
                        // counts towards the line width.
                        lineBegin = pending ? spaceBegin : token.begin;
                        lineEnd = token.end;
                        lineWidth = Width(lineBegin, lineEnd);
                        lineHasWord = true;
                    } else if (const float grown = bounded ? Width(lineBegin, token.end) : 0.0f; grown <= limit) {
                        // Measured whole, as it will be drawn: word widths summed apart miss the kerning and
                        // rounding between them, and a line that passed here could come out wider than the box.
                        lineEnd = token.end;
                        lineWidth = grown;
                    } else {
                        // The line closes at its last word and the new one starts at this word, so
                        // the spaces between them are not drawn or counted for alignment.
                        lines_.push_back({lineBegin, lineEnd});
                        lineBegin = token.begin;
                        lineEnd = token.end;
                        lineWidth = Width(lineBegin, lineEnd);
                        paragraphStart = false;
                    }
                    pending = false;
                    // Only a word that has just opened a line can get here too wide, as one that
                    // joined a line was already checked against the limit.
                    if (lineWidth > limit) {
                        SplitLongLine(limit, lineBegin, lineEnd, lineWidth);
                        paragraphStart = false;
                    }
                    break;
                }
            }
        }
        // Closes the last line, which no newline token ends. Empty text therefore still gives one
        // empty line, and so does the end of a text that finishes with '\n'.
        lines_.push_back({lineBegin, lineHasWord ? lineEnd : lineBegin});
    }

    // A word wider than the line is broken between characters; full lines are emitted, the rest stays open.
    void SplitLongLine(float limit, size_t& lineBegin, size_t& lineEnd, float& lineWidth) {
        size_t start = lineBegin;
        while (start < lineEnd) {
            // Starting one past `start` puts at least one character on each line, so the loop ends
            // even when a single character is wider than the limit. With five characters of 10 and
            // a limit of 25 it emits [0,2) and [2,4), and [4,5) stays open for following words.
            size_t cut = start + 1;
            while (cut < lineEnd && Width(start, cut + 1) <= limit) ++cut;
            if (cut >= lineEnd) break;
            lines_.push_back({start, cut});
            start = cut;
        }
        lineBegin = start;
        lineWidth = Width(start, lineEnd);
    }

    TextLayoutResult Assemble() {
        TextLayoutResult result;
        result.fontSize = size_;
        const float pad = static_cast<float>(std::max(0, settings_.outlineWidth));
        // Zero or negative spacing counts as 1, so lines cannot collapse onto each other or run
        // upwards.
        const float spacing = settings_.lineSpacing > 0.0f ? settings_.lineSpacing : 1.0f;
        float y = 0.0f;
        for (const auto& [b, e] : lines_) {
            TextLine line;
            size_t i = b;
            float x = 0.0f;
            int ascent = 0, skip = 0;
            while (i < e) {
                const int span = items_[i].span;
                const std::string& font = FontOf(i);
                TextRun run;
                size_t j = i;
                while (j < e && items_[j].span == span && FontOf(j) == font) {
                    Utf8::Append(run.text, items_[j++].cp);
                }
                const TextSpan& style = parsed_.spans[static_cast<size_t>(span)];
                run.font = font;
                run.bold = style.bold;
                run.underline = style.underline;
                run.color = style.color;
                run.link = style.link;
                run.x = x;
                FontStyle fs;
                fs.bold = style.bold;
                run.width = static_cast<float>(fonts_.Measure(font, size_, fs, run.text));
                x += run.width;
                // The line takes the largest ascent and line skip of its runs, giving fonts of
                // different heights one baseline and enough room.
                ascent = std::max(ascent, fonts_.Ascent(font, size_));
                skip = std::max(skip, fonts_.LineSkip(font, size_));
                line.runs.push_back(std::move(run));
                i = j;
            }
            // An empty line has no run to take metrics from, so the label's own font gives it its
            // height.
            if (line.runs.empty()) {
                ascent = fonts_.Ascent(settings_.font, size_);
                skip = fonts_.LineSkip(settings_.font, size_);
            }
            line.width = x;
            line.ascent = static_cast<float>(ascent);
            line.height = static_cast<float>(skip) * spacing;
            line.y = y;
            y += line.height;
            result.contentWidth = std::max(result.contentWidth, line.width);
            result.lines.push_back(std::move(line));
        }
        result.contentHeight = y;

        // Alignment inside the box (or inside the content when the box is unbounded).
        const int a = static_cast<int>(settings_.alignment);
        // The alignment is read as a 3 by 3 grid, row by row. Value 5 has 5 % 3 = 2 and 5 / 3 = 1,
        // so hx is 1 (right) and vy is 0.5 (middle). Reordering the enum would break this.
        const float hx = (a % 3) * 0.5f;
        const float vy = (a / 3) * 0.5f;
        const float availW = settings_.boxWidth > 0.0f ? settings_.boxWidth - 2.0f * pad : result.contentWidth;
        const float availH = settings_.boxHeight > 0.0f ? settings_.boxHeight - 2.0f * pad : result.contentHeight;
        // Text taller than the room makes the difference negative: it then overflows downwards at
        // vy 0, equally both ways at 0.5 and upwards at 1.
        const float top = pad + (availH - result.contentHeight) * vy;
        float minX = std::numeric_limits<float>::infinity(), maxX = -minX;
        for (auto& line : result.lines) {
            line.x = pad + (availW - line.width) * hx;
            line.y += top;
            minX = std::min(minX, line.x);
            maxX = std::max(maxX, line.x + line.width);
            for (const auto& run : line.runs) {
                if (run.link >= 0 && static_cast<size_t>(run.link) < parsed_.links.size()) {
                    // Each run gets its own area, so a link that wraps or changes style has
                    // several areas with the same id.
                    result.links.push_back({parsed_.links[static_cast<size_t>(run.link)],
                                            {line.x + run.x, line.y, run.width, line.height}});
                }
            }
        }
        if (result.lines.empty()) minX = maxX = pad;
        Rect bounds{minX - pad, top - pad, (maxX - minX) + 2.0f * pad, result.contentHeight + 2.0f * pad};
        if (settings_.underlayColor.a > 0.0f) {
            const float d = static_cast<float>(std::max(0, settings_.underlayDilate));
            // Grows the bounds to include the shifted underlay and never shrinks them. Text from
            // 10 to 50 with pad 2 spans 8 to 52; an underlay offset of 3 with dilate 1 reaches 54,
            // so the result is 8 to 54.
            const float x0 = std::min(bounds.x, minX + settings_.underlayOffset.x - d);
            const float y0 = std::min(bounds.y, top + settings_.underlayOffset.y - d);
            const float x1 = std::max(bounds.x + bounds.width, maxX + settings_.underlayOffset.x + d);
            const float y1 = std::max(bounds.y + bounds.height, top + result.contentHeight + settings_.underlayOffset.y + d);
            bounds = {x0, y0, x1 - x0, y1 - y0};
        }
        result.bounds = bounds;
        const float slack = 0.5f;
        // The half pixel of slack stops rounding from rejecting a size that fills the box exactly.
        // A side of zero or less is unbounded and fits by definition.
        result.fits = (settings_.boxWidth <= 0.0f || result.contentWidth + 2.0f * pad <= settings_.boxWidth + slack) &&
                      (settings_.boxHeight <= 0.0f || result.contentHeight + 2.0f * pad <= settings_.boxHeight + slack);
        return result;
    }

    FontLibrary& fonts_;
    const RichTextResult& parsed_;
    const TextSettings& settings_;
    int size_;
    std::vector<Item> items_;
    std::vector<const std::string*> faces_;  // per item; the strings live in the font library
    std::vector<Token> tokens_;
    std::vector<std::pair<size_t, size_t>> lines_;
};

}  // namespace

std::string TextLayoutResult::LinkAt(Vec2 p) const {
    for (const auto& link : links) {
        // The right and bottom edges are excluded, so a point on the border between two touching
        // areas belongs to one of them. The first match wins.
        if (p.x >= link.rect.x && p.x < link.rect.x + link.rect.width && p.y >= link.rect.y &&
            p.y < link.rect.y + link.rect.height) {
            return link.id;
        }
    }
    return {};
}

TextLayoutResult TextLayout::ComputeAtSize(FontLibrary& fonts, const RichTextResult& parsed,
                                           const TextSettings& settings, int size) {
    size = std::clamp(size, FontLibrary::kMinSize, FontLibrary::kMaxSize);
    return Builder(fonts, parsed, settings, size).Build();
}

TextLayoutResult TextLayout::Compute(FontLibrary& fonts, std::string_view text, const TextSettings& settings) {
    Color base = settings.color;
    base.a = 1.0f;  // the label's alpha is applied when drawing, so fades never re-render
    const RichTextResult parsed = RichText::Parse(text, settings.richText, base);
    if (!settings.bestFit) return ComputeAtSize(fonts, parsed, settings, settings.size);
    // Taking the smaller and larger of the two settings accepts them in either order.
    const int lo = std::clamp(std::min(settings.minSize, settings.maxSize), FontLibrary::kMinSize, FontLibrary::kMaxSize);
    const int hi = std::clamp(std::max(settings.minSize, settings.maxSize), FontLibrary::kMinSize, FontLibrary::kMaxSize);
    // The largest size that fits, wrapping as it goes: a smaller size can wrap onto one line more and stop
    // fitting the box's height where a larger one still did, so fitting is not monotone and a halving search
    // could settle far below the best size. Walk down from the largest; the smallest allowed when none fits.
    for (int size = hi; size > lo; --size) {
        TextLayoutResult attempt = ComputeAtSize(fonts, parsed, settings, size);
        if (attempt.fits) return attempt;
    }
    // `lo` is laid out without testing it, so the result may have `fits` false.
    return ComputeAtSize(fonts, parsed, settings, lo);
}

}  // namespace engine
