// The replay tool, run as a program on two small board files.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/CommandRun.h"

namespace {

using ToolRun = testsupport::CommandRun;

ToolRun Replay(const std::string& arguments, bool withErrors = false) {
    return ToolRun::Of(std::string(PLINKORY_BINARY_DIR) + "/plinkory-replay " + arguments +
                       (withErrors ? " 2>&1" : " 2>/dev/null"));
}

const std::string kData = std::string(PLINKORY_TEST_DATA_DIR) + "/board/";

TEST(ReplayTool, PopsThenDropsTheBirdAndWins) {
    // Flag false, the board half a cell right. Shot 1, a forced 1 at (1, -1), joins the five 1s of the ceiling and
    // (0, -1): seven pop. Shot 2, a forced 2 at (8, -1), pops the five 2s with itself; the bird (10, -1) and the
    // 3 under it hung from them and fall: the bird is freed, the board is empty and the level is won.
    const ToolRun run = Replay("--board " + kData + "two_groups.txt --shot -1.4875,3.15:1 --shot 1.4875,3.15:2 --shot 0,2");
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out,
              "{\"shot\": 1, \"landed\": [1, -1], \"popped\": 7, \"dropped\": 0, \"birds\": 0, \"bubbles\": 7}\n"
              "{\"shot\": 2, \"landed\": [8, -1], \"popped\": 6, \"dropped\": 2, \"birds\": 1, \"bubbles\": 0}\n"
              "{\"result\": \"win\", \"bubbles\": 0, \"birds\": 1}\n");
}

TEST(ReplayTool, FindsTheBoardUnderTheAssetsFolder) {
    const ToolRun run = Replay("--assets " + kData + " --board two_groups --shot -1.4875,3.15:1 --shots 3");
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out,
              "{\"shot\": 1, \"landed\": [1, -1], \"popped\": 7, \"dropped\": 0, \"birds\": 0, \"bubbles\": 7}\n"
              "{\"result\": \"open\", \"bubbles\": 7, \"birds\": 0}\n");
}

TEST(ReplayTool, KindsBoardIsLostWhenTheShotsRunOut) {
    // A version line and tabs; flag true (the first line's rightmost filled cell is in column 18). The bomb comes
    // up under the thunder (5, -2) into (5, -3): the thunder's row and the bomb pop. The board deals shot 2 (with
    // seed 7 a 4), which lands at (1, -1) under two 4s. With two shots the level is lost with 13 bubbles left;
    // with four, a magic third shot takes the 4 of its upper neighbours and pops with them.
    const std::string shots = " --seed 7 --shot 0.2125,3.15:20 --shot -1.275,2.725 --shot 0.5,2.0:19";
    const std::string first =
        "{\"shot\": 1, \"landed\": [5, -3], \"popped\": 4, \"dropped\": 0, \"birds\": 0, \"bubbles\": 15}\n"
        "{\"shot\": 2, \"landed\": [1, -1], \"popped\": 3, \"dropped\": 0, \"birds\": 0, \"bubbles\": 13}\n";
    const ToolRun lost = Replay("--board " + kData + "kinds.txt" + shots + " --shots 2");
    EXPECT_EQ(lost.code, 0);
    EXPECT_EQ(lost.out, first + "{\"result\": \"lose\", \"bubbles\": 13, \"birds\": 0}\n");
    const ToolRun open = Replay("--board " + kData + "kinds.txt" + shots + " --shots 4");
    EXPECT_EQ(open.out, first +
                            "{\"shot\": 3, \"landed\": [6, -1], \"popped\": 3, \"dropped\": 0, \"birds\": 0, "
                            "\"bubbles\": 11}\n"
                            "{\"result\": \"open\", \"bubbles\": 11, \"birds\": 0}\n");
}

TEST(ReplayTool, BadArgumentsAndUnreadableBoardsExitWithTwo) {
    const std::string board = "--board " + kData + "two_groups.txt ";
    for (const std::string& arguments :
         {std::string(""), std::string("--shot 0,1"), board, board + "--shot 1", board + "--shot 1,x",
          board + "--shot 0,1:99", board + "--shot 0,1:13", board + "--shot 0,1 --shots -1",
          board + "--shot 0,1 --seed", board + "--shot 0,1 --frobnicate 3",
          "--board " + kData + "missing.txt --shot 0,1", "--board " + kData + " --shot 0,1"}) {
        const ToolRun run = Replay(arguments, true);
        EXPECT_EQ(run.code, 2) << arguments;
        ASSERT_FALSE(run.out.empty()) << arguments;
        EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << arguments << ": " << run.out;
        EXPECT_EQ(run.out.rfind("plinkory-replay: ", 0), 0u) << run.out;
    }
}

}  // namespace

TEST(ReplayTool, TheReadmeExampleRunsAsWritten) {
    // A reader copies the example from the README into a shell at the top of the source tree.
    const std::string readme = [] {
        std::ifstream in(std::string(PLINKORY_SOURCE_DIR) + "/README.md");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    const std::string prefix = "./build/plinkory-replay ";
    const size_t at = readme.find(prefix);
    ASSERT_NE(at, std::string::npos) << "the README shows no replay example";
    const std::string arguments = readme.substr(at + prefix.size(), readme.find('\n', at) - at - prefix.size());
    const ToolRun run = ToolRun::Of("cd " + std::string(PLINKORY_SOURCE_DIR) + " && " + PLINKORY_BINARY_DIR +
                                    "/plinkory-replay " + arguments + " 2>&1");
    EXPECT_EQ(run.code, 0) << arguments << "\n" << run.out;
    EXPECT_NE(run.out.find("{\"shot\": 1,"), std::string::npos) << run.out;
}
