#include "ReplayBoardFile.h"

#include <array>
#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"

namespace {

std::vector<std::string> Split(const std::string& text, const char* separators) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find_first_of(separators, start);
        const size_t stop = end == std::string::npos ? text.size() : end;
        if (stop > start) pieces.push_back(text.substr(start, stop - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return pieces;
}

/// An optional sign and decimal digits; anything else (or a value out of range) reads as -1.
int Cell(const std::string& piece) {
    size_t i = 0;
    bool negative = false;
    if (i < piece.size() && (piece[i] == '+' || piece[i] == '-')) negative = piece[i++] == '-';
    if (i == piece.size()) return -1;
    long long value = 0;
    for (; i < piece.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(piece[i]))) return -1;
        value = value * 10 + (piece[i] - '0');
        if (value > 2147483647LL) return -1;
    }
    return static_cast<int>(negative ? -value : value);
}

bool StartsWithVersion(const std::string& line) {
    static const std::string word = "version";
    if (line.size() < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(line[i])) != word[i]) return false;
    return true;
}

}  // namespace

bool ReplayBoardFile::Read(const std::string& path, BoardLayout& layout, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open board file " + path;
        return false;
    }
    std::string text;
    text.resize(MAX_BYTES + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > MAX_BYTES) {
        error = "board file " + path + " is larger than 1 MB";
        return false;
    }
    return Parse(text, layout, error);
}

bool ReplayBoardFile::Parse(const std::string& text, BoardLayout& layout, std::string& error) {
    std::vector<std::string> lines = Split(text, "\r\n");
    if (!lines.empty() && StartsWithVersion(lines.front())) {
        const auto pieces = Split(lines.front(), "\t ,");
        if (pieces.size() != 2 || Cell(pieces[1]) < 0) engine::Log::Error("Invalid Version: " + lines.front());
        lines.erase(lines.begin());
    }
    if (lines.empty()) {
        error = "board file has no rows";
        return false;
    }
    if (static_cast<int>(lines.size()) > MAX_ROWS) {
        error = "board file has more than " + std::to_string(MAX_ROWS) + " rows";
        return false;
    }
    std::vector<std::array<int, COLUMNS>> table(lines.size(), std::array<int, COLUMNS>{});
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto pieces = Split(lines[i], "\t ,");
        if (static_cast<int>(pieces.size()) != COLUMNS)
            engine::Log::Warning("board file : Invalid csv[" + std::to_string(i + 1) + "] has = " +
                                 std::to_string(pieces.size()) + " instead of " + std::to_string(COLUMNS) +
                                 " columns : " + lines[i]);
        for (size_t j = 0; j < pieces.size() && j < static_cast<size_t>(COLUMNS); ++j) table[i][j] = Cell(pieces[j]);
    }
    const int mapSizeY = static_cast<int>(table.size());

    // Parity from the first (lowest) line: the first differing pair of cells from the right decides.
    bool isStartWithLeft = false;
    if (table[0][20] == 0) {
        for (int j = 0; j <= 18; ++j) {
            if (table[0][20 - j] != table[0][19 - j]) {
                isStartWithLeft = (j % 2) == 1;
                break;
            }
        }
    }

    std::vector<std::array<int, 3>> entries;
    for (int r = mapSizeY - 1; r >= 0; --r) {
        const int y = r + 1 - mapSizeY;
        const bool shifted = BoardLayout::IsShiftedRow(y, isStartWithLeft);
        for (int c = shifted ? 19 : 20; c >= 0; c -= 2) {
            const int v = table[r][c];
            if (v != 0) entries.push_back({(20 - c) / 2, y, v});
        }
    }
    layout = BoardLayout::FromBubbleData(isStartWithLeft, mapSizeY, entries);
    return true;
}
