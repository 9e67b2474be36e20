/*
 * Turns UTF-8 bytes into code points and back, and builds counting, cutting, trimming and UTF-16
 * conversion on top. UTF-8 is read through one decoder, which moves the caller's byte position
 * forward by at least one on every call, so a loop that runs while the position is below the size
 * ends on any input. It is written through one encoder, which replaces values that UTF-8 cannot
 * carry. Nothing is kept between calls.
 */
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// One code point at `pos`; a malformed one (bad lead, cut short, overlong, surrogate, past U+10FFFF) is U+FFFD
// and skips one byte, so that the next good character is read as it stands.
char32_t ReadCodePoint(std::string_view text, size_t& pos, bool* malformed) {
    // The position must be below the size, since nothing checks it here. The cast matters where
    // char is signed: a byte such as 0xE2 would be negative and pass for ASCII.
    const auto lead = static_cast<unsigned char>(text[pos]);
    const auto bad = [&] {
        ++pos;
        if (malformed != nullptr) *malformed = true;
        return REPLACEMENT;
    };
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    size_t extra;
    char32_t cp;
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return bad();
    }
    // The last continuation byte sits at pos + extra, so that index must exist. A text of just E2
    // 82 has size 2 and extra 2: it fails here, and each byte becomes its own U+FFFD.
    if (pos + extra >= text.size()) return bad();
    // Each continuation byte adds six bits: E2 82 AC starts as 2, becomes 0x82, then 0x20AC. The
    // position stays put until the end, so a failure halfway still skips just the lead.
    for (size_t i = 1; i <= extra; ++i) {
        const auto c = static_cast<unsigned char>(text[pos + i]);
        if ((c & 0xC0) != 0x80) return bad();
        cp = (cp << 6) | (c & 0x3F);
    }
    // The minimum is the smallest value that needs this length: C0 80 yields 0, below 0x80, and is
    // refused as overlong.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return bad();
    pos += extra + 1;
    return cp;
}

}  // namespace

char32_t Utf8::Next(std::string_view text, size_t& pos) { return ReadCodePoint(text, pos, nullptr); }

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) out += Next(text, pos);
    return out;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = REPLACEMENT;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Utf8::Encode(std::u32string_view codepoints) {
    std::string out;
    out.reserve(codepoints.size());
    for (char32_t cp : codepoints) Append(out, cp);
    return out;
}

std::u16string Utf8::ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = Next(text, pos);
        // U+1F600 less 0x10000 is 0xF600; its upper bits give 0xD83D and its low ten bits 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string Utf8::FromUtf16(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t u = units[i];
        // A pair is joined only when a low surrogate really follows; otherwise the unit goes to
        // Append alone, which turns a lone surrogate into U+FFFD.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            Append(out, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            Append(out, u);
        }
    }
    return out;
}

size_t Utf8::Length(std::string_view text) {
    size_t count = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        Next(text, pos);
        ++count;
    }
    return count;
}

size_t Utf8::Utf16Length(std::string_view text) {
    size_t count = 0;
    size_t pos = 0;
    while (pos < text.size()) count += Next(text, pos) >= 0x10000 ? 2 : 1;
    return count;
}

bool Utf8::IsValid(std::string_view text) {
    size_t pos = 0;
    // The flag is needed because a properly encoded U+FFFD (EF BF BD) is valid text, yet decodes
    // to the same value as a malformed byte.
    bool malformed = false;
    while (pos < text.size() && !malformed) ReadCodePoint(text, pos, &malformed);
    return !malformed;
}

std::string Utf8::Substring(std::string_view text, size_t start, size_t count) {
    size_t pos = 0;
    size_t index = 0;
    while (pos < text.size() && index < start) {
        Next(text, pos);
        ++index;
    }
    // From here on the byte range is copied as it stands, so malformed bytes are kept, not
    // replaced. A start past the end leaves an empty range.
    size_t begin = pos;
    size_t taken = 0;
    while (pos < text.size() && taken < count) {
        Next(text, pos);
        ++taken;
    }
    return std::string(text.substr(begin, pos - begin));
}

bool Utf8::IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view Utf8::Trim(std::string_view text) {
    size_t pos = 0;
    size_t begin = 0;
    size_t end = 0;
    bool seen = false;
    // One forward pass: the end moves up after every visible character, so inner spaces stay. Two
    // spaces, "a b" and one more space give begin 2 and end 5. The result is a view into the
    // caller's text.
    while (pos < text.size()) {
        size_t at = pos;
        char32_t cp = Next(text, pos);
        if (!IsWhiteSpace(cp)) {
            if (!seen) begin = at;
            seen = true;
            end = pos;
        }
    }
    return seen ? text.substr(begin, end - begin) : std::string_view();
}

bool Utf8::IsBreakAnywhere(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x2FDF) ||   // CJK radicals
           (cp >= 0x3000 && cp <= 0x303F) ||   // CJK symbols and punctuation
           (cp >= 0x3040 && cp <= 0x30FF) ||   // hiragana, katakana
           (cp >= 0x3100 && cp <= 0x31FF) ||   // bopomofo, katakana extensions
           (cp >= 0x3400 && cp <= 0x4DBF) ||   // CJK extension A
           (cp >= 0x4E00 && cp <= 0x9FFF) ||   // CJK unified ideographs
           (cp >= 0xF900 && cp <= 0xFAFF) ||   // compatibility ideographs
           (cp >= 0xFF00 && cp <= 0xFF60) ||   // full-width forms
           (cp >= 0x20000 && cp <= 0x2FA1F);   // supplementary ideographs
}

}  // namespace engine
