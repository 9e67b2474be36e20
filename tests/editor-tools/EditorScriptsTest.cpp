// The developer's scripts run by name from their folder, with each argument as it is, and say when they fail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorToolsFixture.h"
#include "Scripts/TesterTool/TesterBuild.h"
#include "editor/EditorScripts.h"

namespace editor_test {
namespace {

// Each test hands EditorScripts::Run a folder and a script name and judges the outcome by the
// returned flag, the recorded log and the files a script left behind. Googletest builds the
// fixture anew for every test, so the constructor writes the scripts into a fresh scratch folder
// first. The scripts write next to themselves, through their own path, so the checks do not depend
// on the working directory they run in.
class EditorScriptsTest : public EditorTest {
protected:
    EditorScriptsTest() {
        TesterBuild::MarkHasTools();
        scripts = scratch.path() / "scripts";
        // Each argument on a line of its own, between brackets.
        WriteFile(scripts / "args.sh", "for a in \"$@\"; do echo \"[$a]\"; done > \"$(dirname \"$0\")/args.txt\"\n");
        WriteFile(scripts / "fail.sh", "exit 3\n");
        // It sits one level above the scripts folder, so "../outside.sh" names a file that exists;
        // the marker it touches would betray a run.
        WriteFile(scratch.path() / "outside.sh", "touch \"$(dirname \"$0\")/outside-ran\"\n");
    }
    std::filesystem::path scripts;
};

TEST_F(EditorScriptsTest, ArgumentsReachTheScriptWholeWithoutAShell) {
    // A shell would split the first argument at the semicolon, run the substitution in the second
    // and expand the star to file names.
    ASSERT_TRUE(EditorScripts::Run(scripts, "args.sh", {"two words; touch pwned", "$(touch pwned2)", "*"}));
    EXPECT_EQ(ReadFile(scripts / "args.txt"), "[two words; touch pwned]\n[$(touch pwned2)]\n[*]\n");
    EXPECT_FALSE(std::filesystem::exists(scripts / "pwned"));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(std::filesystem::exists("pwned2"));
}

TEST_F(EditorScriptsTest, OnlyAPlainNameOfAScriptInTheFolderRuns) {
    struct Case {
        const char* name;
        std::string script;
        const char* error;
    };
    // "sub/args.sh" does not exist, yet the name error is expected, so the name is judged before
    // the file is looked for.
    const std::vector<Case> cases = {
        {"slash", "../outside.sh", "by its file name alone"},
        {"subfolder", "sub/args.sh", "by its file name alone"},
        {"backslash", "..\\outside.sh", "by its file name alone"},
        {"absolute", (scratch.path() / "outside.sh").string(), "by its file name alone"},
        {"dot dot", "..", "by its file name alone"},
        {"empty", "", "by its file name alone"},
        {"missing", "nothing.sh", "missing script"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the count of exactly one error would add up over the cases.
        log.Clear();
        EXPECT_FALSE(EditorScripts::Run(scripts, c.script, {}));
        EXPECT_EQ(log.Count(engine::LogLevel::Error, c.error), 1);
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "Executing shell script"), 0);
    }
    EXPECT_FALSE(std::filesystem::exists(scratch.path() / "outside-ran"));
}

TEST_F(EditorScriptsTest, AFailingScriptOrAMissingFolderIsReported) {
    EXPECT_FALSE(EditorScripts::Run(scripts, "fail.sh", {}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "exit code 3"), 1);
    log.Clear();
    EXPECT_FALSE(EditorScripts::Run(scratch.path() / "none", "args.sh", {}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "does not exist"), 1);
    log.Clear();
    // An empty path has an error of its own, apart from a folder that is named but absent.
    EXPECT_FALSE(EditorScripts::Run({}, "args.sh", {}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no scripts folder"), 1);
}

}  // namespace
}  // namespace editor_test
