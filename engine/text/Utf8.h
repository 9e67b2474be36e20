#pragma once
// UTF-8 text handling for every layer: decoding and encoding, counting and cutting by code point (a character
// outside the BMP is one, never split in half), UTF-16 where a format is defined on 16-bit units, Unicode trimming,
// and the character classes line breaking needs. Malformed bytes decode as U+FFFD one byte at a time, so bad text
// never loops and never loses the good text after it.
#include <string>
#include <string_view>

namespace engine {

class Utf8 {
public:
    /// Decodes the code point at `pos` and advances `pos` past it (one byte for a malformed one, read as U+FFFD).
    static char32_t Next(std::string_view text, size_t& pos);
    /// Appends the UTF-8 of `codepoint`; a surrogate or a value past U+10FFFF is written as U+FFFD.
    static void Append(std::string& out, char32_t codepoint);
    /// Code points of the text.
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view codepoints);
    /// UTF-16 units of the text.
    static std::u16string ToUtf16(std::string_view text);
    /// UTF-8 of UTF-16 units; a lone surrogate becomes U+FFFD.
    static std::string FromUtf16(std::u16string_view units);
    /// Number of code points.
    static size_t Length(std::string_view text);
    /// Number of UTF-16 units the text takes.
    static size_t Utf16Length(std::string_view text);
    /// Whether the bytes are well-formed UTF-8.
    static bool IsValid(std::string_view text);
    /// The code points [start, start + count) of the text (clamped to its length).
    static std::string Substring(std::string_view text, size_t start, size_t count = std::string::npos);
    /// The text without Unicode white space at either end.
    static std::string_view Trim(std::string_view text);
    /// Unicode White_Space (spaces, tabs, line breaks, no-break spaces, the typographic spaces).
    static bool IsWhiteSpace(char32_t codepoint);
    /// Chinese, Japanese and Korean ideographs and kana, after (and before) which a line may break.
    static bool IsBreakAnywhere(char32_t codepoint);
    /// The spaces a line may break at.
    static bool IsSpace(char32_t codepoint) { return codepoint == U' ' || codepoint == U'\t' || codepoint == 0x3000; }
};

}  // namespace engine
