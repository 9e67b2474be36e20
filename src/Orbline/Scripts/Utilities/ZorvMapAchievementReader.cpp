/*
 * Reads the treasure-box table into a list of boxes in the order of the text.
 * ReadAchievementsFromFile loads the text, ReadAchievements cuts it into lines and passes over the
 * header, and ParseLine turns each other line into a box or nothing. A refused line leaves no gap,
 * so a box's index in the result need not match its place in the table.
 */
#include "Orbline/Scripts/Utilities/ZorvMapAchievementReader.h"

#include <string>

#include "Orbline/Scripts/Utilities/MyUtilities.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace {

// Cuts at any character found in separators and drops empty pieces. The pieces are views into text
// and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && separators.find(text[i]) != std::string_view::npos) ++i;
        const size_t start = i;
        while (i < text.size() && separators.find(text[i]) == std::string_view::npos) ++i;
        if (i > start) pieces.push_back(text.substr(start, i - start));
    }
    return pieces;
}

}  // namespace

std::vector<ZorvMapAchievement> ZorvMapAchievementReader::ReadAchievementsFromFile(std::string_view name) {
    std::optional<std::string> text = engine::Resources::LoadText(name);
    if (!text) {
        ZorvLog::Error("ZorvMapAchievementReader: cannot read the table " + std::string(name));
        return {};
    }
    return ReadAchievements(*text);
}

std::vector<ZorvMapAchievement> ZorvMapAchievementReader::ReadAchievements(std::string_view text) {
    // CR and LF are separators alike, so CR LF makes no empty line in between and blank lines
    // vanish.
    std::vector<std::string_view> lines = Split(text, "\r\n");
    ZorvLog::Info("Game has " + std::to_string(lines.size()) + " map achievements ");
    std::vector<ZorvMapAchievement> achievements;
    // Starts at 1 to pass over the header; an empty text or a lone header gives an empty list.
    for (size_t i = 1; i < lines.size(); ++i) {
        if (std::optional<ZorvMapAchievement> box = ParseLine(lines[i])) achievements.push_back(std::move(*box));
    }
    return achievements;
}

std::optional<ZorvMapAchievement> ZorvMapAchievementReader::ParseLine(std::string_view line) {
    // Runs of commas and spaces collapse, so an animation name cannot contain a space, and a field
    // left empty makes the line one value short and gets it refused. A tab does not separate here,
    // unlike in MyUtilities.
    std::vector<std::string_view> values = Split(line, ", ");
    if (static_cast<int>(values.size()) != VALUES) {
        ZorvLog::Error("Map achievement line does not hold " + std::to_string(VALUES) + " values: '" +
                       engine::Log::Escape(line) + "'");
        return std::nullopt;
    }
    ZorvMapAchievement box;
    bool numbers = MyUtilities::TryParseCell(values[0], box.Level);
    box.LockedAnim = std::string(values[1]);
    box.UnlockedAnim = std::string(values[2]);
    box.OpeningAnim = std::string(values[3]);
    // The gems are values 4 to 6, which the count check above guarantees. A longer RewardGems
    // needs a larger VALUES as well.
    for (size_t g = 0; g < box.RewardGems.size(); ++g) {
        numbers = MyUtilities::TryParseCell(values[4 + g], box.RewardGems[g]) && numbers;
    }
    if (!numbers) {
        // One bad line costs that box only, not every box listed after it.
        ZorvLog::Error("Map achievement line has a value that is not a whole number: '" +
                       engine::Log::Escape(line) + "'");
        return std::nullopt;
    }
    return box;
}
