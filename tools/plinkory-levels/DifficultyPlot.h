#pragma once
// The difficulty curve as a picture: for levels 1 .. 4000 the planned difficulty, the shots the solver used
// against the shots the level gives, and the rows, colours and birds; for the whole map (levels 1 .. 20000) the
// difficulty of the design each level plays; drawn with SDL's software renderer.
#include <filesystem>
#include <vector>

struct BuiltLevel;

class DifficultyPlot {
public:
    /// `designOf[level]` is the design map level `level` plays (1 .. 20000).
    static bool Save(const std::filesystem::path& path, const std::vector<BuiltLevel>& levels,
                     const std::vector<int>& designOf);
};
