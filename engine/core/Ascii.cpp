/*
 * Converts, compares and trims text byte by byte, with the single-character helpers deciding what
 * counts as a letter or blank.
 */
#include "engine/core/Ascii.h"

namespace engine {

std::string Ascii::Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Lower(c);
    return out;
}

std::string Ascii::Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Upper(c);
    return out;
}

bool Ascii::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

bool Ascii::StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    // The size test must come first: a longer prefix can't match.
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool Ascii::EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    // For "Photo.PNG" and ".png" the comparison starts at 9 - 4 = 5.
    return text.size() >= suffix.size() && EqualsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

// Returns a view into the caller's characters, empty if all are blank.
std::string_view Ascii::Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace engine
