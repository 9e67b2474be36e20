#pragma once
// Mixes up the order of the levels in a working copy of the level files, a batch at a time, so that neighbouring
// levels do not all play alike. Each level of a batch takes the configuration line and the board file of another
// level of the same batch; the line is renumbered to its new place, so that every line still starts with its own
// level. A dry run (the default) only logs what would move.
//
// The folder is the developer's copy of the packaged "MapData" folder; nothing is written outside it. A batch with
// a missing board file, or a configuration line that does not start with its level, is logged and left untouched:
// the files are never left half shuffled.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

class EditorLevelShuffle : public engine::Component {
public:
    static constexpr const char* CONFIG_FILE = "config_level_config.csv";
    /// "{0}" stands for the level.
    static constexpr const char* LEVEL_FILE_PRE = "config_level_data_{0}.csv";
    /// Larger files are not level files.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 4u * 1024u * 1024u;

    bool isDryRun = true;
    int minLevel = 21;
    int maxLevel = 100;
    int batchSize = 20;
    /// The developer's copy of the level files (configuration); empty: nothing is done.
    std::filesystem::path FOLDER;
    /// Puts a batch's levels in the order they are taken from (tests give a fixed one).
    std::function<void(std::vector<int>&)> order;

    EditorLevelShuffle();

    /// The batches [first, last] from minLevel to maxLevel; a batch of one level is listed but not shuffled.
    std::vector<std::pair<int, int>> Batches() const;
    /// Shuffles every batch of two levels or more. False when a batch was refused or a file could not be written.
    bool ShuffleAll();
    /// Shuffles the levels start .. end. False (logged, nothing written) when the files do not allow it.
    bool Shuffle(int start, int end);

    std::filesystem::path ConfigPath() const { return FOLDER / CONFIG_FILE; }
    std::filesystem::path BoardPath(int level) const;

protected:
    void Start() override;
};
