#pragma once
// What the level-data tests share: a headless Host (fresh world, data folder and settings store, singletons of a
// new run) over the real assets, a recorder of every log line, the device clock frozen at a known instant, and the
// static level state of a fresh run. UseTestAssets() points resource names at tests/data/leveldata instead.
#include "support/LogRecorder.h"
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Utilities/MyUtilities.h"
#include "Scripts/AppConfig.h"
#include "Scripts/BonusLevelManager.h"
#include "Scripts/Theme/TextLookup.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvEngineClock.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Resources.h"
#include "engine/testing/Host.h"
#include "support/ResetGameStatics.h"

namespace leveldata_test {

using LogLines = testsupport::LogRecorder;

inline engine::testing::HostOptions RealAssets() {
    engine::testing::HostOptions options;
    options.assetsDir = PLINKORY_ASSETS_DIR;
    return options;
}

class LevelDataTest : public ::testing::Test {
protected:
    /// 2024-03-10 12:00:00 UTC.
    static constexpr int64_t START_UTC_MS = 1'710'072'000'000;

    LevelDataTest() : host(RealAssets()) {
        testsupport::ResetGameStatics();
        Zorv::ZorvEngineClock::Install();
        engine::Clock::FreezeAtMs(START_UTC_MS);
        engine::Random::Seed(20240310);
        ZorvLog::SetLoggingLevel(ZorvLog::LoggingLevel::DEBUG);
    }
    ~LevelDataTest() override {
        testsupport::ResetGameStatics();
        ZorvLog::loggingLevel = ZorvLog::LEVEL_INFO;
        engine::Resources::SetAssetsDir(PLINKORY_ASSETS_DIR);
    }

    /// Resource names resolve under tests/data/leveldata from now on (the settings key stays the real one).
    static void UseTestAssets() { engine::Resources::SetAssetsDir(std::string(PLINKORY_TEST_DATA_DIR) + "/leveldata"); }
    static void Advance(std::chrono::milliseconds delta) { engine::Clock::Advance(delta); }

    /// Stores configuration rows: {level, birds, balls, star one (or reused level), star two, star three}.
    static void Rows(std::initializer_list<std::array<int, 6>> rows) {
        for (const auto& r : rows) {
            GlobalData::LevelConfigDataMap[r[0]] = GlobalData::LevelConfigData{r[0], r[1], r[2], r[3], r[4], r[5]};
        }
    }

    LogLines log;
    engine::testing::Host host;
};

}  // namespace leveldata_test
