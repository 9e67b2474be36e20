// Tester mode through the game's own scenes: the hidden corner of the home screen switches it on, one tool lives
// for the whole run, and the map and a level show their debug tools with the readouts at once. The picture of the
// readouts over level 1 goes to the build folder (tester-screens/), or to docs/screens with PLINKORY_SCREENS_DIR.
#include <regex>
#include <string>

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scenes/SceneList.h"
#include "Scripts/ItemManager.h"
#include "Scripts/TesterTool/EnableTesterBtn.h"
#include "Scripts/UnlockManager.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "support/ArtifactDir.h"
#include "support/FindNamed.h"
#include "testermode/TesterModeFixture.h"

namespace testermode_test {
namespace {

class TesterScenesTest : public ::testing::Test {
protected:
    TesterScenesTest() : host_(testsupport::StartGameHost({}, 540, 960, START_UTC_MS)) {
        engine::Random::Seed(20240310);
        GlobalData::LoadLevelData(true);
        SceneList::RegisterAll();
        Zorv::ConfigDownloader::Instance()->config.IsTester = true;
    }
    ~TesterScenesTest() override {
        host_.reset();
        testsupport::ResetGameStatics();
        engine::Clock::Reset();
    }

    void StepSeconds(double seconds) { host_->Step(static_cast<int>(seconds * 60.0 + 0.5)); }
    void Load(int scene) {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene));
        StepSeconds(1.0);
    }
    /// The debug-tools object of the scene now loaded (hidden ones included).
    static engine::GameObject* SceneTools() {
        engine::GameObject* canvas = engine::GameObject::Find(DebugTools::CANVAS_NAME);
        return canvas ? testsupport::FindNamed(canvas->transform(), DebugTools::OBJECT_NAME) : nullptr;
    }
    engine::testing::Host& host() { return *host_; }

private:
    std::unique_ptr<engine::testing::Host> host_;
};

TEST_F(TesterScenesTest, TheHomeCornerSwitchesTesterModeAndEveryLaterScreenShowsItsTools) {
    Load(SceneList::HOME);
    ASSERT_NE(engine::FindObjectOfType<EnableTesterBtn>(), nullptr);
    ASSERT_NE(SceneTools(), nullptr);
    EXPECT_FALSE(SceneTools()->activeSelf()) << "hidden until tester mode shows it";
    ASSERT_TRUE(ZorvTesterTool::HasInstance());
    engine::Ref<ZorvTesterTool> tool = ZorvTesterTool::Instance();

    engine::testing::InputDriver input(host());
    input.FingerDown(0, {30.0f, 30.0f});
    StepSeconds(3.1);
    input.FingerUp(0, {30.0f, 30.0f});
    host().Step();
    ASSERT_TRUE(tool->IsTester());
    EXPECT_TRUE(SceneTools()->activeSelf());

    Load(SceneList::MAP);
    ASSERT_TRUE(tool) << "one tool for the whole run";
    EXPECT_EQ(ZorvTesterTool::Instance(), tool.get());
    ASSERT_NE(SceneTools(), nullptr);
    EXPECT_TRUE(SceneTools()->activeSelf());
    EXPECT_TRUE(tool->IsDebugOnForTester());

    UnlockManager::Instance()->Initialize();
    GlobalData::SetCurrentLevel(1);
    LevelPlayerPrefs::SetUnlock(1);
    ItemManager::Instance();
    Load(SceneList::GAME);
    ASSERT_NE(SceneTools(), nullptr);
    ASSERT_TRUE(SceneTools()->activeSelf());
    auto text = [](const char* name) {
        engine::GameObject* go = testsupport::FindNamed(SceneTools()->transform(), name);
        return go ? go->GetComponent<engine::Text>()->text() : std::string("(none)");
    };
    EXPECT_TRUE(std::regex_match(text("FPSDisplay"), std::regex(R"(\d+\.\d\d FPS)"))) << text("FPSDisplay");
    EXPECT_TRUE(std::regex_match(text("RamDisplay"), std::regex(R"(\d+/\d+ mb)"))) << text("RamDisplay");
    EXPECT_EQ(text("ResolutionDisplay"), "540x960");

    StepSeconds(3.0);  // the level's header has come down and its first tip is up
    input.Tap({270.0f, 295.0f});  // the tip's OK, as a player closes it
    StepSeconds(2.0);
    const std::string path = (testsupport::ArtifactDir("tester-screens") / "tester-readouts.png").string();
    EXPECT_TRUE(host().SaveScreenshot(path)) << path;
}

}  // namespace
}  // namespace testermode_test
