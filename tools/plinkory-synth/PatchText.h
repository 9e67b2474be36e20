#pragma once
// The line format shared by sound and song descriptions: one statement a line, a word starting with '#' starts a comment, words
// separated by blanks, settings written key=value. Errors name the file and line.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace synth {

class PatchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PatchLine {
    int number = 0;
    std::vector<std::string> words;                            ///< blank-separated words without '='
    std::vector<std::pair<std::string, std::string>> params;   ///< key=value words, in order

    std::string_view Keyword() const { return words.empty() ? std::string_view{} : std::string_view{words[0]}; }
    /// The value of `key`, or `fallback` when the line does not set it.
    std::string_view Param(std::string_view key, std::string_view fallback = {}) const;
    bool Has(std::string_view key) const;
};

class PatchText {
public:
    /// Reads and splits a description file; throws PatchError when it cannot be read.
    static PatchText Load(const std::filesystem::path& file);
    /// Splits text already in memory (`name` is used in error messages).
    static PatchText Parse(std::string_view text, std::string name);

    const std::vector<PatchLine>& Lines() const { return lines; }
    const std::string& Name() const { return name; }
    /// Throws a PatchError that names this file and the line.
    [[noreturn]] void Fail(const PatchLine& line, const std::string& message) const;

    /// A decimal number ("0.25", "-3", "1/3"); throws PatchError naming `what` when it is not one.
    static double Number(std::string_view text, std::string_view what);
    /// "a>b" as {a, b}; a single value gives {a, a}.
    static std::pair<std::string, std::string> Sweep(std::string_view text);
    /// "a:b" as {a, b}; a single value gives {a, ""}.
    static std::pair<std::string, std::string> Pair(std::string_view text);
    /// "a,b,c" as its items (empty items dropped).
    static std::vector<std::string> List(std::string_view text);

private:
    std::string name;
    std::vector<PatchLine> lines;
};

}  // namespace synth
