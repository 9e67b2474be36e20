/*
 * Read bounds the bytes and passes the text on to Parse, which bounds the rows; both assign layout
 * only on success, so a failed call leaves it as it was.
 */
#include "ReplayBoardFile.h"

#include <cstdio>
#include <fstream>
#include <vector>

#include "Orbline/Scripts/Gameplay/MapData.h"
#include "engine/core/Log.h"

bool ReplayBoardFile::Read(const std::string& path, BoardLayout& layout, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open board file " + path;
        return false;
    }
    std::string text;
    // One byte past the limit is requested, so a file of 1048577 bytes or more is caught without
    // reading the rest.
    text.resize(MAX_BYTES + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A shorter file sets eofbit and failbit but not badbit, so reaching the end is no error here.
    if (in.bad()) {
        error = "cannot read board file " + path;
        return false;
    }
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > MAX_BYTES) {
        error = "board file " + path + " is larger than 1 MB";
        return false;
    }
    return Parse(text, path, layout, error);
}

bool ReplayBoardFile::Parse(const std::string& text, const std::string& name, BoardLayout& layout, std::string& error) {
    // The reader's own lines reach stderr only for a board that reads: an unreadable one gets one line.
    std::vector<std::string> lines;
    engine::Log::SetConsole(false);
    // The listener writes to the local lines, so it is removed before either return.
    const int listener = engine::Log::AddListener([&lines](const engine::LogEntry& entry) { lines.push_back(entry.text); });
    MapData map;
    const bool read = map.LoadFromText(text, name);
    engine::Log::RemoveListener(listener);
    engine::Log::SetConsole(true);
    if (!read) {
        error = "board file has no rows";
        return false;
    }
    for (const std::string& line : lines) std::fprintf(stderr, "%s\n", line.c_str());
    // Checked after the replay of the log, so 201 rows give those lines and then the error.
    if (map.MapSizeY > MAX_ROWS) {
        error = "board file has more than " + std::to_string(MAX_ROWS) + " rows";
        return false;
    }
    layout = BoardLayout::FromBubbleData(map.isStartWithLeft, map.MapSizeY, map.BubbleData);
    return true;
}
