/*
 * Mixes the levels of a range within batches by moving board files and config rows together.
 * ShuffleAll checks the settings and cuts the range, then Shuffle handles one batch at a time: it
 * reads the config and the boards, builds the new rows in memory and hands everything to WriteAll.
 * Each batch reads the config again, so it builds on the rows the batch before it wrote. A problem
 * found while reading or checking leaves that batch's files untouched.
 */
#include "editor/EditorLevelShuffle.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <numeric>
#include <optional>
#include <sstream>
#include <system_error>

#include "ZorvLib/Core/ZorvExtensions.h"
#include "engine/core/Log.h"

namespace {

using Path = std::filesystem::path;

// Gives none for a file that is absent, unreadable or over the size limit; an empty file gives an
// empty text. Binary mode keeps the line endings as they are on disk.
std::optional<std::string> ReadFile(const Path& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > EditorLevelShuffle::MAX_FILE_BYTES) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Lines without their ending; `crlf` tells how they were ended, `finalNewline` whether the last one was.
struct Lines {
    std::vector<std::string> text;
    bool crlf = false;
    bool finalNewline = false;
};

Lines SplitLines(const std::string& file) {
    Lines lines;
    size_t begin = 0;
    while (begin < file.size()) {
        size_t end = file.find('\n', begin);
        const bool ended = end != std::string::npos;
        if (!ended) end = file.size();
        std::string line = file.substr(begin, end - begin);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
            // One such line marks the whole file, and JoinLines then ends every line that way.
            lines.crlf = true;
        }
        lines.text.push_back(std::move(line));
        // Overwritten by each line, so the last one decides.
        lines.finalNewline = ended;
        // After a last line without an ending this lies past the file's size, which ends the loop.
        begin = end + 1;
    }
    return lines;
}

std::string JoinLines(const Lines& lines) {
    const char* ending = lines.crlf ? "\r\n" : "\n";
    std::string out;
    for (size_t i = 0; i < lines.text.size(); ++i) {
        out += lines.text[i];
        if (i + 1 < lines.text.size() || lines.finalNewline) out += ending;
    }
    return out;
}

// `word` must be in lower case, as only the line's letters are lowered. It is a plain prefix test,
// so "Versions" matches "version" too.
bool StartsWithWord(const std::string& line, std::string_view word) {
    if (line.size() < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(line[i])) != word[i]) return false;
    }
    return true;
}

// The leading number of `line` when it is `number` followed by a separator (or the end).
bool StartsWithNumber(const std::string& line, int number) {
    const std::string digits = std::to_string(number);
    if (!line.starts_with(digits)) return false;
    // Level 1 must not accept the row "12;12": the character after the digits may not be another
    // digit.
    return line.size() == digits.size() || !std::isdigit(static_cast<unsigned char>(line[digits.size()]));
}

// `line` (which starts with `from`) renumbered to `to`. The level column that follows the running number names
// the level as well and is renumbered with it, or the game would still file the row under its old level.
std::string Renumber(const std::string& line, int from, int to) {
    // From 12 to 7, "12;12;abc" becomes "7;7;abc", while "12;5;12" becomes "7;5;12": only a second
    // column equal to the old number changes, and later columns are left alone.
    const std::string fromDigits = std::to_string(from);
    std::string out = std::to_string(to);
    size_t i = fromDigits.size();
    if (i < line.size()) {
        // Whatever character follows the number is taken as the column separator, so no particular
        // one is assumed.
        const char separator = line[i];
        out += separator;
        ++i;
        const size_t next = line.find(separator, i);
        const std::string second = line.substr(i, next == std::string::npos ? std::string::npos : next - i);
        if (second == fromDigits) {
            out += std::to_string(to);
            if (next != std::string::npos) out += line.substr(next);
        } else {
            out += line.substr(i);
        }
    }
    return out;
}

// Writes every file beside itself first and renames them into place only when all were written, so that a full
// disk leaves the old files as they were.
bool WriteAll(const std::vector<std::pair<Path, std::string>>& files) {
    std::vector<Path> written;
    for (const auto& [path, text] : files) {
        Path temp = path;
        temp += ".shuffle-tmp";
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing flushes the buffer, so a full disk may only show here; the stream is therefore
        // tested after it.
        out.close();
        if (!out) {
            engine::Log::Error("EditorLevelShuffle: cannot write " + temp.string() + "; nothing was changed");
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            // The temporary files of the earlier entries go too, so a failed write leaves none of
            // them behind.
            for (const Path& w : written) std::filesystem::remove(w, ec);
            return false;
        }
        written.push_back(temp);
    }
    for (size_t i = 0; i < files.size(); ++i) {
        std::error_code ec;
        std::filesystem::rename(written[i], files[i].first, ec);
        if (ec) {
            engine::Log::Error("EditorLevelShuffle: cannot replace " + files[i].first.string() + ": " + ec.message());
            return false;
        }
    }
    return true;
}

}  // namespace

// `order` decides the new sequence and can be replaced, for example by a fixed one; when it is
// empty, Shuffle keeps the levels in order.
EditorLevelShuffle::EditorLevelShuffle() : order([](std::vector<int>& list) { ZorvExtensions::Shuffle(list); }) {}

void EditorLevelShuffle::Start() { ShuffleAll(); }

// LEVEL_FILE_PRE must contain "{0}", which the level number replaces; without it, replace throws.
std::filesystem::path EditorLevelShuffle::BoardPath(int level) const {
    std::string name = LEVEL_FILE_PRE;
    const size_t at = name.find("{0}");
    name.replace(at, 3, std::to_string(level));
    return FOLDER / name;
}

std::vector<std::pair<int, int>> EditorLevelShuffle::Batches() const {
    std::vector<std::pair<int, int>> batches;
    // A batch size of 0 would never move `a` forward, and the loop would not end.
    if (batchSize < 1 || minLevel < 1) return batches;
    for (int a = minLevel; a <= maxLevel;) {
        // Levels 1 to 10 in batches of 4 give 1-4, 5-8 and a shorter 9-10.
        const int end = std::min(a + batchSize - 1, maxLevel);
        batches.emplace_back(a, end);
        a = end + 1;
    }
    return batches;
}

bool EditorLevelShuffle::ShuffleAll() {
    if (FOLDER.empty()) {
        engine::Log::Error("EditorLevelShuffle: no level folder is configured; nothing was shuffled");
        return false;
    }
    if (batchSize < 1 || minLevel < 1 || maxLevel < minLevel) {
        engine::Log::Error("EditorLevelShuffle: levels " + std::to_string(minLevel) + " .. " +
                           std::to_string(maxLevel) + " in batches of " + std::to_string(batchSize) +
                           " make no batch; nothing was shuffled");
        return false;
    }
    bool ok = true;
    for (const auto& [first, last] : Batches()) {
        // A batch of one level has nothing to swap. Shuffle stands before `ok` so that it still
        // runs after an earlier batch failed; the other way round, && would skip it.
        if (last > first) ok = Shuffle(first, last) && ok;
    }
    if (isDryRun) engine::Log::Info("EditorLevelShuffle: dry run, no file was changed");
    return ok;
}

// After ordering, list[j] is the level whose content moves to start + j. With start 5 and the list
// 7, 5, 6, level 5 gets the board and row of 7, level 6 those of 5, and level 7 those of 6. The
// order must only rearrange the list, since its values index `boards`.
bool EditorLevelShuffle::Shuffle(int start, int end) {
    std::vector<int> list(static_cast<size_t>(end - start + 1));
    std::iota(list.begin(), list.end(), start);
    if (order) order(list);
    const std::string range = "[" + std::to_string(start) + " , " + std::to_string(end) + "]";
    engine::Log::Warning("Shuffling " + range);

    const std::optional<std::string> configText = ReadFile(ConfigPath());
    if (!configText) {
        engine::Log::Error("EditorLevelShuffle: cannot read " + ConfigPath().string() + "; batch " + range +
                           " left as it was");
        return false;
    }
    Lines config = SplitLines(*configText);
    // Line k is level k: the version line stands where level 0 would.
    const int firstLevelLine = !config.text.empty() && StartsWithWord(config.text[0], "version") ? 0 : -1;
    // All boards are read before anything is written, because each file is both a source and a
    // target.
    std::vector<std::string> boards(list.size());
    for (int level = start; level <= end; ++level) {
        std::optional<std::string> board = ReadFile(BoardPath(level));
        if (!board) {
            engine::Log::Error("EditorLevelShuffle: no board file " + BoardPath(level).string() + "; batch " + range +
                               " left as it was");
            return false;
        }
        boards[static_cast<size_t>(level - start)] = std::move(*board);
    }

    // Rows are read from `config` and written to this copy, so a row already replaced is never
    // used as a source.
    Lines shuffled = config;
    bool linesOk = true;
    for (size_t j = 0; j < list.size(); ++j) {
        const int i = start + static_cast<int>(j);
        const int source = list[j];
        engine::Log::Info("Replacing Level [" + std::to_string(i) + "] with [" + std::to_string(source) + "]");
        // With a version line, level 12 is at index 12; without one, at index 11.
        const int sourceIndex = source + firstLevelLine;
        const int targetIndex = i + firstLevelLine;
        if (sourceIndex < 0 || targetIndex < 0 || static_cast<size_t>(std::max(sourceIndex, targetIndex)) >=
                                                      config.text.size()) {
            engine::Log::Error("EditorLevelShuffle: " + ConfigPath().string() + " has no line for level " +
                               std::to_string(std::max(source, i)));
            linesOk = false;
            // Goes on after a bad row so that one run logs all of the batch's problems.
            continue;
        }
        const std::string& line = config.text[static_cast<size_t>(sourceIndex)];
        // Catches a config whose rows are not in level order, where the index would pick another
        // level's row.
        if (!StartsWithNumber(line, source)) {
            engine::Log::Error("Newline = " + engine::Log::Escape(line) + " must start with : " + std::to_string(source));
            linesOk = false;
            continue;
        }
        shuffled.text[static_cast<size_t>(targetIndex)] = Renumber(line, source, i);
    }
    if (!linesOk) {
        engine::Log::Error("EditorLevelShuffle: batch " + range + " left as it was");
        return false;
    }
    // Placed after the checks, so a dry run reports the same reading and row errors as a real one.
    if (isDryRun) return true;

    std::vector<std::pair<Path, std::string>> files;
    for (size_t j = 0; j < list.size(); ++j) {
        // A board's text moves unchanged under the new file name; only config rows are renumbered.
        files.emplace_back(BoardPath(start + static_cast<int>(j)), boards[static_cast<size_t>(list[j] - start)]);
    }
    files.emplace_back(ConfigPath(), JoinLines(shuffled));
    return WriteAll(files);
}
