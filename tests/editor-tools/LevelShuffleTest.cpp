// Shuffling a working copy of the level files: batches, dry runs, and board files moving together with their
// configuration lines, which keep their own level numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "EditorToolsFixture.h"
#include "editor/EditorLevelShuffle.h"
#include "engine/core/GameObject.h"

namespace editor_test {
namespace {

using Batches = std::vector<std::pair<int, int>>;

// Levels 1 .. 30, each with a configuration line and a board of its own.
class LevelShuffleTest : public EditorTest {
protected:
    // The file loops and the expected table length follow from this; tests with ranges up to 30
    // rely on it too.
    static constexpr int LEVELS = 30;

    // Writes one table and thirty boards, in which each level starts with its own design. The
    // version line takes index 0, so the line of level n sits at index n of the split table.
    LevelShuffleTest() {
        std::string config = "version,7\n";
        for (int level = 1; level <= LEVELS; ++level) {
            config += Line(level, level) + "\n";
            WriteFile(scratch.path() / ("config_level_data_" + std::to_string(level) + ".csv"), Board(level));
        }
        WriteFile(scratch.path() / "config_level_config.csv", config);
        // Kept for comparing after a dry run and for restoring the table between damaged cases.
        originalConfig = config;
        shuffle = engine::GameObject::Create("Shuffle", nullptr, false)->AddComponent<EditorLevelShuffle>();
        shuffle->FOLDER = scratch.path();
    }
    /// The configuration line of level `design` standing at `number`: birds, shots and stars tell the design.
    static std::string Line(int number, int design) {
        // Both leading numbers come from the place, the rest from the design. Line(21, 30) gives
        // "21,21,2,50,3000,0,0": 30 % 7 is 2, 20 + 30 is 50 and 100 * 30 is 3000. A line that
        // moved without being renumbered would therefore show.
        return std::to_string(number) + "," + std::to_string(number) + "," + std::to_string(design % 7) + "," +
               std::to_string(20 + design) + "," + std::to_string(100 * design) + ",0,0";
    }
    // The design is the third number of the first row, so a board tells where it came from after
    // it has moved.
    static std::string Board(int design) { return "0,0," + std::to_string(design) + "\n1,2,3\n"; }
    std::vector<std::string> ConfigLines() const {
        std::vector<std::string> lines;
        std::string text = ReadFile(scratch.path() / "config_level_config.csv");
        size_t begin = 0;
        // Counts only lines closed by a line end, so text after the last one would be dropped.
        for (size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1) {
            lines.push_back(text.substr(begin, end - begin));
        }
        return lines;
    }
    std::string BoardOf(int level) const {
        return ReadFile(scratch.path() / ("config_level_data_" + std::to_string(level) + ".csv"));
    }
    // Replaces the random order with a reversal, so that the level each one is exchanged with can
    // be worked out beforehand.
    void Reverse() {
        shuffle->order = [](std::vector<int>& list) { std::reverse(list.begin(), list.end()); };
    }

    std::string originalConfig;
    EditorLevelShuffle* shuffle = nullptr;
};

TEST_F(LevelShuffleTest, BatchesRunFromTheFirstLevelToTheLast) {
    struct Case {
        int min, max, size;
        Batches expected;
    };
    // A last batch is cut at the highest level, as 41 to 45 shows. A minimum above the maximum
    // gives no batch, and neither does a size of 0, which could otherwise never advance.
    const Case cases[] = {
        {21, 100, 20, {{21, 40}, {41, 60}, {61, 80}, {81, 100}}},
        {1, 45, 20, {{1, 20}, {21, 40}, {41, 45}}},
        {5, 5, 20, {{5, 5}}},
        {10, 9, 20, {}},
        {1, 10, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + " by " + std::to_string(c.size));
        shuffle->minLevel = c.min;
        shuffle->maxLevel = c.max;
        shuffle->batchSize = c.size;
        EXPECT_EQ(shuffle->Batches(), c.expected);
    }
}

TEST_F(LevelShuffleTest, TheDefaultsShuffleLevelsTwentyOneToAHundredInFourBatchesOfTwenty) {
    // A component of its own, with no field touched, so that the values read are the defaults.
    const auto* defaults = engine::GameObject::Create("Defaults", nullptr, false)->AddComponent<EditorLevelShuffle>();
    EXPECT_TRUE(defaults->isDryRun);
    EXPECT_EQ(defaults->Batches(), (Batches{{21, 40}, {41, 60}, {61, 80}, {81, 100}}));
}

TEST_F(LevelShuffleTest, ADryRunOnlyLogs) {
    // isDryRun is not set here: the component starts with it on. The default batch size of 20
    // makes levels 21 to 30 a single shortened batch.
    Reverse();
    shuffle->minLevel = 21;
    shuffle->maxLevel = 30;
    EXPECT_TRUE(shuffle->ShuffleAll());
    EXPECT_EQ(ReadFile(scratch.path() / "config_level_config.csv"), originalConfig);
    for (int level = 1; level <= LEVELS; ++level) EXPECT_EQ(BoardOf(level), Board(level)) << level;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Shuffling [21 , 30]"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Replacing Level [21] with [30]"), 1);
    // One line for each of the ten levels; reversing an even number of them leaves none in its
    // place.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Replacing Level ["), 10);
}

TEST_F(LevelShuffleTest, BoardsAndLinesMoveTogetherAndEveryLineKeepsItsOwnNumber) {
    Reverse();
    shuffle->isDryRun = false;
    shuffle->minLevel = 21;
    shuffle->maxLevel = 30;
    ASSERT_TRUE(shuffle->ShuffleAll());
    const std::vector<std::string> lines = ConfigLines();
    // Thirty levels and the version line, so no line was lost or added.
    ASSERT_EQ(lines.size(), static_cast<size_t>(LEVELS + 1));
    EXPECT_EQ(lines[0], "version,7");
    for (int level = 1; level <= LEVELS; ++level) {
        // Reversing 21 to 30 pairs numbers that add up to 51: level 21 gets design 30, level 25
        // gets 26. Levels below 21 keep their own.
        const int design = level >= 21 ? 51 - level : level;
        EXPECT_EQ(lines[static_cast<size_t>(level)], Line(level, design)) << level;
        EXPECT_EQ(BoardOf(level), Board(design)) << level;
    }
}

TEST_F(LevelShuffleTest, ARandomShuffleIsAPermutationOfTheBatch) {
    shuffle->isDryRun = false;
    shuffle->minLevel = 1;
    shuffle->maxLevel = 30;
    // Gives the batches 1 to 12, 13 to 24 and 25 to 30, the last one short. The order is left at
    // the component's own, so only properties that hold for every outcome are checked.
    shuffle->batchSize = 12;
    ASSERT_TRUE(shuffle->ShuffleAll());
    const std::vector<std::string> lines = ConfigLines();
    std::map<int, int> designs;  // level -> the design it plays now
    for (int level = 1; level <= LEVELS; ++level) {
        const std::string board = BoardOf(level);
        // A board starts with "0,0,", four characters, and the design runs from there to the line
        // end.
        const int design = std::stoi(board.substr(4, board.find('\n') - 4));
        designs[level] = design;
        EXPECT_EQ(lines[static_cast<size_t>(level)], Line(level, design)) << level;
        // A level's design stays within its batch.
        EXPECT_EQ((design - 1) / 12, (level - 1) / 12) << level;
    }
    std::vector<int> taken;
    for (const auto& [level, design] : designs) taken.push_back(design);
    // Sorted, the designs must be exactly 1 to 30, which rules out one used twice and another
    // lost.
    std::sort(taken.begin(), taken.end());
    for (int i = 0; i < LEVELS; ++i) EXPECT_EQ(taken[static_cast<size_t>(i)], i + 1);
}

TEST_F(LevelShuffleTest, ABatchTheFilesDoNotAllowIsLeftAsItWas) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> damage;
        const char* error;
    };
    // Each case spoils one file inside the batch, so the shuffle has to find it out before it
    // writes anything.
    const Case cases[] = {
        {"missing board",
         [](const std::filesystem::path& folder) { std::filesystem::remove(folder / "config_level_data_25.csv"); },
         "no board file"},
        {"line of another level",
         [](const std::filesystem::path& folder) {
             std::string text = ReadFile(folder / "config_level_config.csv");
             // Seven characters are replaced by seven, changing only the first number of the row:
             // level 27's line now begins with 72.
             text.replace(text.find("\n27,27,"), 7, "\n72,27,");
             WriteFile(folder / "config_level_config.csv", text);
         },
         "must start with : 27"},
        {"short table",
         [](const std::filesystem::path& folder) {
             std::string text = ReadFile(folder / "config_level_config.csv");
             // The + 1 keeps the line end that closes level 28, so the table stays well formed and
             // merely stops before levels 29 and 30.
             text.erase(text.find("\n29,29,") + 1);
             WriteFile(folder / "config_level_config.csv", text);
         },
         "has no line for level"},
    };
    Reverse();
    shuffle->isDryRun = false;
    shuffle->minLevel = 21;
    shuffle->maxLevel = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder, so the table and the boards of the batch are restored before
        // the next damage is done.
        WriteFile(scratch.path() / "config_level_config.csv", originalConfig);
        for (int level = 21; level <= 30; ++level) {
            WriteFile(scratch.path() / ("config_level_data_" + std::to_string(level) + ".csv"), Board(level));
        }
        c.damage(scratch.path());
        // Taken after the damage: the refused shuffle must leave the spoiled table as it found it,
        // not repair it.
        const std::string configBefore = ReadFile(scratch.path() / "config_level_config.csv");
        log.Clear();
        EXPECT_FALSE(shuffle->ShuffleAll());
        EXPECT_GE(log.Count(engine::LogLevel::Error, c.error), 1);
        EXPECT_EQ(ReadFile(scratch.path() / "config_level_config.csv"), configBefore);
        for (int level = 21; level <= 30; ++level) {
            // Board 25 is gone in the first case, and ReadFile would give an empty text for it;
            // the others are still compared.
            if (std::filesystem::exists(scratch.path() / ("config_level_data_" + std::to_string(level) + ".csv"))) {
                EXPECT_EQ(BoardOf(level), Board(level)) << level;
            }
        }
    }
}

TEST_F(LevelShuffleTest, WindowsLineEndsStayAsTheyWere) {
    std::string config = originalConfig;
    // After the insertion the position is on the new "\r" with the line end behind it, so a step
    // of 2 goes past both. A step of 1 would find the same line end again without end.
    for (size_t at = 0; (at = config.find('\n', at)) != std::string::npos; at += 2) config.insert(at, "\r");
    WriteFile(scratch.path() / "config_level_config.csv", config);
    Reverse();
    shuffle->isDryRun = false;
    shuffle->minLevel = 29;
    shuffle->maxLevel = 30;
    ASSERT_TRUE(shuffle->ShuffleAll());
    const std::string text = ReadFile(scratch.path() / "config_level_config.csv");
    // The two lines swap designs, and each must still be closed by "\r\n"; a carriage return
    // carried along or lost would break this run of text.
    EXPECT_NE(text.find("\r\n" + Line(29, 30) + "\r\n" + Line(30, 29) + "\r\n"), std::string::npos);
}

TEST_F(LevelShuffleTest, NoFolderNoShuffle) {
    shuffle->FOLDER.clear();
    EXPECT_FALSE(shuffle->ShuffleAll());
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
}  // namespace editor_test
