#pragma once
// UTF-8 decoding and encoding. Malformed bytes decode as U+FFFD one byte at a time, so bad text never loops.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Utf8 {
public:
    /// Decodes the code point at `pos` and advances `pos` past it.
    static char32_t Next(std::string_view text, size_t& pos);
    static void Append(std::string& out, char32_t codepoint);
    static std::vector<char32_t> Decode(std::string_view text);
    static std::string Encode(const std::vector<char32_t>& codepoints);
    /// Chinese, Japanese and Korean ideographs and kana, after (and before) which a line may break.
    static bool IsBreakAnywhere(char32_t codepoint);
    static bool IsSpace(char32_t codepoint) { return codepoint == U' ' || codepoint == U'\t' || codepoint == 0x3000; }
};

}  // namespace engine
