// The test host's data folder: a fresh one of its own that goes with it, or a given one that a later host starts
// over as a restarted game would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/Host.h"

namespace engine_test {
namespace {

namespace fs = std::filesystem;

class HostDataDirTest : public ::testing::Test {
protected:
    HostDataDirTest() {
        engine::Log::SetConsole(false);
        std::string pattern = (fs::temp_directory_path() / "plinkory-hosttest-XXXXXX").string();
        // mkdtemp creates the folder and writes its final name into the pattern. If that fails,
        // root stays empty, which the test that needs it asserts against.
        if (mkdtemp(pattern.data()) != nullptr) root = pattern;
    }
    ~HostDataDirTest() override {
        std::error_code ec;
        // The empty check keeps a failed setup from removing anything, and the error_code overload
        // keeps a failed removal from throwing out of the destructor.
        if (!root.empty()) fs::remove_all(root, ec);
        engine::Log::SetConsole(true);
    }

    // Options that point a host at a given folder, with the rest left at their defaults.
    static engine::testing::HostOptions Over(const fs::path& dir) {
        engine::testing::HostOptions options;
        options.dataDir = dir.string();
        return options;
    }

    fs::path root;
};

TEST_F(HostDataDirTest, AFreshFolderIsEmptyOfSettingsAndGoesWithItsHost) {
    fs::path first;
    {
        engine::testing::Host host;
        first = host.DataDir();
        ASSERT_TRUE(fs::is_directory(first));
        engine::PlayerPrefs::SetInt("level", 7);
    }
    EXPECT_FALSE(fs::exists(first));
    engine::testing::Host host;
    EXPECT_NE(host.DataDir(), first);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("level")) << "a fresh host sees nothing of an earlier one";
}

// Each scope plays one run of a game. The values can be read in the next run only if the ending
// host has written them to the folder.
TEST_F(HostDataDirTest, AGivenFolderIsKeptAndALaterHostReadsWhatWasSavedThere) {
    ASSERT_FALSE(root.empty());
    const fs::path dir = root / "player";  // missing: the first host makes it
    {
        engine::testing::Host host(Over(dir));
        EXPECT_EQ(host.DataDir(), dir);
        engine::PlayerPrefs::SetInt("level", 7);
        engine::PlayerPrefs::SetString("name", "Ada");
    }
    ASSERT_TRUE(fs::is_directory(dir)) << "a given folder outlives its host";
    {
        engine::testing::Host host(Over(dir));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("level"), 7) << "saved at the first host's quit";
        EXPECT_EQ(engine::PlayerPrefs::GetString("name"), "Ada");
        engine::PlayerPrefs::SetInt("level", 8);
    }
    engine::testing::Host host(Over(dir));
    // A third run shows that a changed value replaces the saved 7 as well.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("level"), 8);
}

}  // namespace
}  // namespace engine_test
