/*
 * Splits description text into numbered lines of plain words and key=value settings, and offers
 * helpers that take single values apart. Load reads a file and hands its text to Parse, which
 * checks no meanings; that is left to the code reading the lines. Such code reports errors through
 * Fail, which adds the file name and line number.
 */
#include "PatchText.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace synth {

// When a key is repeated, the first one wins. The returned view points into this line or into the
// caller's fallback, so it must not outlive either.
std::string_view PatchLine::Param(std::string_view key, std::string_view fallback) const {
    for (const auto& [k, v] : params) {
        if (k == key) return v;
    }
    return fallback;
}

bool PatchLine::Has(std::string_view key) const {
    for (const auto& param : params) {
        if (param.first == key) return true;
    }
    return false;
}

PatchText PatchText::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw PatchError("cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

PatchText PatchText::Parse(std::string_view text, std::string name) {
    PatchText patch;
    patch.name = std::move(name);
    int number = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        ++number;
        // A comment starts at a '#' that begins a word, so sharps (F#5) stay notes.
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '#' && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t')) {
                raw = raw.substr(0, i);
                break;
            }
        }
        PatchLine line;
        line.number = number;
        // Stream extraction splits on any whitespace, so the carriage return of a Windows line
        // ending disappears too.
        std::istringstream words{std::string(raw)};
        std::string word;
        while (words >> word) {
            const size_t eq = word.find('=');
            // Splits at the first '=', so "a=b=c" has key "a" and value "b=c", and "a=" has an
            // empty value. A word that begins with '=' has no key and stays a plain word.
            if (eq != std::string::npos && eq > 0) {
                line.params.emplace_back(word.substr(0, eq), word.substr(eq + 1));
            } else {
                line.words.push_back(word);
            }
        }
        // Blank and comment-only lines are dropped but were counted above, so the numbers in error
        // messages match the file.
        if (!line.words.empty() || !line.params.empty()) patch.lines.push_back(std::move(line));
        if (end == text.size()) break;
    }
    return patch;
}

void PatchText::Fail(const PatchLine& line, const std::string& message) const {
    throw PatchError(name + ":" + std::to_string(line.number) + ": " + message);
}

// Being static, this knows neither file nor line, so its error names just the text and `what`.
double PatchText::Number(std::string_view text, std::string_view what) {
    auto parse = [&](std::string_view part, double& out) {
        // std::from_chars does not accept a leading '+', so it is removed first.
        if (!part.empty() && part.front() == '+') part.remove_prefix(1);
        const char* first = part.data();
        const char* last = part.data() + part.size();
        auto [ptr, ec] = std::from_chars(first, last, out);
        // The whole part must be used up, so "3x" is refused instead of being read as 3.
        return ec == std::errc{} && ptr == last && !part.empty();
    };
    double value = 0.0;
    if (const size_t slash = text.find('/'); slash != std::string_view::npos) {
        double denominator = 0.0;
        // "1/4" gives 0.25, while "1/0", "1/" and "1/2/3" fall through to the error.
        if (parse(text.substr(0, slash), value) && parse(text.substr(slash + 1), denominator) && denominator != 0.0) {
            return value / denominator;
        }
    } else if (parse(text, value)) {
        return value;
    }
    throw PatchError("'" + std::string(text) + "' is not a number (" + std::string(what) + ")");
}

std::pair<std::string, std::string> PatchText::Sweep(std::string_view text) {
    const size_t arrow = text.find('>');
    if (arrow == std::string_view::npos) return {std::string(text), std::string(text)};
    return {std::string(text.substr(0, arrow)), std::string(text.substr(arrow + 1))};
}

std::pair<std::string, std::string> PatchText::Pair(std::string_view text) {
    const size_t colon = text.find(':');
    // Only the first colon splits, so "a:b:c" gives {"a", "b:c"}; "a" and "a:" give the same
    // result.
    if (colon == std::string_view::npos) return {std::string(text), std::string()};
    return {std::string(text.substr(0, colon)), std::string(text.substr(colon + 1))};
}

std::vector<std::string> PatchText::List(std::string_view text) {
    std::vector<std::string> items;
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        // Two commas in a row, or one at either end, leave comma equal to start, so "a,,b," gives
        // "a" and "b".
        if (comma > start) items.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return items;
}

}  // namespace synth
