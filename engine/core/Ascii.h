#pragma once
// Letter case and blanks of ASCII text: keys, names, header fields, file extensions, codes. Bytes outside ASCII
// are left as they are, so UTF-8 text passes through unharmed (engine::Utf8 trims Unicode white space).
#include <string>
#include <string_view>

namespace engine {

class Ascii {
public:
    Ascii() = delete;

    static char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
    static char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
    static std::string Lower(std::string_view text);
    static std::string Upper(std::string_view text);
    /// Equal apart from the letter case of A to Z.
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    static bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
    static bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);
    /// Space, tab, line feed, carriage return, vertical tab and form feed.
    static bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    /// The text without blanks at either end.
    static std::string_view Trim(std::string_view text);
};

}  // namespace engine
