// The tester window on screen: drawn through the ImGui layer over the game while its object is active, opened by a
// tap on the "^" button at the right edge.
#include <string>

#include "TesterWindowFixture.h"
#include "engine/testing/InputDriver.h"
#include "support/ArtifactDir.h"
#include "tester/ImGuiLayer.h"
#include "tester/TesterTool/DebugConsoleManager.h"
#include "tester/TesterTool/TesterFonts.h"
#include "tester/TesterTool/TesterWindowLayout.h"

namespace tester_window_test {
namespace {

// Runs the tester window in a headless game with the ImGui layer and the tester fonts installed
// once for the suite, before any test runs. Frames are stepped through the host, and each test
// compares the layer's running counts before and after a tap, a hide or an expansion.
class WindowDrawTest : public TesterWindowTest {
protected:
    static void SetUpTestSuite() {
        tester::ImGuiLayer::InstallForEveryApp();
        TesterFonts::InstallForEveryApp();
    }
};

TEST_F(WindowDrawTest, ATapOnTheOpenerOpensTheWindowOverTheGame) {
    host->Step(3);
    ASSERT_TRUE(tester::ImGuiLayer::Ready());
    const int drawn = tester::ImGuiLayer::FramesDrawn();
    EXPECT_GT(drawn, 0);

    // On the 540 wide screen the opener spans x 473 to 540, flush with the right edge, so the tap
    // lands at 506, 490.
    const TesterRect opener = TesterWindowLayout(540, 960).Opener();
    EXPECT_EQ(opener, (TesterRect{473, 458, 67, 64}));
    host->Click(opener.x + opener.w / 2, opener.y + opener.h / 2);
    host->Step(3);
    EXPECT_TRUE(window->showDebugControls);
    host->Step(2);
    EXPECT_GT(tester::ImGuiLayer::FramesDrawn(), drawn);
    EXPECT_TRUE(host->SaveScreenshot((testsupport::ArtifactDir("screens") / "tester-window-headless.png").string()));
}

TEST_F(WindowDrawTest, AHiddenWindowDrawsNothing) {
    host->Step(2);
    ASSERT_GT(tester::ImGuiLayer::Count(), 0);
    window->gameObject()->SetActive(false);
    host->Step(2);
    // Hiding takes the window's registration away, so the baseline is read only once the count is
    // 0.
    EXPECT_EQ(tester::ImGuiLayer::Count(), 0);
    const int drawn = tester::ImGuiLayer::FramesDrawn();
    host->Step(3);
    EXPECT_EQ(tester::ImGuiLayer::FramesDrawn(), drawn);

    window->gameObject()->SetActive(true);
    host->Step(2);
    EXPECT_GT(tester::ImGuiLayer::FramesDrawn(), drawn);
}

TEST_F(WindowDrawTest, TheWindowAndTheConsoleDrawWithEverySectionOpen) {
    window->Open();
    DebugConsoleManager::Open();
    // Sections stay expanded as the loop goes on, so the last pass draws them together.
    for (const auto& section : window->Sections()) {
        window->Expand(section.id);
        host->Step(2);
    }
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace tester_window_test
