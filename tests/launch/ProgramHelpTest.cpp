// The game's --help and its own flags, run as a player would: it says where the saved game and the log are, and a
// desktop run can be asked for the parental gate.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/CommandRun.h"

namespace {

namespace fs = std::filesystem;

std::string Plinkory() { return std::string(PLINKORY_BINARY_DIR) + "/plinkory"; }

}  // namespace

TEST(ProgramHelp, SaysWhereTheDataFolderAndTheLogLive) {
    // The 2>&1 folds the error stream into the output, so the text is found whichever stream
    // carries it.
    const testsupport::CommandRun run = testsupport::CommandRun::Of(Plinkory() + " --help 2>&1");
    EXPECT_EQ(run.code, 0);
    for (const char* fact : {"--data-dir", "PLINKORY_DATA_DIR", "~/.local/share/Zorv/Plinkory/", "settings.db",
                             "plinkory.log", "--parental-gate", "--rate sandbox"}) {
        EXPECT_NE(run.out.find(fact), std::string::npos) << fact << " missing from:\n" << run.out;
    }
}

TEST(ProgramHelp, TheParentalGateFlagIsTakenAndTurnsTheGateOnForTheRun) {
    // mkdtemp overwrites the six X's in this string, so dir may be taken from it only after the
    // call.
    std::string pattern = (fs::temp_directory_path() / "plinkory-gate-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    const std::string gateLine = "Parental gate: every purchase asks its question first";
    // Opens the log afresh at each call, so a check sees what the latest run left there. A log
    // that cannot be opened reads as empty text.
    auto logOf = [&dir] {
        std::ifstream in(dir / "plinkory.log");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const std::string common = " --headless --frames 120 --log info --data-dir " + dir.string() + " 2>&1";

    // The run without the flag goes first: both runs share one data folder, and a gate line left
    // there by the other run could end up in this check.
    const testsupport::CommandRun plain = testsupport::CommandRun::Of(Plinkory() + common);
    EXPECT_EQ(plain.code, 0) << plain.out;
    EXPECT_EQ(logOf().find(gateLine), std::string::npos) << "no gate without the flag";

    const testsupport::CommandRun gated = testsupport::CommandRun::Of(Plinkory() + " --parental-gate" + common);
    EXPECT_EQ(gated.code, 0) << gated.out;
    EXPECT_NE(logOf().find(gateLine), std::string::npos);
    std::error_code ignored;
    // The error_code form reports a failed removal through its argument instead of throwing, so a
    // folder that cannot be removed does not fail the test.
    fs::remove_all(dir, ignored);
}

TEST(ProgramHelp, EveryPlatformFlagTakesItsSandboxAndRefusesAnUnknownForm) {
    for (const char* flag : {"--store", "--ads", "--notify", "--browser", "--share", "--apps", "--social",
                             "--gameservice", "--signin", "--referrer", "--rate"}) {
        // With --help added, an accepted flag ends with exit code 0. The second run leaves it out
        // and must end with 2 and name the rejected form.
        const testsupport::CommandRun sandbox =
            testsupport::CommandRun::Of(Plinkory() + " " + flag + " sandbox --help 2>&1");
        EXPECT_EQ(sandbox.code, 0) << flag << ": " << sandbox.out;
        const testsupport::CommandRun unknown = testsupport::CommandRun::Of(Plinkory() + " " + flag + " nonsense 2>&1");
        EXPECT_EQ(unknown.code, 2) << flag;
        EXPECT_NE(unknown.out.find("unknown form 'nonsense'"), std::string::npos) << flag << ": " << unknown.out;
    }
}
