#pragma once
// The tester window's tests share this: a headless 540 x 960 Host over the real assets with a fresh data folder,
// the game's statics and the tester switches as a new run has them, the clock frozen at a known moment, the level
// data loaded and the scene list registered, and a tester window on an object of its own (as the debug-tools object
// carries it). Every log line is recorded.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Scenes/SceneList.h"
#include "Scripts/TesterTool/TestLevels.h"
#include "ZorvLib/Core/ZorvEngineClock.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Host.h"
#include "support/LogRecorder.h"
#include "support/ResetGameStatics.h"
#include "tester/TesterTool/TestLevelsStartup.h"
#include "tester/TesterTool/TestLevelsWindow.h"

namespace tester_window_test {

/// The tester switches that live for the process, back to their first-run values.
inline void ResetTesterStatics() {
    TestLevels::IS_DEVICE_TIME = false;
    TestLevels::UseOffset = false;
    TestLevels::OffsetToUse = Zorv::TimeSpan();
    TestLevelsWindow::OffsetDays = TestLevelsWindow::OffsetHours = "0";
    TestLevelsWindow::OffsetMinutes = TestLevelsWindow::OffsetSeconds = "0";
    TestLevelsWindow::TestUMP = false;
    TestLevelsStartup::options = {};
}

inline engine::testing::HostOptions RealAssets() {
    engine::testing::HostOptions options;
    options.assetsDir = PLINKORY_ASSETS_DIR;
    return options;
}

class TesterWindowTest : public ::testing::Test {
protected:
    /// 2024-03-10 12:00:00 UTC.
    static constexpr int64_t START_UTC_MS = 1'710'072'000'000;

    explicit TesterWindowTest(engine::testing::HostOptions options = RealAssets()) {
        testsupport::ResetGameStatics();
        ResetTesterStatics();
        host = std::make_unique<engine::testing::Host>(options);
        Zorv::ZorvEngineClock::Install();
        engine::Clock::FreezeAtMs(START_UTC_MS);
        GlobalData::LoadLevelData(false);
        SceneList::RegisterAll();
        window = engine::GameObject::Create("DebugTools")->AddComponent<TestLevelsWindow>();
        engine::Object::DontDestroyOnLoad(window->gameObject());
    }
    ~TesterWindowTest() override {
        host.reset();
        testsupport::ResetGameStatics();
        ResetTesterStatics();
    }

    testsupport::LogRecorder log;
    std::unique_ptr<engine::testing::Host> host;
    TestLevelsWindow* window = nullptr;
};

}  // namespace tester_window_test
