/*
 * Decides whether a point in the game may ask for an interstitial, and passes permitted requests
 * to AdvManager. ShowAd runs CanShowAd first, which reads the remote setting afresh and applies
 * its tests in turn, the first failure ending the check. The level and play-time thresholds come
 * from the two lookup methods. Apart from a request counter, the class keeps no state.
 */
#include "Scripts/Ads/AdvLocationManager.h"

#include "Scripts/Ads/AdvManager.h"
#include "Marrowby/ConfigDownloader.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "engine/core/Time.h"

namespace {

// The one read of the configuration in force, so that a change in how it is held touches one line.
const Zorv::ConfigDownloader::Setting* CurrentSetting() {
    const auto& setting = Zorv::ConfigDownloader::Instance()->config.setting;
    return setting ? &*setting : nullptr;
}

}  // namespace

int AdvLocationManager::MaxLevel() { return UnlockManager::Instance()->MaxLevelUnlocked(); }

int AdvLocationManager::GetUnlockLevel(AdLocation loc) {
    const Zorv::ConfigDownloader::Setting* setting = CurrentSetting();
    if (setting == nullptr) return 0;
    switch (loc) {
    case AdLocation::QUEST_COMPLETE: return setting->AdLevelQuest;
    case AdLocation::SPIN_WHEEL: return setting->AdLevelSpinWheel;
    case AdLocation::LOCAL_GIFT: return setting->AdLevelLocalGift;
    case AdLocation::MAP_FORCE: return setting->AdLevelMap;
    case AdLocation::MENU_SCREEN: return setting->AdLevelMenu;
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    ZorvLog::Error("GetUnlockLevel: " + Zorv::ZorvEnum::ToText(loc));
    return 0;
}

float AdvLocationManager::GetUnlockTotalMinutes(AdLocation loc) {
    switch (loc) {
    case AdLocation::QUEST_COMPLETE:
    case AdLocation::SPIN_WHEEL:
    case AdLocation::LOCAL_GIFT:
    case AdLocation::MAP_FORCE: return UNLOCK_MINUTES;
    case AdLocation::MENU_SCREEN: return MENU_UNLOCK_MINUTES;
    }
    ZorvLog::Error("GetUnlockTotalMinutes: " + Zorv::ZorvEnum::ToText(loc));
    return 0.0f;
}

bool AdvLocationManager::CanShowAd(AdLocation location) {
    const Zorv::ConfigDownloader::Setting* setting = CurrentSetting();
    if (setting == nullptr) {
        ZorvLog::Error("Setting is null: " + Zorv::ZorvJsonConvert::SerializeObject(Zorv::ConfigDownloader::Instance()->config, Zorv::Formatting::Indented, ""));
        return false;
    }
    // The division drops the remainder before the cast: a MinGap of 64 gives 12 seconds, and 4
    // gives no gap at all.
    const float gap = static_cast<float>(setting->MinGap / GAP_DIVISOR);
    if (Zorv::AdvManager::Instance()->GetLastAdShownDeltaSec() < gap) return false;
    // On this platform only the gap and this one level count; start-up delay, premium factor,
    // location and play time are skipped.
    if (Zorv::ZorvLibSetting::IsAmazonUnderground()) return MaxLevel() >= setting->AdLevelUnderground;
    // Even the smallest premium factor, 0.1, stops location ads, which is stricter than
    // AdvManager::CanShowAds.
    if (engine::Time::realtimeSinceStartup() < FIRST_AD_DELAY || Zorv::AdvManager::GetPremimumFactor() > 0.0f) {
        return false;
    }
    if (MaxLevel() < GetUnlockLevel(location)) return false;
    // Missing analytics counts as zero minutes and so refuses every location. With 45 minutes
    // played, SPIN_WHEEL passes and MENU_SCREEN does not.
    const double played = Zorv::LocalAnalytics::HasData() ? Zorv::LocalAnalytics::Instance()->GetTotalTimePlayed() : 0.0;
    return played >= GetUnlockTotalMinutes(location);
}

bool AdvLocationManager::ShowAd(AdLocation location, float delay) {
    ++requests;
    if (!CanShowAd(location)) {
        ZorvLog::Dbg("AdvLocationManager: no interstitial at " + Zorv::ZorvEnum::ToText(location));
        return false;
    }
    Zorv::AdvManager::Instance()->ShowInterstitial(Zorv::AdPlacement(Zorv::ZorvEnum::ToText(location), ""), delay);
    // True means the request was scheduled; AdvManager decides after the delay whether an ad
    // appears.
    return true;
}
