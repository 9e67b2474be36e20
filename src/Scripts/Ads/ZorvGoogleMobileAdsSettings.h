#pragma once
// The settings asset with an ad platform's identifiers per platform ("ZorvGoogleMobileAdSettings"); nothing in the
// game reads them, since no ad platform is attached, but a network layer would. A missing asset gives an empty one.
#include <string>
#include <vector>

#include "ZorvLib/Core/ZorvRecord.h"

struct GMATestDevice {
    std::string Name = "[New Test Device]";
    std::string ID = "put your device id here";
    bool IsOpen = false;

    friend bool operator==(const GMATestDevice&, const GMATestDevice&) = default;
};
ZORV_RECORD(GMATestDevice, Name, ID, IsOpen)

struct ZorvGoogleMobileAdsSettings {
    static constexpr const char* SettingPath = "ZorvGoogleMobileAds/Setting/Resources";
    static constexpr const char* SettingsAssetName = "ZorvGoogleMobileAdSettings";
    static constexpr const char* SettingsAssetExtension = ".asset";

    std::string IOS_AppId;
    std::string IOS_BannersUnitId;
    std::string IOS_InterstisialsUnitId;
    std::string IOS_RewardedVideoAdUnitId;
    std::string Android_AppId;
    std::string Android_BannersUnitId;
    std::string Android_InterstisialsUnitId;
    std::string Android_RewardedVideoAdUnitId;
    bool IsTestSettinsOpened = false;
    bool TagForChildDirectedTreatment = false;
    std::vector<GMATestDevice> testDevices;
    bool IsKeywordsOpened = false;
    std::vector<std::string> DefaultKeywords;

    /// The asset, loaded on first use.
    static ZorvGoogleMobileAdsSettings& Instance();
    static void Reload();

    void AddDevice(const GMATestDevice& device) { testDevices.push_back(device); }
    void RemoveDevice(const GMATestDevice& device);
    /// The values of the platform the game runs on (iOS on an iPhone, Android elsewhere).
    std::string GetAppID() const;
    std::string GetBannerID() const;
    std::string GetInterstitialID() const;
    std::string GetRewardedVideoID() const;
};
ZORV_RECORD(ZorvGoogleMobileAdsSettings, IOS_AppId, IOS_BannersUnitId, IOS_InterstisialsUnitId,
            IOS_RewardedVideoAdUnitId, Android_AppId, Android_BannersUnitId, Android_InterstisialsUnitId,
            Android_RewardedVideoAdUnitId, IsTestSettinsOpened, TagForChildDirectedTreatment, testDevices,
            IsKeywordsOpened, DefaultKeywords)
