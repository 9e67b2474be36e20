#pragma once
// Who the device is: the advertising id (after the tracking-consent step), the Android secure-settings id, the
// device and vendor ids, one identity text with a kind prefix that always exists, the platform name the backend
// receives, the OS major version and the player's locale. Device facts come from platform::Device.
//
// The identity ("Advert:", "Androi:", "Vendor:", "Device:" or "Random:" followed by the id) is worked out afresh at
// every call; only the random one is stored, under PP_IDENTIFIER_KEY in the plain store, and it is written to disk
// the moment it is made, so a crash can never give the player a second identity.
#include <functional>
#include <string>
#include <string_view>

#include "ZorvLib/Core/ZorvLocale.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"

namespace Zorv {

class ZorvIdentifiers : public ZorvSingleton<ZorvIdentifiers> {
public:
    /// The advertising id of a device that gives none.
    static constexpr const char* DUMMY_ADV_ID = "00000000-0000-0000-0000-000000000000";
    /// Plain-store key of the random identity.
    static constexpr const char* PP_IDENTIFIER_KEY = "ZorvIdentifiers.MyIdentifier";
    /// The locale's country when neither the location reader nor the device knows one, and its language.
    static constexpr const char* DEFAULT_COUNTRY_CODE = "US";
    static constexpr const char* DEFAULT_LANGUAGE_CODE = "EN";

    /// The tracking flag of the platform's last advertising-id answer; true until then.
    bool IsTrackingEnabled = true;

    /// Raised after every locale change.
    static inline engine::Event<> OnLocaleUpdate;

    /// Where the locale's country comes from: the location reader's two-letter code (empty when it has none) and
    /// the event it raises after a country update. Unset parts are skipped.
    struct CountrySource {
        std::function<std::string()> countryCodeISO2;
        engine::Event<>* countryUpdated = nullptr;
    };
    static void SetCountrySource(CountrySource source);

    /// Once per run: the consent step, the advertising-id request, the locale hook-up and the first locale.
    void Initialize();
    bool isInited() const { return isInited_; }

    /// The advertising id as last obtained: empty until the first answer, the dummy id when none can be had.
    const std::string& OrigAdvertiserId() const { return origAdvertiserId_; }
    /// An advertising id has been obtained (the dummy id counts).
    bool HasAdvId() const { return !origAdvertiserId_.empty(); }
    /// The advertising id is a real one.
    bool HasValidAdvId() const { return !IsDummyId(origAdvertiserId_); }
    /// The advertising id when it is a real one, else GetIdentifier().
    std::string ZorvAdvertiserId();
    /// The identity with its kind prefix (the first rule that applies): "Advert:" + advertising id, on Android
    /// "Androi:" + Android id, on iOS "Vendor:" + vendor id, "Device:" + device id, else the stored "Random:" + GUID
    /// (made, stored and saved to disk on first need).
    std::string GetIdentifier();

    /// The device's unique identifier.
    std::string DeviceId() const;
    /// The running platform's engine name ("Android", "IPhonePlayer", "LinuxPlayer"); an Android build for the
    /// Amazon store says "Amazon", or "AmazonUnderground" for an Underground build.
    std::string Platform() const;
    /// The iOS vendor id; empty elsewhere.
    std::string IosVendorId() const;
    /// The player's locale; empty until the first SetLocale.
    const ZorvLocale& UserLocale() const { return userLocale_; }
    /// The Android secure-settings id; empty until OnAndroidIdLoaded read it.
    const std::string& AndroidId() const { return androidId_; }
    /// The second advertising-id slot that LoadAdvertisingId fills.
    const std::string& GoogleAdvId() const { return googleAdvId_; }

    /// Android: the API level; iOS: the major version; elsewhere 0.
    int GetOsVersion() const;
    int GetAndroidAPIVersion() const;
    int GetIosMajorVersion() const;
    /// Major and minor iOS version as one number (17.2); logs the description it read.
    float GetIosVersion();

    /// The API level in an OS description: the digits of the first blank-separated piece after "API-"; 0 when
    /// there is none, "API-" stands first, or the piece is empty.
    static int ParseAndroidAPIVersion(std::string_view description);
    /// The digits before the first "." after a leading "iPhone OS " and "iOS "; 0 when empty.
    static int ParseIosMajorVersion(std::string_view description);

    /// Null or empty, the all-zero id, or any id while the build runs as a platform beta test.
    bool IsDummyId(std::string_view id) const;
    /// The platform's advertising-id answer: the id and tracking flag on success, the dummy id after an error.
    void HandleAdvertisingIdentifierCallback(const std::string& advertisingId, bool trackingEnabled,
                                             const std::string& errorMsg);
    /// Builds the locale (country from the location reader, else the device's region, else "US"; its English
    /// name; language "EN") and raises OnLocaleUpdate.
    void SetLocale();
    /// Reads the Android id through the Java bridge (nothing calls it yet).
    void OnAndroidIdLoaded();
    /// Fills GoogleAdvId: the dummy id, then the platform's answer (nothing calls it yet).
    void LoadAdvertisingId();

private:
    void OnConsentAnswered();
    static CountrySource& Source();

    std::string origAdvertiserId_;
    ZorvLocale userLocale_;
    std::string androidId_;
    std::string googleAdvId_;
    float iosVersion_ = 0.0f;
    bool isInited_ = false;
};

}  // namespace Zorv
