/*
 * Turns the text of a number table into an IntTable, with line numbers and error counts beside it.
 * ParseFile loads the text and hands it to ParseFileData, which cuts it into lines, takes off an
 * optional version line and converts the remaining lines cell by cell through TryParseCell.
 * Unreadable cells and rows of the wrong length do not stop a parse; they are counted in the
 * result. The static fname is shared state: ParseFile sets it and the row warnings print it, so
 * text passed straight to ParseFileData is reported under the last name loaded.
 */
#include "Orbline/Scripts/Utilities/MyUtilities.h"

#include <charconv>
#include <vector>

#include "Scripts/SpriteHandle.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/scene/Resources.h"

namespace {

struct TextLine {
    // A view into the text given to SplitLines, valid only while that text lives.
    std::string_view text;
    int number = 0;  // 1-based
};

// CR, LF and CR LF each end one line; empty lines are dropped but still counted, so numbers match an editor's.
std::vector<TextLine> SplitLines(std::string_view text) {
    std::vector<TextLine> lines;
    int number = 1;
    size_t start = 0;
    // Runs one step past the last character, so that a last line without a line break is pushed
    // too.
    for (size_t i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        if (!end && text[i] != '\r' && text[i] != '\n') continue;
        if (i > start) lines.push_back({text.substr(start, i - start), number});
        if (end) break;
        // Steps over the LF of a CR LF pair, which would otherwise count as a line of its own and
        // shift later numbers.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        ++number;
        start = i + 1;
    }
    return lines;
}

bool IsSeparator(char c) { return c == '\t' || c == ' ' || c == ','; }

// A run of separators counts as one, so no empty cell ever comes out: "1,,2" gives two pieces and
// the 2 lands in the second column.
std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> pieces;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSeparator(line[i])) ++i;
        const size_t start = i;
        while (i < line.size() && !IsSeparator(line[i])) ++i;
        if (i > start) pieces.push_back(line.substr(start, i - start));
    }
    return pieces;
}

// Tests the prefix only and folds ASCII capitals by hand, so "VERSION,3" matches.
bool StartsWithVersion(std::string_view line) {
    constexpr std::string_view WORD = "version";
    if (line.size() < WORD.size()) return false;
    for (size_t i = 0; i < WORD.size(); ++i) {
        char c = line[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != WORD[i]) return false;
    }
    return true;
}

}  // namespace

// Writes value only on success; on false the caller's variable keeps what it held.
bool MyUtilities::TryParseCell(std::string_view piece, int& value) {
    if (piece.empty()) return false;
    const char* first = piece.data();
    const char* last = piece.data() + piece.size();
    bool negative = false;
    if (*first == '+' || *first == '-') {
        negative = *first == '-';
        ++first;
    }
    // A sign with nothing after it is not a number.
    if (first == last) return false;
    // Parse the magnitude as unsigned so that the sign is ours alone (from_chars accepts no '+', and "-+1" is no
    // number); then check the range of int.
    unsigned long long magnitude = 0;
    auto [end, ec] = std::from_chars(first, last, magnitude);
    // The end check refuses trailing characters as in "12a"; ec reports missing digits or a
    // magnitude too large even for the unsigned type.
    if (ec != std::errc() || end != last) return false;
    constexpr unsigned long long MAX_POSITIVE = 2147483647ULL;
    // The negative side reaches one further: "-2147483648" passes, "2147483648" does not.
    if (negative ? magnitude > MAX_POSITIVE + 1 : magnitude > MAX_POSITIVE) return false;
    // Negated as long long, because 2147483648 does not fit in an int before the sign is applied.
    value = negative ? static_cast<int>(-static_cast<long long>(magnitude)) : static_cast<int>(magnitude);
    return true;
}

FileData MyUtilities::ParseFile(std::string_view name, int columns) {
    fname = std::string(name);
    std::optional<std::string> text = engine::Resources::LoadText(name);
    if (!text) {
        ZorvLog::Error("ParseFile: cannot read the table " + std::string(name));
        return FileData{};
    }
    return ParseFileData(*text, columns);
}

FileData MyUtilities::ParseFileData(std::string_view text, int columns) {
    FileData result;
    if (columns < 0) columns = 0;
    // Tables saved by spreadsheet programs often begin with a byte-order mark; it is not part of the first cell.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

    // Numbers are given before the lines without cells are erased, so LineNumbers still refers to
    // the text as it was passed in.
    std::vector<TextLine> lines = SplitLines(text);
    // A line of separators only has no cells: it counts as empty, like a line with nothing on it.
    std::erase_if(lines, [](const TextLine& line) { return SplitCells(line.text).empty(); });

    size_t first = 0;
    // Only the first line that has cells can be the version line. It is taken out of the data even
    // when its number is bad, so it never becomes a row.
    if (!lines.empty() && StartsWithVersion(lines[0].text)) {
        first = 1;
        const std::string line(lines[0].text);
        std::vector<std::string_view> pieces = SplitCells(lines[0].text);
        // "version 12" sets Version to 12; "version" alone or "version 1 2" sets VersionInvalid.
        if (pieces.size() == 2) {
            int version = 0;
            if (TryParseCell(pieces[1], version)) {
                result.Version = version;
            } else {
                result.VersionInvalid = true;
                ZorvLog::Error("Invalid Version: " + engine::Log::Escape(line) + ":" + "'" +
                               engine::Log::Escape(pieces[1]) + "' is not an integer");
            }
        } else {
            result.VersionInvalid = true;
            ZorvLog::Error("Invalid Version: " + engine::Log::Escape(line));
        }
    }

    const int rows = static_cast<int>(lines.size() - first);
    result.Data = IntTable(rows, columns);
    result.LineNumbers.reserve(static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        const TextLine& line = lines[first + static_cast<size_t>(i)];
        result.LineNumbers.push_back(line.number);
        std::vector<std::string_view> pieces = SplitCells(line.text);
        const int count = static_cast<int>(pieces.size());
        if (count != columns) {
            ++result.InvalidLines;
            // The index in the warning counts data rows from 1; the line number in the text is the
            // one kept in LineNumbers.
            engine::Log::Warning(fname + " : Invalid csv[" + std::to_string(i + 1) + "] has = " + std::to_string(count) +
                                 " instead of " + std::to_string(columns) +
                                 " columns : " + engine::Log::Escape(line.text));
        }
        // With 5 columns, a row of 3 cells fills columns 0 to 2 and leaves the others as IntTable
        // made them; a row of 7 loses its last two.
        const int used = count < columns ? count : columns;
        for (int j = 0; j < used; ++j) {
            int value = 0;
            if (!TryParseCell(pieces[static_cast<size_t>(j)], value)) {
                // A cell that really holds -1 gives the same value, so InvalidCells is what tells
                // the two apart.
                value = -1;
                ++result.InvalidCells;
            }
            result.Data(i, j) = value;
        }
    }
    return result;
}

bool MyUtilities::isErrorImage(const SpriteHandle& sprite) { return sprite.IsPlaceholder(); }
