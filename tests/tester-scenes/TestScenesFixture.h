#pragma once
// The test scenes' fixture: a headless game over the real assets with the tester build's ImGui layer (fresh world,
// data folder and store, statics of a new run, the clock frozen, English texts, the level data), helpers that open
// a test scene as --test-scene does once the launch is over, and taps on the scenes' ImGui buttons.
#include <gtest/gtest.h>

#include <string>

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Scenes/SceneList.h"
#include "Scripts/TesterTool/TesterBuild.h"
#include "ZorvLib/Core/ZorvEngineClock.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Host.h"
#include "support/ArtifactDir.h"
#include "support/LogRecorder.h"
#include "support/ResetGameStatics.h"
#include "tester/ImGuiLayer.h"
#include "tester/TestScenes/TestScenes.h"

namespace scenes_test {

inline engine::testing::HostOptions RealAssets() {
    engine::testing::HostOptions options;
    options.assetsDir = PLINKORY_ASSETS_DIR;
    return options;
}

class TestScenesTest : public ::testing::Test {
protected:
    /// 2024-03-10 12:00:00 UTC.
    static constexpr int64_t START_UTC_MS = 1'710'072'000'000;

    static void SetUpTestSuite() {
        tester::ImGuiLayer::InstallForEveryApp();
        TesterBuild::MarkHasTools();
    }

    TestScenesTest() : host(RealAssets()) {
        testsupport::ResetGameStatics();
        Zorv::ZorvEngineClock::Install();
        engine::Clock::FreezeAtMs(START_UTC_MS);
        engine::Random::Seed(20240310);
        Zorv::ZorvUpdateManager::Instance()->Initialize();
        TextStrings::Instance()->Initialize("EN");
        GlobalData::LoadLevelData(false);
        SceneList::RegisterAll();
    }
    ~TestScenesTest() override {
        testsupport::ResetGameStatics();
        ZorvLog::loggingLevel = ZorvLog::LEVEL_INFO;
    }

    /// Opens the scene as the tester build does after the launch, and runs its first frames.
    void Open(const std::string& name) {
        ASSERT_TRUE(tester::TestScenes::Choose(name));
        if (tester::TestScenes::OnMap(name)) {
            ASSERT_TRUE(engine::SceneManager::LoadSceneNow(SceneList::MAP));
            host.Step();
            ASSERT_NE(tester::TestScenes::Place(name), nullptr);
        } else {
            ASSERT_TRUE(engine::SceneManager::LoadSceneNow(tester::TestScenes::SCENE_INDEX));
        }
        host.Step(5);
    }
    /// A tap at a pixel of the window, with the pointer brought there first (ImGui judges the press where it lands).
    void Tap(float x, float y) {
        host.MouseMove(static_cast<int>(x), static_cast<int>(y));
        host.Step();
        host.Click(static_cast<int>(x), static_cast<int>(y));
        host.Step(2);
    }
    std::string Screenshot(const std::string& name) {
        const std::string path = (testsupport::ArtifactDir("tester-scenes") / (name + ".png")).string();
        EXPECT_TRUE(host.SaveScreenshot(path)) << path;
        return path;
    }

    testsupport::LogRecorder log;
    engine::testing::Host host;
};

}  // namespace scenes_test
