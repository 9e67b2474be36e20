// The game's --help, run as a player would: it says where the saved game and the log are.
#include <gtest/gtest.h>

#include <string>

#include "support/CommandRun.h"

TEST(ProgramHelp, SaysWhereTheDataFolderAndTheLogLive) {
    const testsupport::CommandRun run =
        testsupport::CommandRun::Of(std::string(PLINKORY_BINARY_DIR) + "/plinkory --help 2>&1");
    EXPECT_EQ(run.code, 0);
    for (const char* fact : {"--data-dir", "PLINKORY_DATA_DIR", "~/.local/share/Zorv/Plinkory/", "settings.db",
                             "plinkory.log"}) {
        EXPECT_NE(run.out.find(fact), std::string::npos) << fact << " missing from:\n" << run.out;
    }
}
