#include "DravikAPI/API/Model/RegisterDeviceRequest.h"

#include <array>

#include "DravikAPI/API/Core/DravikAPI.h"
#include "Marrowby/ConfigDownloader.h"
#include "Dravik/Managers/Dravik.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "ZorvSocial/Core/ZorvGameServiceManager.h"
#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalytics.h"
#include "ZorvLib/Core/ZorvAppVersion.h"
#include "ZorvLib/Core/ZorvIdentifiers.h"
#include "ZorvLib/Core/ZorvIpReader.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "platform/device/Device.h"
#include "platform/device/SystemFacts.h"
#include "platform/screen/Display.h"

namespace Zorv::Dravik::API {
namespace {

using Member = RegisterDeviceRequest::Text RegisterDeviceRequest::*;
using R = RegisterDeviceRequest;

// Tier and the three campaign members the backend fills are never compared.
constexpr std::array<Member, 36> COMPARED = {
    &R::AdvId, &R::GameId, &R::OrigAdvId, &R::AppVersion, &R::DeviceId, &R::Platform, &R::SysDetails, &R::SysLang,
    &R::Resolution, &R::Language, &R::Country, &R::CountryName, &R::RegionName, &R::FirebasePushToken,
    &R::AndroidId, &R::GoogId, &R::GoogName, &R::GoogEmail, &R::GoogAccounts, &R::GCId, &R::GCName, &R::GCAlias,
    &R::IosDeviceId, &R::FbId, &R::FbName, &R::FbEmail, &R::FbAgeRange, &R::AFCampSource, &R::AFCampName,
    &R::AFFromAppName, &R::DravikUserId, &R::GAClientId, &R::GAUserId, &R::GACampSource, &R::GACampName,
    &R::GAFromAppName};

// The identifying pair, Tier, the backend's campaign and the analytics members always travel.
constexpr std::array<Member, 29> BLANKED = {
    &R::AppVersion, &R::DeviceId, &R::OrigAdvId, &R::Platform, &R::SysDetails, &R::SysLang, &R::Resolution,
    &R::Language, &R::Country, &R::CountryName, &R::RegionName, &R::FirebasePushToken, &R::AndroidId, &R::GoogId,
    &R::GoogEmail, &R::GoogName, &R::GoogAccounts, &R::GCId, &R::GCName, &R::GCAlias, &R::IosDeviceId, &R::FbId,
    &R::FbName, &R::FbEmail, &R::FbAgeRange, &R::AFCampSource, &R::AFCampName, &R::AFFromAppName,
    &R::DravikUserId};

RegisterDeviceRequest::Text NonEmpty(const std::string& text) {
    return text.empty() ? RegisterDeviceRequest::Text() : RegisterDeviceRequest::Text(text);
}

}  // namespace

std::string RegisterDeviceRequest::SystemDetails() {
    const platform::SystemFacts facts = platform::SystemFacts::Current();
    return "Model=" + facts.deviceModel + ", Name=" + facts.deviceName + ",Type=" + facts.deviceType +
           ", OS=" + platform::Device::Current().OperatingSystem() +
           ", Processor=" + std::to_string(facts.processorCount) + ", Ram=" + std::to_string(facts.systemMemoryMB) +
           "MB";
}

std::string RegisterDeviceRequest::ScreenResolution() {
    const auto size = platform::Display::Current().Size();
    return std::to_string(size.width) + " x " + std::to_string(size.height) + " @ " +
           std::to_string(platform::SystemFacts::Current().refreshRateHz) + "Hz";
}

void RegisterDeviceRequest::Initialize() {
    ZorvIdentifiers* ids = ZorvIdentifiers::Instance();
    const platform::Device& device = platform::Device::Current();
    if (ids != nullptr) {
        AdvId = ids->ZorvAdvertiserId();
        OrigAdvId = ids->OrigAdvertiserId();
    }
    if (DravikAPI::HasInstance()) GameId = DravikAPI::Instance()->DravikGameId;
    AppVersion = ZorvAppVersion::Name();
    if (ids != nullptr) {
        DeviceId = NonEmpty(ids->DeviceId());
        Platform = NonEmpty(ids->Platform());
    }
    SysDetails = SystemDetails();
    SysLang = device.SystemLanguageName();
    Resolution = ScreenResolution();
    if (ids != nullptr && !ids->UserLocale().LanguageCode.empty()) {
        const ZorvLocale& locale = ids->UserLocale();
        Language = locale.LanguageCode + ":" + locale.LangageName;
        Country = locale.CountryCode + ":" + locale.CountryName;
    }
    const ConfigDownloader::Config& config = ConfigDownloader::Instance()->config;
    const bool ipGeo = config.setting && config.setting->ENABLE_IPGEO;
    if (ipGeo && ZorvIpReader::HasInstance()) {
        const ZorvIpReader* geo = ZorvIpReader::Instance();
        if (const std::string code = geo->CountryCodeISO2(); !code.empty()) Country = code;
        CountryName = NonEmpty(geo->CountryName());
        RegionName = NonEmpty(geo->RegionName());
    }
    const platform::RuntimePlatform running = device.Platform();
    if (running == platform::RuntimePlatform::Android && ids != nullptr) AndroidId = NonEmpty(ids->AndroidId());
    if (ZorvGameServiceManager::HasInstance()) {
        const ZorvGameServiceManager* games = ZorvGameServiceManager::Instance();
        if (games->IsConnected() && !games->PlayerId().empty()) {
            if (running == platform::RuntimePlatform::Android) {
                GoogId = games->PlayerId();
            } else if (running == platform::RuntimePlatform::IPhonePlayer) {
                GCId = games->PlayerId();
            }
        }
    }
    if (running == platform::RuntimePlatform::IPhonePlayer && ids != nullptr) IosDeviceId = NonEmpty(ids->IosVendorId());
    if (FacebookManager::HasInstance()) {
        const FacebookManager* facebook = FacebookManager::Instance();
        // The social layer gives its id only; name, e-mail and age range wait for its profile.
        if (facebook->IsLoggedIn()) FbId = NonEmpty(facebook->UserId());
    }
    if (Dravik::HasInstance()) DravikUserId = NonEmpty(Dravik::Instance()->UserId());
    if (ZorvGoogleAnalytics::HasInstance()) {
        ZorvGoogleAnalytics* analytics = ZorvGoogleAnalytics::Instance();
        GAUserId = NonEmpty(analytics->UserId);
        GAClientId = NonEmpty(analytics->client().ClientId());
        const MeasurementProtocolClient::Campaign& campaign = analytics->client().InstallCampaign();
        GACampSource = NonEmpty(campaign.source);
        GACampName = NonEmpty(campaign.name);
        GAFromAppName = NonEmpty(campaign.content);
    }
}

bool RegisterDeviceRequest::HasNewDataToUpload(const RegisterDeviceRequest* old) const {
    if (old == nullptr) return true;
    for (Member member : COMPARED) {
        const Text& mine = this->*member;
        if (mine && !mine->empty() && mine != old->*member) return true;
    }
    return false;
}

void RegisterDeviceRequest::RemoveDuplicates(const RegisterDeviceRequest* exist) {
    if (exist == nullptr) return;
    for (Member member : BLANKED) {
        if (this->*member == exist->*member) (this->*member).reset();
    }
}

std::string RegisterDeviceRequest::ToJson(Formatting format) const {
    return ZorvJsonConvert::SerializeObjectIgnoreNull(*this, format, "");
}

}  // namespace Zorv::Dravik::API
