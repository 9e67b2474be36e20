#pragma once
// What the VIP and map pop-up tests share: a headless 540 x 960 game over the real assets on a fresh data folder,
// the device clock frozen in UTC (moved only by the test), the inventory, the notification service and the
// sandbox store connected, the VIP manager up as the launch brings it up, real visits of the level map (its
// pop-up chain running, each popup it opens recorded by name), and three ways to start again: a kill (what is on
// disk stays), a clean relaunch, and a reinstall (only the store's ledger stays).
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scenes/SceneList.h"
#include "Scripts/BoostManager.h"
#include "Scripts/GiftManager.h"
#include "Scripts/ItemManager.h"
#include "Scripts/Notifications/LocalNotifications.h"
#include "Scripts/Map/ShowAdPopup.h"
#include "Scripts/UnlockManager.h"
#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvEngineClock.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Singletons/ZorvTween.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogPrefabs.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Host.h"
#include "foundation/TestScopes.h"
#include "support/LogRecorder.h"
#include "support/ResetGameStatics.h"
#include "support/SandboxShop.h"

namespace vip_test {

namespace fs = std::filesystem;
using Subscriptions::SubscriptionManager;

class VipTest : public ::testing::Test {
protected:
    /// 2024-03-10 12:00:00 UTC, a Sunday.
    static constexpr int64_t START_UTC_MS = 1'710'072'000'000;
    static constexpr int FPS = 60;
    static constexpr double DAY = 86400.0;

    VipTest() : zone_("UTC0") { Launch(NewFolder(), START_UTC_MS); }
    ~VipTest() override {
        Unlaunch();
        engine::Clock::Reset();
        std::error_code ignored;
        for (const fs::path& dir : folders_) fs::remove_all(dir, ignored);
    }

    engine::testing::Host& host() { return *host_; }
    void Step(int frames = 1) { host_->Step(frames); }
    void StepSeconds(double seconds) { host_->Step(static_cast<int>(seconds * FPS + 0.5)); }
    static void Advance(double seconds) {
        engine::Clock::Advance(std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000.0)));
    }
    static void Level(int highest) { LevelPlayerPrefs::SetMaxUnlockedLevel(highest); }
    static SubscriptionManager& Vip() { return *SubscriptionManager::Instance(); }
    platform::SandboxStore& store() { return shop_->store(); }
    Zorv::BillingManager& shopBilling() { return shop_->billing(); }
    static int Gems() { return ItemManager::Gems + ItemManager::Instance()->PendingGems(); }
    static std::string Sku() { return "plinkory.vip.weekly"; }

    /// The player buys the weekly pass and the store completes it.
    void BuyPass() {
        Vip().RequestPurchase("test");
        StepSeconds(1.0);
    }
    /// The store's end of the pass's latest term (ms since the epoch).
    int64_t StoreExpiryMs() const {
        auto term = shop_->store().CurrentTerm(Sku());
        return term ? term->expiryMs : 0;
    }
    /// The pass's end on the corrected local clock in ms since the epoch (UTC0 zone).
    static int64_t PassEndMs() {
        return static_cast<int64_t>(Vip().GetWeeklySubscriptionEndTime().SpecifyKind(Zorv::DateTimeKind::Utc)
                                        .ToUnixTimeMilliseconds());
    }

    /// Opens the level map and lets its pop-up chain run; answers the popups it opened, in order.
    std::vector<std::string> VisitMap(double seconds = 2.0) {
        std::vector<std::string> shown;
        ShowAdPopup::runsOnVisit = true;
        ShowAdPopup::PopupShown.Add(this, [&shown](const std::string& name) { shown.push_back(name); });
        EXPECT_TRUE(engine::SceneManager::LoadSceneNow(SceneList::MAP));
        StepSeconds(seconds);
        ShowAdPopup::PopupShown.Remove(this);
        return shown;
    }
    /// Leaves the map for the home screen; the player has dismissed every dialog the visit opened.
    void LeaveMap() {
        for (ZorvDialogUI* dialog : engine::FindObjectsOfType<ZorvDialogUI>()) {
            if (!dialog->isClosing()) dialog->Close();
        }
        StepSeconds(1.0);
        EXPECT_TRUE(engine::SceneManager::LoadSceneNow(SceneList::HOME));
        Step(3);
    }

    /// The process dies now; the game starts over what is on disk.
    void Kill() {
        const fs::path next = NewFolder();
        fs::copy(folders_[folders_.size() - 2], next, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        Restart(next);
    }
    /// The game quits cleanly (what it holds is saved) and starts again over the same folder.
    void Relaunch() { Restart(folders_.back()); }
    /// The game is removed and installed again: only the store remembers the purchases.
    void Reinstall() {
        const fs::path next = NewFolder();
        const fs::path ledger = folders_[folders_.size() - 2] / platform::SandboxStore::LEDGER_FILE;
        fs::copy_file(ledger, next / platform::SandboxStore::LEDGER_FILE);
        Restart(next);
    }

    testsupport::LogRecorder log;

private:
    fs::path NewFolder() {
        std::string pattern = (fs::temp_directory_path() / "plinkory-vip-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
        folders_.push_back(pattern);
        return pattern;
    }
    void Restart(const fs::path& next) {
        const int64_t now = engine::Clock::UtcNowMs();
        Unlaunch();
        Launch(next, now);
    }
    void Launch(const fs::path& dataDir, int64_t nowMs) {
        testsupport::ResetGameStatics();
        engine::testing::HostOptions options;
        options.width = 540;
        options.height = 960;
        options.dataDir = dataDir.string();
        options.assetsDir = PLINKORY_ASSETS_DIR;
        host_ = std::make_unique<engine::testing::Host>(options);
        Zorv::ZorvEngineClock::Install();
        engine::Clock::FreezeAtMs(nowMs);
        engine::Random::Seed(20240310);
        ZorvLog::SetLoggingLevel(ZorvLog::LoggingLevel::DEBUG);
        Zorv::ZorvUpdateManager::Instance()->Initialize();
        TextStrings::Instance()->Initialize("EN");
        Zorv::ZorvEventManager::Instance()->Initialize();
        Zorv::ZorvTween::Instance();
        ZorvDialogPrefabs::Register();
        GlobalData::LoadLevelData(false);
        SceneList::RegisterAll();
        Zorv::LocalAnalytics::Instance()->Initialize();
        Zorv::LocalNotifications::Instance()->Initialize();
        ItemManager::Instance();
        BoostManager::Instance()->Initialize();
        GiftManager::Instance();
        UnlockManager::Instance()->Initialize();
        shop_ = std::make_unique<testsupport::SandboxShop>(*host_);
        // The launch's last batch.
        SubscriptionManager::Instance();
    }
    void Unlaunch() {
        // The map's controllers save when they go; they must go while this run's store is still the open one.
        if (host_ && engine::SceneManager::ActiveSceneIndex() == SceneList::MAP) LeaveMap();
        shop_.reset();
        host_.reset();
        testsupport::ResetGameStatics();
    }

    foundation_test::ScopedTimeZone zone_;
    std::unique_ptr<engine::testing::Host> host_;
    std::unique_ptr<testsupport::SandboxShop> shop_;
    std::vector<fs::path> folders_;
};

}  // namespace vip_test
