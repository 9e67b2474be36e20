/*
 * Splits marked-up text into spans of equal style in one left-to-right pass. Parse keeps a current
 * style that tags change and that its append lambda stamps on the text between them; ParseColor
 * and Unquote read the tag values. Malformed or unknown tags are not errors but come out as plain
 * text. Tags need not be balanced or properly nested, because bold, underline, color and link are
 * each tracked on their own.
 */
#include "engine/text/RichText.h"

#include <cctype>

#include "engine/core/Ascii.h"

namespace engine {
namespace {

// The length check keeps a lone quote from matching itself as both ends. Spaces inside the quotes
// stay, since trimming comes first.
std::string_view Unquote(std::string_view s) {
    s = Ascii::Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
        s = s.substr(1, s.size() - 2);
    }
    return s;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Bold and underline are nesting depths: after two opening b tags, one closing tag leaves depth 1
// and the text still bold. The link is an index into the result's links, -1 outside a link.
struct Style {
    Color color;
    int bold = 0;
    int underline = 0;
    int link = -1;
};

}  // namespace

bool RichText::ParseColor(std::string_view value, Color& out) {
    value = Unquote(value);
    if (value.empty()) return false;
    if (value.front() == '#') {
        value.remove_prefix(1);
        // Digits are checked before any conversion, since Hex's -1 would otherwise go into the
        // sums.
        for (char c : value) {
            if (Hex(c) < 0) return false;
        }
        auto pair = [&](size_t i) { return (Hex(value[i]) * 16 + Hex(value[i + 1])) / 255.0f; };
        if (value.size() == 3) {
            // Dividing one digit by 15 is the same as doubling it: #f80 gives 1, 8 / 15 = 0.533
            // and 0, equal to #ff8800.
            out = {Hex(value[0]) / 15.0f, Hex(value[1]) / 15.0f, Hex(value[2]) / 15.0f, 1.0f};
            return true;
        }
        if (value.size() == 6 || value.size() == 8) {
            out = {pair(0), pair(2), pair(4), value.size() == 8 ? pair(6) : 1.0f};
            return true;
        }
        return false;
    }
    static const struct {
        const char* name;
        Color color;
    } kNames[] = {
        {"black", {0, 0, 0, 1}},           {"blue", {0, 0, 1, 1}},
        {"green", {0, 128 / 255.0f, 0, 1}}, {"orange", {1, 128 / 255.0f, 0, 1}},
        {"purple", {160 / 255.0f, 32 / 255.0f, 240 / 255.0f, 1}},
        {"red", {1, 0, 0, 1}},             {"white", {1, 1, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
    };
    const std::string lower = Ascii::Lower(value);
    for (const auto& entry : kNames) {
        if (lower == entry.name) {
            out = entry.color;
            return true;
        }
    }
    return false;
}

RichTextResult RichText::Parse(std::string_view text, bool richText, const Color& baseColor) {
    RichTextResult result;
    std::vector<Style> stack;
    Style style;
    style.color = baseColor;
    std::vector<Color> colors;
    std::vector<int> links;

    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        TextSpan* last = result.spans.empty() ? nullptr : &result.spans.back();
        // Equal neighbors merge, so an empty bold pair between two letters still leaves one span.
        // Links compare by index, so two adjacent links to the same target stay apart.
        const bool same = last && last->color == style.color && last->bold == (style.bold > 0) &&
                          last->underline == (style.underline > 0) && last->link == style.link;
        if (same) {
            last->text.append(piece);
        } else {
            result.spans.push_back({std::string(piece), style.color, style.bold > 0, style.underline > 0, style.link});
        }
    };

    if (!richText) {
        append(text);
        return result;
    }
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t open = text.find('<', pos);
        if (open == std::string_view::npos) {
            append(text.substr(pos));
            break;
        }
        append(text.substr(pos, open - pos));
        const size_t close = text.find('>', open + 1);
        const size_t nextOpen = text.find('<', open + 1);
        // A second '<' before the next '>' means the first one opens no tag. Only that one
        // character is taken as text and scanning resumes right after it, so a real tag later in
        // the line still works.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            append(text.substr(open, 1));  // a lone '<' is text
            pos = open + 1;
            continue;
        }
        const std::string_view body = text.substr(open + 1, close - open - 1);
        const std::string_view whole = text.substr(open, close - open + 1);
        pos = close + 1;
        const bool closing = !body.empty() && body.front() == '/';
        std::string_view nameAndValue = closing ? body.substr(1) : body;
        std::string_view value;
        bool hasValue = false;
        const size_t eq = nameAndValue.find('=');
        std::string name;
        if (eq != std::string_view::npos) {
            name = Ascii::Lower(Ascii::Trim(nameAndValue.substr(0, eq)));
            value = nameAndValue.substr(eq + 1);
            hasValue = true;
        } else {
            std::string_view n = Ascii::Trim(nameAndValue);
            // Lets br/ work as br. With a '=' the slash stays in the value, so color=red/ is not a
            // known color and shows as text.
            if (!n.empty() && n.back() == '/') n = Ascii::Trim(n.substr(0, n.size() - 1));
            name = Ascii::Lower(n);
        }
        bool known = true;
        if (!closing && name == "br" && !hasValue) {
            append("\n");
        } else if (name == "b" && !hasValue) {
            style.bold += closing ? (style.bold > 0 ? -1 : 0) : 1;
        } else if (name == "u" && !hasValue) {
            style.underline += closing ? (style.underline > 0 ? -1 : 0) : 1;
        } else if (name == "color") {
            Color c;
            if (closing && !hasValue) {
                // A closing tag with nothing open is still swallowed rather than shown.
                if (!colors.empty()) {
                    style.color = colors.back();
                    colors.pop_back();
                }
            } else if (!closing && hasValue && ParseColor(value, c)) {
                colors.push_back(style.color);
                style.color = c;
            } else {
                known = false;
            }
        } else if (name == "link") {
            if (closing && !hasValue) {
                if (!links.empty()) {
                    style.link = links.back();
                    links.pop_back();
                }
            } else if (!closing) {
                links.push_back(style.link);
                // The index is taken after the entry is added, so the first link gets 0. A link
                // tag without a value adds an empty target.
                result.links.emplace_back(hasValue ? Unquote(value) : std::string_view{});
                style.link = static_cast<int>(result.links.size()) - 1;
            } else {
                known = false;
            }
        } else {
            known = false;
        }
        if (!known) append(whole);
    }
    return result;
}

// The result is the joined text of Parse's spans: br becomes a line break, unknown tags stay in,
// and link targets are dropped. The base color has no effect on it.
std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const auto& span : Parse(text, true, Color{}).spans) out += span.text;
    return out;
}

}  // namespace engine
