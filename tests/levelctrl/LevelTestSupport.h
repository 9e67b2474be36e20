#pragma once
// What the level controller's tests share: a headless Host over the fixture level data in tests/data/levelctrl
// (fresh world, settings store and singletons), the static level state of a fresh run, the unlock tables, a
// seeded random source, and helpers to start a level and step it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/Controller/LevelReplay.h"
#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/Ads/AdvManager.h"
#include "Scripts/AppConfig.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "Scripts/BonusLevelManager.h"
#include "Scripts/ItemManager.h"
#include "Scripts/LevelUp/LevelUpMonitor.h"
#include "Scripts/UnlockManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Resources.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/Host.h"
#include "support/ResetGameStatics.h"

namespace levelctrl_test {

inline const std::string kLevelData = std::string(PLINKORY_TEST_DATA_DIR) + "/levelctrl";

inline engine::testing::HostOptions FixtureAssets() {
    engine::testing::HostOptions options;
    options.assetsDir = kLevelData;
    return options;
}

class LevelTest : public ::testing::Test {
protected:
    LevelTest() : host(FixtureAssets()) {
        engine::Log::SetConsole(false);
        testsupport::ResetGameStatics();
        GlobalData::LoadLevelData(false);
        UnlockManager::Instance()->Initialize();
        engine::Random::Seed(7);
    }
    ~LevelTest() override {
        testsupport::ResetGameStatics();
        engine::Resources::SetAssetsDir(PLINKORY_ASSETS_DIR);
        engine::Log::SetConsole(true);
    }

    /// Starts `level` (unlocked first, as a map button would let it be played).
    std::unique_ptr<GameplayController> Start(int level, GameplayControllerDef def = {}, GameplayHooks hooks = {}) {
        GlobalData::SetCurrentLevel(level);
        LevelPlayerPrefs::SetUnlock(level);
        auto c = std::make_unique<GameplayController>(std::move(def), std::move(hooks));
        started = c->Start();
        return c;
    }
    /// Steps until `until` holds; false after `maxFrames`.
    static bool RunUntil(GameplayController& c, const std::function<bool()>& until, int maxFrames = 20000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (until()) return true;
            c.StepFrame();
        }
        return until();
    }
    static bool RunUntilCanShoot(GameplayController& c) { return RunUntil(c, [&] { return c.CanShoot(); }); }
    static void Frames(GameplayController& c, int n) {
        for (int i = 0; i < n; ++i) c.StepFrame();
    }
    /// The world position of a board cell.
    static BoardVec2 Cell(const GameplayController& c, int x, int y) {
        return c.board().position + c.board().CellPosition(x, y);
    }
    /// One shot at a cell, run until the board is still.
    static void ShootAt(GameplayController& c, BoardVec2 target, int code = 0) {
        ASSERT_TRUE(RunUntilCanShoot(c));
        ASSERT_TRUE(c.Shoot(target, code));
        ASSERT_TRUE(RunUntil(c, [&] { return c.IsStill(); }));
    }

    engine::testing::Host host;
    bool started = false;
};

}  // namespace levelctrl_test
