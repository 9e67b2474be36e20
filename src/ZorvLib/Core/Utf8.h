#pragma once
// UTF-8 text handling for the helpers that count, cut or convert characters. Texts are UTF-8 everywhere in the
// game; these helpers count code points (a character outside the BMP is one, never split in half) and convert
// to and from UTF-16 where a format is defined on 16-bit units.
#include <cstdint>
#include <string>
#include <string_view>

namespace Zorv {

class Utf8 {
public:
    /// Code points of the text; a malformed byte reads as U+FFFD.
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view codePoints);
    static void Append(std::string& out, char32_t codePoint);
    /// UTF-16 units of the text (malformed bytes as U+FFFD).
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
    /// Trims Unicode white space from both ends.
    static std::string_view Trim(std::string_view text);
    /// Unicode White_Space.
    static bool IsWhiteSpace(char32_t c);
};

}  // namespace Zorv
