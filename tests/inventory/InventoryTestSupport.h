#pragma once
// What the inventory tests share: a headless Host on a fresh data folder with the game's store key, the device
// clock frozen at a known instant in UTC (moved only by the test), the throttled ticks and the named timers up,
// every log line recorded, and two ways to start the game again over what the last run left: a relaunch after a
// clean quit, and a kill, which keeps only what had been flushed to disk.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <stdlib.h>

#include "Scripts/BoostManager.h"
#include "Scripts/ItemManager.h"
#include "ZorvLib/Core/ZorvEngineClock.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "engine/core/Clock.h"
#include "engine/testing/Host.h"
#include "foundation/TestScopes.h"
#include "support/GameHost.h"
#include "support/ResetGameStatics.h"

namespace inventory_test {

namespace fs = std::filesystem;

class InventoryTest : public ::testing::Test {
protected:
    /// 2024-03-10 12:00:00 UTC.
    static constexpr int64_t START_UTC_MS = 1'710'072'000'000;
    static constexpr int FPS = 60;

    InventoryTest() : zone_("UTC0") { Launch(NewFolder(), START_UTC_MS); }

    ~InventoryTest() override {
        host_.reset();
        testsupport::ResetGameStatics();
        engine::Clock::Reset();
        std::error_code ignored;
        for (const fs::path& dir : folders_) fs::remove_all(dir, ignored);
    }

    engine::testing::Host& host() { return *host_; }
    /// Frames for `seconds` of the fixed step (real and game time alike).
    void StepSeconds(double seconds) { host_->Step(static_cast<int>(std::lround(seconds * FPS))); }
    /// Moves the device clock (the network-corrected clock follows it) without running frames.
    static void Advance(double seconds) {
        engine::Clock::Advance(std::chrono::milliseconds(static_cast<int64_t>(std::llround(seconds * 1000.0))));
    }

    static Zorv::ZorvEventManager* Timers() { return Zorv::ZorvEventManager::Instance(); }
    /// Seconds until the refill timer is due (negative once overdue).
    static double LifeTimerLeft() {
        return (Timers()->eventDict.at(ItemManager::EVENT_LIFE_TIMER).nextHit - ZorvUnbiasedTime::Now()).TotalSeconds();
    }
    /// Puts the refill timer's due time `seconds` from now (negative: overdue).
    static void SetLifeTimerDue(double seconds) {
        Timers()->ResetEventTo(ItemManager::EVENT_LIFE_TIMER, ItemManager::LIFE_TIMER_SEC,
                               ZorvUnbiasedTime::Now().AddSeconds(seconds));
    }

    /// The game quits cleanly (every manager saves) and starts again over the same folder.
    void Relaunch() { Restart(false); }
    /// The process dies now: only what was flushed to disk is there at the next start.
    void Kill() { Restart(true); }

    foundation_test::LogRecorder log;

private:
    fs::path NewFolder() {
        std::string pattern = (fs::temp_directory_path() / "plinkory-inventory-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
        folders_.push_back(pattern);
        return pattern;
    }

    void Restart(bool killed) {
        const int64_t now = engine::Clock::UtcNowMs();
        fs::path next = folders_.back();
        if (killed) {
            // What a killed process leaves: the database and its write-ahead log as they are on disk right now.
            next = NewFolder();
            fs::copy(folders_[folders_.size() - 2], next, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
        // A clean quit saves into the folder it ran on; after a kill that folder is no longer looked at.
        host_.reset();
        Launch(next, now);
    }

    void Launch(const fs::path& dataDir, int64_t nowMs) {
        host_ = testsupport::StartGameHost(dataDir, 64, 48, nowMs);
        Zorv::ZorvEventManager::Instance()->Initialize();
    }

    foundation_test::ScopedTimeZone zone_;
    std::unique_ptr<engine::testing::Host> host_;
    std::vector<fs::path> folders_;
};

}  // namespace inventory_test
