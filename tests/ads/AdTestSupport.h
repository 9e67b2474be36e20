#pragma once
// What the ad tests share: the inventory tests' headless game (fresh data folder, frozen clock, simulated real
// time), a sandbox ad network installed as the platform's, the advertisement manager brought up as the launch does,
// and the player's spend, backend tier, highest level and play time set in one place.
#include <memory>
#include <string>

#include "DravikAPI/API/Manager/DravikAPIUserDeviceManager.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/Ads/AdvManager.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvSetting.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "inventory/InventoryTestSupport.h"
#include "platform/ads/SandboxAds.h"

namespace ads_test {

using platform::AdKind;
using platform::SandboxAds;

class AdTest : public inventory_test::InventoryTest {
protected:
    AdTest() {
        sandbox = std::make_shared<SandboxAds>();
        platform::Ads::SetCurrent(sandbox);
        Zorv::LocalAnalytics::Instance()->Initialize();
        Zorv::ZorvSetting::Instance()->Initialize();
        manager = Zorv::AdvManager::Instance();
        manager->Initialize();
    }
    ~AdTest() override {
        Zorv::ZorvLibSetting::Reload();
        Zorv::AdvManager::Reset();
    }

    /// Local spend (sum of price tiers) and the backend's tier.
    static void Spend(int64_t local, float backend) {
        Zorv::LocalAnalytics::Instance()->LocalData().TierValue = local;
        auto summary = std::make_shared<Zorv::Dravik::API::PurchaseSummary>();
        summary->TierValue = backend;
        Zorv::Dravik::API::DravikAPIUserDeviceManager::Instance()->lastFetchPurchases = summary;
    }
    static void ReachLevel(int level) {
        LevelPlayerPrefs::SetMaxUnlockedLevel(level);
        UnlockManager::Instance()->Initialize();
    }
    static void Played(double minutes) { Zorv::LocalAnalytics::Instance()->LocalData().TotalPlayTimeMin = minutes; }
    static void Underground(bool on) {
        Zorv::ZorvLibSetting::setAndroidPlatform(on ? Zorv::ZorvLibSetting::AndroidPlatform::AMAZON
                                                    : Zorv::ZorvLibSetting::AndroidPlatform::GOOGLE);
        Zorv::ZorvLibSetting::setAmazonUnderground(on);
    }
    /// Whether the sandbox was asked to show something of `kind`.
    bool Shown(AdKind kind) const {
        const std::string prefix = std::string("show ") + platform::AdKindName(kind);
        for (const std::string& call : sandbox->trace) {
            if (call.rfind(prefix, 0) == 0) return true;
        }
        return false;
    }

    std::shared_ptr<SandboxAds> sandbox;
    Zorv::AdvManager* manager = nullptr;
};

}  // namespace ads_test
