// What the release build, plinkory, carries: none of the tester tools (their window, the console, the start-up
// wipe, ImGui) in its symbols and none of their flags in its help, while plinkory-tester carries both. The
// executables are the build's own; a missing plinkory fails plainly, a build without the tester tools skips the
// comparison.
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/CommandRun.h"

namespace {

namespace fs = std::filesystem;

const fs::path RELEASE = fs::path(PLINKORY_BINARY_DIR) / "plinkory";
const fs::path TESTER = fs::path(PLINKORY_BINARY_DIR) / "plinkory-tester";

// Fragments of symbol names that only the tester tools define.
const std::vector<std::string> TESTER_SYMBOLS = {"TestLevelsWindow", "DebugConsoleManager", "TestLevelsStartup",
                                                 "FreshStart", "ImGui", "tester::"};
const std::vector<std::string> TESTER_FLAGS = {"--fresh-start", "--unlock-till", "--lock-all", "--goto-level"};

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// The demangled symbols of `binary` that hold `fragment`.
int SymbolsWith(const fs::path& binary, const std::string& fragment) {
    const testsupport::CommandRun run =
        testsupport::CommandRun::Of("nm -C " + Quoted(binary) + " | grep -c -F -e '" + fragment + "'");
    return run.out.empty() ? -1 : std::stoi(run.out);
}

std::string Help(const fs::path& binary) { return testsupport::CommandRun::Of(Quoted(binary) + " --help").out; }

class ReleaseBuildTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(RELEASE)) << RELEASE << " is not built: build the target plinkory first";
    }
    static bool HasTesterBuild() { return fs::exists(TESTER); }
};

TEST_F(ReleaseBuildTest, PlinkoryHasNoSymbolOfTheTesterTools) {
    for (const std::string& fragment : TESTER_SYMBOLS) EXPECT_EQ(SymbolsWith(RELEASE, fragment), 0) << fragment;
    if (!HasTesterBuild()) GTEST_SKIP() << "no plinkory-tester in this build to compare with";
    for (const std::string& fragment : TESTER_SYMBOLS) EXPECT_GT(SymbolsWith(TESTER, fragment), 0) << fragment;
}

TEST_F(ReleaseBuildTest, OnlyTheTesterBuildListsTheTesterFlags) {
    const std::string release = Help(RELEASE);
    ASSERT_THAT(release, ::testing::HasSubstr("--data-dir"));
    for (const std::string& flag : TESTER_FLAGS) EXPECT_THAT(release, ::testing::Not(::testing::HasSubstr(flag)));
    if (!HasTesterBuild()) GTEST_SKIP() << "no plinkory-tester in this build to compare with";
    const std::string tester = Help(TESTER);
    for (const std::string& flag : TESTER_FLAGS) EXPECT_THAT(tester, ::testing::HasSubstr(flag));
}

TEST_F(ReleaseBuildTest, PlinkoryRefusesATesterFlag) {
    // Were the flag taken, the data folder given would be the only one touched.
    const fs::path data = fs::temp_directory_path() / "plinkory-release-flag-test";
    const testsupport::CommandRun run = testsupport::CommandRun::Of(
        Quoted(RELEASE) + " --fresh-start --headless --frames 1 --data-dir " + Quoted(data) + " 2>&1");
    EXPECT_EQ(run.code, 2) << run.out;
    EXPECT_THAT(run.out, ::testing::HasSubstr("--fresh-start"));
    fs::remove_all(data);
}

}  // namespace
