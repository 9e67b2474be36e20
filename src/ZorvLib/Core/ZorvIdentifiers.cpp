/*
 * Works out an identity for the device, its system version, and a locale built from the region.
 * Initialize starts the consent and advertising-id requests, whose callbacks fill
 * origAdvertiserId_, and then sets the locale. GetIdentifier uses whatever has arrived by the time
 * of the call, so its answer can change while requests are pending; with no other source it
 * settles on a stored random id. The version getters parse the system's description text afresh on
 * each call.
 */
#include "ZorvLib/Core/ZorvIdentifiers.h"

#include <openssl/rand.h>
#include <unicode/locid.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include <cctype>
#include <charconv>
#include <random>
#include <set>

#include "Scripts/TesterTool/IOSNativeUtility.h"
#include "ZorvLib/Core/NumberText.h"
#include "ZorvLib/Core/ZorvStringLib.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "engine/core/Ascii.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/device/Device.h"

namespace Zorv {
namespace {

constexpr std::string_view API_MARK = "API-";
// The dollar sign joins the outer and the nested class in a Java binary name; a dot there would
// not be found.
constexpr std::string_view ANDROID_SECURE_CLASS = "android.provider.Settings$Secure";

// A version 4 GUID in its 36-character form. The bytes come from the system's generator, not the game's seeded
// one: two installs must never share an identity.
std::string NewGuid() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        ZorvLog::Error("ZorvIdentifiers: the system random source failed; using the fallback generator");
        std::random_device device;
        for (unsigned char& b : bytes) b = static_cast<unsigned char>(device());
    }
    // Fixes the version digit to 4 and the two top variant bits to 10: 0xFF in byte 6 becomes
    // 0x4F, and in byte 8 becomes 0xBF.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += DIGITS[bytes[i] >> 4];
        out += DIGITS[bytes[i] & 0x0f];
    }
    return out;
}

// A two-letter region that ICU knows, upper-cased; empty otherwise.
std::string KnownRegion(std::string_view code) {
    static const std::set<std::string, std::less<>> regions = [] {
        std::set<std::string, std::less<>> all;
        for (const char* const* region = uloc_getISOCountries(); *region != nullptr; ++region) all.insert(*region);
        return all;
    }();
    if (code.size() != 2) return {};
    const std::string upper = engine::Ascii::Upper(code);
    return regions.contains(upper) ? upper : std::string();
}

// The empty language leaves a locale with just a region, which getDisplayCountry then names in
// English: DE gives Germany.
std::string EnglishRegionName(const std::string& region) {
    icu::UnicodeString name;
    icu::Locale("", region.c_str()).getDisplayCountry(icu::Locale::getEnglish(), name);
    std::string out;
    name.toUTF8String(out);
    return out;
}

std::string_view DropPrefix(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix) ? text.substr(prefix.size()) : text;
}

// iPhone OS 9.3 and iOS 9.3 both leave 9.3; text with neither prefix passes unchanged.
std::string_view IosVersionText(std::string_view description) {
    return DropPrefix(DropPrefix(description, "iPhone OS "), "iOS ");
}

// Returns the field at `index`, counted from 0: for 14.4.2 split at dots, index 1 gives 4. Too few
// separators give an empty view, and the last field runs to the end because substr accepts npos.
// The result points into the caller's text and must not outlive it.
std::string_view Piece(std::string_view text, char separator, int index) {
    for (int i = 0; i < index; ++i) {
        size_t cut = text.find(separator);
        if (cut == std::string_view::npos) return {};
        text = text.substr(cut + 1);
    }
    return text.substr(0, text.find(separator));
}

int NonNegative(int value) { return value < 0 ? 0 : value; }

}  // namespace

ZorvIdentifiers::CountrySource& ZorvIdentifiers::Source() {
    static CountrySource source;
    return source;
}

// Belongs before Initialize, which subscribes to countryUpdated once; a source set later is read
// by the next SetLocale, but its event is not attached.
void ZorvIdentifiers::SetCountrySource(CountrySource source) { Source() = std::move(source); }

void ZorvIdentifiers::Initialize() {
    if (isInited_) return;
    // Set before the requests go out, so a second call does not ask the user again.
    isInited_ = true;

    platform::Device& device = platform::Device::Current();
    if (device.GetTrackingStatus() == platform::TrackingStatus::NotDetermined) {
        // The answer can come after this component is gone; the null check in the callback then
        // makes it do nothing.
        engine::Ref<ZorvIdentifiers> self = this;
        device.RequestTrackingConsent([self] {
            if (ZorvIdentifiers* me = self.get()) me->OnConsentAnswered();
        });
    } else {
        origAdvertiserId_ = device.GetTrackingStatus() == platform::TrackingStatus::Authorized
                                ? device.ConsentAdvertisingId()
                                : DUMMY_ADV_ID;
    }

    engine::Ref<ZorvIdentifiers> self = this;
    // Separate from the consent request: both write origAdvertiserId_, and the later answer wins.
    const bool asked = device.RequestAdvertisingIdentifier(
        [self](const std::string& advertisingId, bool trackingEnabled, const std::string& errorMsg) {
            if (ZorvIdentifiers* me = self.get()) {
                me->HandleAdvertisingIdentifierCallback(advertisingId, trackingEnabled, errorMsg);
            }
        });
    if (!asked) origAdvertiserId_ = DUMMY_ADV_ID;

    // Add replaces this owner's earlier handler, so the locale is attached once however often this runs.
    if (engine::Event<>* updated = Source().countryUpdated) updated->Add(this, [this] { SetLocale(); });
    SetLocale();
}

void ZorvIdentifiers::OnConsentAnswered() {
    platform::Device& device = platform::Device::Current();
    const bool allowed = device.GetTrackingStatus() == platform::TrackingStatus::Authorized;
    origAdvertiserId_ = allowed ? device.ConsentAdvertisingId() : DUMMY_ADV_ID;
}

// On an error IsTrackingEnabled keeps its earlier value and the dummy id takes over, which sends
// GetIdentifier on to its fallbacks.
void ZorvIdentifiers::HandleAdvertisingIdentifierCallback(const std::string& advertisingId, bool trackingEnabled,
                                                          const std::string& errorMsg) {
    if (errorMsg.empty()) {
        origAdvertiserId_ = advertisingId;
        IsTrackingEnabled = trackingEnabled;
    } else {
        ZorvLog::Warn("Cannot retrieve advertiser id: " + errorMsg);
        origAdvertiserId_ = DUMMY_ADV_ID;
    }
}

// In a TestFlight build every id counts as a dummy, so GetIdentifier passes over the advertising
// id there.
bool ZorvIdentifiers::IsDummyId(std::string_view id) const {
    return id.empty() || id == DUMMY_ADV_ID || IOSNativeUtility::IsRunningTestFlightBeta();
}

// A real advertising id comes back bare, while a fallback carries its prefix, such as Vendor: or
// Random:.
std::string ZorvIdentifiers::ZorvAdvertiserId() {
    return IsDummyId(origAdvertiserId_) ? GetIdentifier() : origAdvertiserId_;
}

// Tries the sources in a fixed order: advertising id, Android id or iOS vendor id, device id, then
// the stored random id. The prefix names the source and is part of the identity, so changing the
// order or a prefix changes the identity of existing installs.
std::string ZorvIdentifiers::GetIdentifier() {
    if (!IsDummyId(origAdvertiserId_)) return "Advert:" + origAdvertiserId_;
    const platform::RuntimePlatform running = platform::Device::Current().Platform();
    // androidId_ is empty until OnAndroidIdLoaded has read it; until then Android falls through to
    // the device id.
    if (running == platform::RuntimePlatform::Android && !androidId_.empty()) return "Androi:" + androidId_;
    if (running == platform::RuntimePlatform::IPhonePlayer) {
        const std::string vendor = IosVendorId();
        if (!vendor.empty()) return "Vendor:" + vendor;
    }
    const std::string device = DeviceId();
    if (!device.empty()) return "Device:" + device;

    std::string stored = engine::PlayerPrefs::GetString(PP_IDENTIFIER_KEY, "");
    if (!stored.empty()) return stored;
    if (engine::PlayerPrefs::HasKey(PP_IDENTIFIER_KEY)) {
        ZorvLog::Error("ZorvIdentifiers: the stored identity is empty or not a text; making a new one");
    }
    // Stored with its prefix, so the early return above hands back the same text at the next call.
    stored = "Random:" + NewGuid();
    engine::PlayerPrefs::SetString(PP_IDENTIFIER_KEY, stored);
    if (!engine::PlayerPrefs::Save()) {
        ZorvLog::Error("ZorvIdentifiers: the new identity could not be written yet; it stays for the next save");
    }
    return stored;
}

std::string ZorvIdentifiers::DeviceId() const { return platform::Device::Current().DeviceUniqueIdentifier(); }

std::string ZorvIdentifiers::Platform() const {
    if (ZorvLibSetting::IsAmazonRuntime()) {
        return ZorvLibSetting::IsAmazonUndergroundRuntime() ? "AmazonUnderground" : "Amazon";
    }
    return platform::Device::PlatformName(platform::Device::Current().Platform());
}

std::string ZorvIdentifiers::IosVendorId() const {
    platform::Device& device = platform::Device::Current();
    return device.Platform() == platform::RuntimePlatform::IPhonePlayer ? device.VendorIdentifier() : std::string();
}

int ZorvIdentifiers::GetOsVersion() const {
    switch (platform::Device::Current().Platform()) {
        case platform::RuntimePlatform::Android: return GetAndroidAPIVersion();
        case platform::RuntimePlatform::IPhonePlayer: return GetIosMajorVersion();
        default: return 0;
    }
}

int ZorvIdentifiers::GetAndroidAPIVersion() const {
    return ParseAndroidAPIVersion(platform::Device::Current().OperatingSystem());
}

int ZorvIdentifiers::GetIosMajorVersion() const {
    return ParseIosMajorVersion(platform::Device::Current().OperatingSystem());
}

int ZorvIdentifiers::ParseAndroidAPIVersion(std::string_view description) {
    const size_t at = description.find(API_MARK);
    // The mark must follow some text. From "Android OS 11 / API-30 (X)" the rest is "30 (X)", and
    // the piece before the space is 30.
    if (at == std::string_view::npos || at == 0) return 0;
    const std::string_view rest = description.substr(at + API_MARK.size());
    if (rest.empty()) return 0;
    return NonNegative(ZorvStringLib::GetNumber(Piece(rest, ' ', 0)));
}

int ZorvIdentifiers::ParseIosMajorVersion(std::string_view description) {
    const std::string_view version = IosVersionText(description);
    if (version.empty()) return 0;
    return NonNegative(ZorvStringLib::GetNumber(Piece(version, '.', 0)));
}

float ZorvIdentifiers::GetIosVersion() {
    const std::string description = platform::Device::Current().OperatingSystem();
    engine::Log::Info("sys info = " + description);
    const std::string_view version = IosVersionText(description);
    int major = 0;
    int minor = 0;
    if (!version.empty()) {
        major = NonNegative(ZorvStringLib::GetNumber(Piece(version, '.', 0)));
        minor = NonNegative(ZorvStringLib::GetNumber(Piece(version, '.', 1)));
    }
    // Read with the invariant number format: a device set to a comma-decimal language must not change the answer.
    const std::string text = std::to_string(major) + "." + std::to_string(minor);
    float parsed = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text must be used up: 14.4.2 was joined as 14.4, which parses fully. On failure
    // the last good value is returned and iosVersion_ stays as it was.
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Error("Cannot parse: " + text);
        return iosVersion_;
    }
    engine::Log::Info("--Ios version == " + NumberText::General(parsed, NumberCulture::Invariant()));
    iosVersion_ = parsed;
    return parsed;
}

void ZorvIdentifiers::SetLocale() {
    std::string country;
    // The location source wins over the device region. Each of the two has to pass KnownRegion,
    // which turns an unknown or malformed code into an empty text and so lets the next choice try.
    if (const auto& fromLocation = Source().countryCodeISO2) country = KnownRegion(fromLocation());
    if (country.empty()) country = KnownRegion(platform::Device::Current().RegionCode());
    if (country.empty()) country = DEFAULT_COUNTRY_CODE;

    ZorvLocale locale;
    locale.CountryCode = country;
    locale.CountryName = EnglishRegionName(country);
    locale.LanguageCode = DEFAULT_LANGUAGE_CODE;
    // Stored before the event is raised, so listeners that read the locale see the new one.
    userLocale_ = std::move(locale);
    OnLocaleUpdate.Invoke();
}

void ZorvIdentifiers::OnAndroidIdLoaded() {
    std::optional<std::string> id = platform::Device::Current().CallJavaStaticString(
        std::string(ANDROID_SECURE_CLASS), "getString",
        {platform::JavaArg::ContentResolver(), platform::JavaArg::Text("android_id")});
    if (!id) {
        ZorvLog::Warn("ZorvIdentifiers: the Android id cannot be read");
        return;
    }
    androidId_ = *id;
}

void ZorvIdentifiers::LoadAdvertisingId() {
    // Holds the dummy until the callback answers; this id is separate from origAdvertiserId_,
    // which GetIdentifier uses.
    googleAdvId_ = DUMMY_ADV_ID;
    engine::Ref<ZorvIdentifiers> self = this;
    platform::Device::Current().RequestAdvertisingIdentifier(
        [self](const std::string& advertisingId, bool, const std::string&) {
            if (ZorvIdentifiers* me = self.get()) me->googleAdvId_ = advertisingId;
        });
}

}  // namespace Zorv
