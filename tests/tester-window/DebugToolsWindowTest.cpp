// The tester build puts the window into every scene's debug-tools object: there, it shows and draws only while
// tester mode is on, and the console it opens is one for the whole run.
#include "Marrowby/ConfigDownloader.h"
#include "Scripts/TesterTool/DebugTools.h"
#include "Scripts/TesterTool/ZorvTesterTool.h"
#include "TesterWindowFixture.h"
#include "engine/scene/SceneManager.h"
#include "tester/ImGuiLayer.h"
#include "tester/TesterTool/DebugConsoleManager.h"
#include "tester/TesterTool/TesterWindowTools.h"

namespace tester_window_test {
namespace {

class DebugToolsWindowTest : public TesterWindowTest {
protected:
    DebugToolsWindowTest() {
        // Only the window of the scenes counts here.
        window->gameObject()->SetActive(false);
        RegisterTesterWindowTools();
        Zorv::ConfigDownloader::Instance()->config.IsTester = true;
    }
    ~DebugToolsWindowTest() override {
        DebugTools::AddContent("TestLevels", nullptr);
        DebugTools::AddContent("DebugConsole", nullptr);
    }

    static TestLevelsWindow* SceneWindow() {
        for (TestLevelsWindow* w : engine::FindObjectsOfType<TestLevelsWindow>(true)) {
            if (w->gameObject()->transform()->parent() != nullptr) return w;
        }
        return nullptr;
    }
};

TEST_F(DebugToolsWindowTest, TheMapsDebugToolsHoldTheWindowWhichDrawsOnlyInTesterMode) {
    engine::SceneManager::LoadSceneNow(SceneList::MAP);
    host->Step(3);
    TestLevelsWindow* scene = SceneWindow();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->isActiveAndEnabled());
    EXPECT_EQ(tester::ImGuiLayer::Count(), 0) << "hidden debug tools draw nothing";
    ASSERT_NE(DebugConsoleManager::Find(), nullptr);
    EXPECT_FALSE(DebugConsoleManager::Find()->IsVisible());

    ASSERT_TRUE(ZorvTesterTool::HasInstance());
    ZorvTesterTool::Instance()->TogglePlayerAsTester();
    host->Step();
    ASSERT_TRUE(ZorvTesterTool::Instance()->IsDebugOnForTester());
    EXPECT_TRUE(scene->isActiveAndEnabled());
    EXPECT_EQ(tester::ImGuiLayer::Count(), 1);

    ASSERT_TRUE(scene->Press("Open console"));
    engine::SceneManager::LoadSceneNow(SceneList::HOME);
    host->Step(3);
    EXPECT_EQ(engine::FindObjectsOfType<DebugConsoleManager>().size(), 1u);
    EXPECT_TRUE(DebugConsoleManager::Find()->IsVisible()) << "the console stays open in the next scene";
}

}  // namespace
}  // namespace tester_window_test
