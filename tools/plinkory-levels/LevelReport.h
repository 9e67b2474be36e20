#pragma once
// What the generator tells about its levels: one CSV line per design (size, colours, birds, special bubbles,
// shots, the solver's win rate and shots used), and a summary per hundred levels for the console.
#include <filesystem>
#include <string>
#include <vector>

struct BuiltLevel;

class LevelReport {
public:
    static bool WriteCsv(const std::filesystem::path& path, const std::vector<BuiltLevel>& levels);
    static std::string Summary(const std::vector<BuiltLevel>& levels, double seconds, int jobs);
    /// "dragon", "witch", "second-attack", "bonus" or "plain".
    static const char* KindOf(const BuiltLevel& level);
};
