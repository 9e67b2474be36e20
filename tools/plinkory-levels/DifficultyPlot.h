#pragma once
// The difficulty curve as a picture: for levels 1 .. 4000 the planned difficulty, the shots the solver used
// against the shots the level gives, and the rows, colours and birds, drawn with SDL's software renderer.
#include <filesystem>
#include <vector>

struct BuiltLevel;

class DifficultyPlot {
public:
    static bool Save(const std::filesystem::path& path, const std::vector<BuiltLevel>& levels);
};
