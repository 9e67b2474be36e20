// The shell runner of tester builds: an argument vector handed to the script as it is, scripts only from the
// script folder, and a failing script reported as an error instead of "Finished".
#include <gtest/gtest.h>

#include <fstream>

#include "DeviceTestSupport.h"
#include "ZorvLib/Core/RunTerminal.h"
#include "engine/testing/Host.h"

namespace {

using device_test::LogRecorder;
using device_test::ScopedLibSetting;
using device_test::TempFolder;
using Zorv::RunTerminal;
using Zorv::ZorvLibSetting;

// Runs small shell scripts through RunTerminal and judges them by the return value and the
// recorded log. The constructor points the runner at a temporary folder, turns the tester build on
// and writes the scripts. Both settings are static and would leak into later tests, so the
// destructor resets the folder and ScopedLibSetting reloads the rest.
class RunTerminalTest : public ::testing::Test {
protected:
    RunTerminalTest() {
        scripts = root.path() / "scripts";
        std::filesystem::create_directories(scripts);
        RunTerminal::SetScriptFolder(scripts);
        ZorvLibSetting::setTesterBuild(true);
        // Brackets and one line per argument make a split or joined argument visible. The files
        // get neither an execute bit nor a #! line, so the runner has to hand them to a shell.
        Script("echo_args.sh", "for a in \"$@\"; do echo \"[$a]\"; done\n");
        Script("silent.sh", "true\n");
        Script("fail.sh", "echo before failing\nexit 3\n");
        // This one lies a level above the script folder, as a target for the refusal test.
        std::ofstream(root.path() / "outside.sh") << "echo outside\n";
    }
    ~RunTerminalTest() override { RunTerminal::SetScriptFolder({}); }

    void Script(const char* name, const std::string& body) { std::ofstream(scripts / name) << body; }
    std::vector<std::string> Info() const { return log.Texts(engine::LogLevel::Info); }

    ScopedLibSetting setting;
    engine::testing::Host host;
    TempFolder root;
    std::filesystem::path scripts;
    LogRecorder log;
};

TEST_F(RunTerminalTest, HandsEveryArgumentToTheScriptUntouched) {
    // Spaces, a command substitution, a separator and a wildcard would each be acted on if the
    // arguments were pasted into one command line.
    const std::vector<std::string> call = {"echo_args.sh", "two words", "$(touch pwned)", "; touch pwned2", "*"};
    ASSERT_TRUE(RunTerminal::Instance()->RunShell(call));
    const auto info = Info();
    ASSERT_EQ(info.size(), 4u);
    EXPECT_EQ(info[0], "Executing shell script: echo_args.sh two words $(touch pwned) ; touch pwned2 *");
    // Four arguments give four lines, and the star stays a star instead of becoming a list of
    // files.
    EXPECT_EQ(info[1], "[two words]\n[$(touch pwned)]\n[; touch pwned2]\n[*]\n");
    EXPECT_EQ(info[2], "");
    EXPECT_EQ(info[3], "Finished shell script: echo_args.sh two words $(touch pwned) ; touch pwned2 *");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(std::filesystem::exists("pwned2"));
}

TEST_F(RunTerminalTest, AScriptThatPrintsNothingStillLogsFourEntries) {
    // A full path is accepted too, as long as it lies inside the script folder.
    ASSERT_TRUE(RunTerminal::Instance()->RunShell({(scripts / "silent.sh").string()}));
    const auto info = Info();
    ASSERT_EQ(info.size(), 4u);
    EXPECT_EQ(info[1], "");
    EXPECT_EQ(info[2], "");
    EXPECT_EQ(info[3].rfind("Finished shell script: ", 0), 0u);
}

TEST_F(RunTerminalTest, ANonZeroExitIsAnErrorNotFinished) {
    EXPECT_FALSE(RunTerminal::Instance()->RunShell({"fail.sh"}));
    // Output printed before the failure is still logged.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "before failing"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Finished shell script"), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Shell script failed with exit code 3: fail.sh"), 1);
}

TEST_F(RunTerminalTest, RefusesScriptsOutsideTheFolder) {
    // The link lies inside the folder but its target does not, so the check has to follow links
    // rather than compare the path as written.
    std::filesystem::create_symlink(root.path() / "outside.sh", scripts / "link.sh");
    std::filesystem::create_directories(scripts / "sub");
    // Besides paths that lead outside, this covers a directory, a missing file, an empty name and
    // a call with no elements at all.
    const std::vector<std::string> refused[] = {
        {"../outside.sh"},
        {(root.path() / "outside.sh").string()},
        {"link.sh"},
        {"sub"},
        {"missing.sh"},
        {""},
        {},
    };
    for (const auto& call : refused) {
        // Clearing before each call makes the single error below belong to that call alone.
        log.Clear();
        EXPECT_FALSE(RunTerminal::Instance()->RunShell(call)) << (call.empty() ? "(empty)" : call[0]);
        EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
        // The refusal comes before the start entry is logged.
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "Executing shell script"), 0);
    }
}

TEST_F(RunTerminalTest, RunsNothingOutsideTesterBuilds) {
    ZorvLibSetting::setTesterBuild(false);
    // The script is one that runs in the first test, so only the setting can cause the refusal.
    EXPECT_FALSE(RunTerminal::Instance()->RunShell({"echo_args.sh", "x"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "only in tester builds"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Executing shell script"), 0);
}

TEST_F(RunTerminalTest, TheDefaultFolderIsBesideTheAssets) {
    // An empty path drops the constructor's folder and brings back the default.
    RunTerminal::SetScriptFolder({});
    EXPECT_EQ(RunTerminal::ScriptFolder().filename(), "scripts");
    // weakly_canonical resolves links and dot segments and accepts a path that does not exist, so
    // the locations are compared, not their spelling.
    EXPECT_EQ(std::filesystem::weakly_canonical(RunTerminal::ScriptFolder()),
              std::filesystem::weakly_canonical(std::filesystem::path(PLINKORY_SOURCE_DIR) / "scripts"));
}

}  // namespace
