/*
 * Holds one lazily loaded settings object for the whole program and answers each identifier getter
 * from the iOS or the Android field, asking for the platform anew at every call.
 */
#include "Scripts/Ads/ZorvGoogleMobileAdsSettings.h"

#include <algorithm>
#include <memory>

#include "ZorvLib/Setting/SettingsAsset.h"
#include "platform/device/Device.h"

namespace {

std::unique_ptr<ZorvGoogleMobileAdsSettings>& Slot() {
    static std::unique_ptr<ZorvGoogleMobileAdsSettings> settings;
    return settings;
}

bool OnIos() { return platform::Device::Current().Platform() == platform::RuntimePlatform::IPhonePlayer; }

}  // namespace

ZorvGoogleMobileAdsSettings& ZorvGoogleMobileAdsSettings::Instance() {
    if (!Slot()) {
        Slot() = std::make_unique<ZorvGoogleMobileAdsSettings>(
            Zorv::SettingsAsset::Load<ZorvGoogleMobileAdsSettings>(SettingsAssetName));
    }
    return *Slot();
}

// Only drops the object: the next Instance() loads it again, so references taken before this call
// must not be used after it.
void ZorvGoogleMobileAdsSettings::Reload() { Slot().reset(); }

// Erases every entry equal in name, ID and open flag; one that differs in the flag alone stays.
void ZorvGoogleMobileAdsSettings::RemoveDevice(const GMATestDevice& device) { std::erase(testDevices, device); }

std::string ZorvGoogleMobileAdsSettings::GetAppID() const { return OnIos() ? IOS_AppId : Android_AppId; }
std::string ZorvGoogleMobileAdsSettings::GetBannerID() const {
    return OnIos() ? IOS_BannersUnitId : Android_BannersUnitId;
}
std::string ZorvGoogleMobileAdsSettings::GetInterstitialID() const {
    return OnIos() ? IOS_InterstisialsUnitId : Android_InterstisialsUnitId;
}
std::string ZorvGoogleMobileAdsSettings::GetRewardedVideoID() const {
    return OnIos() ? IOS_RewardedVideoAdUnitId : Android_RewardedVideoAdUnitId;
}
