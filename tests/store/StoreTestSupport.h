#pragma once
// What the store tests share: a headless Host on a fresh data folder, the device clock frozen, the dialogs and the
// texts up, the sandbox shop started on it, the purchase flow's events recorded in order, every log line recorded,
// and a kill: the process dies now and the game starts again over what was on disk (the settings database and the
// store's ledger).
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/ItemManager.h"
#include "Scripts/Purchasing/IAPManager.h"
#include "Scripts/Purchasing/ZorvBillingExtensions.h"
#include "Scripts/Purchasing/ZorvBillingSettings.h"
#include "ZorvLib/Core/ZorvEngineClock.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Singletons/ZorvTween.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogPrefabs.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "engine/core/Clock.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Host.h"
#include "foundation/TestScopes.h"
#include "support/ArtifactDir.h"
#include "support/GameHost.h"
#include "support/ResetGameStatics.h"
#include "support/SandboxShop.h"

namespace store_test {

namespace fs = std::filesystem;
using Zorv::BillingManager;
using Outcome = platform::SandboxOutcome;

class StoreTest : public ::testing::Test {
protected:
    /// 2024-03-10 12:00:00 UTC.
    static constexpr int64_t START_UTC_MS = 1'710'072'000'000;

    StoreTest() { Launch(NewFolder(), true, START_UTC_MS); }
    ~StoreTest() override {
        Unlaunch();
        engine::Clock::Reset();
        std::error_code ignored;
        for (const fs::path& dir : folders_) fs::remove_all(dir, ignored);
    }

    engine::testing::Host& host() { return *host_; }
    testsupport::SandboxShop& shop() { return *shop_; }
    platform::SandboxStore& store() { return shop_->store(); }
    BillingManager& billing() { return *BillingManager::Instance(); }
    void Step(int frames = 1) { host_->Step(frames); }

    /// The SKU of a local product id.
    static std::string Sku(const std::string& id) { return ZorvBillingExtensions::Sku(id); }
    /// Gems counted and on their way.
    static int Gems() { return ItemManager::Gems + ItemManager::Instance()->PendingGems(); }
    /// Trace lines that start with `prefix`.
    int Traced(const std::string& prefix) const {
        int n = 0;
        for (const std::string& line : shop_->store().Trace()) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    /// Dialogs standing (not closing).
    static std::vector<ZorvDialogUI*> OpenDialogs() {
        std::vector<ZorvDialogUI*> out;
        for (ZorvDialogUI* d : engine::FindObjectsOfType<ZorvDialogUI>()) {
            if (!d->isClosing()) out.push_back(d);
        }
        return out;
    }

    /// Saves the current frame under the screens folder.
    bool Screenshot(const std::string& name) {
        return host_->SaveScreenshot((testsupport::ArtifactDir("screens") / name).string());
    }

    /// The process dies now; the game starts over the database and the ledger as they are on disk.
    void Kill(bool connect = true) {
        const fs::path next = NewFolder();
        fs::copy(folders_[folders_.size() - 2], next, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const int64_t now = engine::Clock::UtcNowMs();
        Unlaunch();
        Launch(next, connect, now);
    }

    /// The purchase flow's events, in order: "success SKU", "failed SKU", "awarded ID", "loaded".
    std::vector<std::string> events;
    foundation_test::LogRecorder log;

private:
    fs::path NewFolder() {
        std::string pattern = (fs::temp_directory_path() / "plinkory-store-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
        folders_.push_back(pattern);
        return pattern;
    }

    void Launch(const fs::path& dataDir, bool connect, int64_t nowMs) {
        host_ = testsupport::StartGameHost(dataDir, 540, 960, nowMs);
        Zorv::ZorvTween::Instance();
        ZorvDialogPrefabs::Register();
        engine::Resources::Instantiate(ZorvDialogPrefabs::DIALOG);
        BillingManager::OnPurchasedSuccess.Add(this, [this](const std::string& sku) { events.push_back("success " + sku); });
        BillingManager::OnPurchasedFailed.Add(this, [this](const std::string& sku) { events.push_back("failed " + sku); });
        BillingManager::ProductAwarded.Add(this, [this](const std::string& id) { events.push_back("awarded " + id); });
        BillingManager::BillingLoaded.Add(this, [this] { events.push_back("loaded"); });
        shop_ = std::make_unique<testsupport::SandboxShop>(*host_, connect);
    }

    void Unlaunch() {
        shop_.reset();
        host_.reset();
        testsupport::ResetGameStatics();
    }

    std::unique_ptr<engine::testing::Host> host_;
    std::unique_ptr<testsupport::SandboxShop> shop_;
    std::vector<fs::path> folders_;
};

}  // namespace store_test
