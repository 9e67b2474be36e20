// Device identifiers: the advertising id and its consent step, the identity chain on every platform, the platform
// name, the OS version and the locale.
#include <gtest/gtest.h>

#include <regex>

#include "IdentifiersFixture.h"
#include "ZorvLib/Core/NumberCulture.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

using device_test::IdentifiersFixture;
using platform::RuntimePlatform;
using platform::TrackingStatus;
using Zorv::ZorvIdentifiers;
using Zorv::ZorvLibSetting;

constexpr const char* AD_ID = "38400000-8cf0-11bd-b23e-10b96e40000d";
// The prefix followed by a lowercase version 4 UUID: the third group starts with 4 and the fourth
// with 8, 9, a or b. It is used with regex_match, so the whole identity must fit.
const std::regex RANDOM_IDENTITY("Random:[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");

// None means the request was accepted but not answered yet; Refused means the device turned the
// request down at once.
enum class AdAnswer { None, Id, Error, AllZero, Refused };

// One row sets up everything the device could offer and names the identity that should win.
struct ChainCase {
    const char* name;
    RuntimePlatform platform;
    AdAnswer ad;
    const char* androidId;
    const char* vendorId;
    const char* deviceId;
    bool betaBuild;
    const char* expected;  // null: the stored random identity
};

class ZorvIdentifiersTest : public IdentifiersFixture {
protected:
    void Answer(AdAnswer ad) {
        switch (ad) {
            case AdAnswer::Id: device->AnswerAdvertisingId(AD_ID, true, ""); break;
            case AdAnswer::Error: device->AnswerAdvertisingId("", false, "Service unavailable"); break;
            case AdAnswer::AllZero: device->AnswerAdvertisingId(ZorvIdentifiers::DUMMY_ADV_ID, false, ""); break;
            // None and Refused send nothing. The refusal is arranged earlier, through the device's
            // acceptsAdvertisingIdRequests flag.
            default: break;
        }
    }
};

TEST_F(ZorvIdentifiersTest, IdentityTakesTheFirstIdThePlatformGives) {
    // The order is advertising id, Android id on Android, vendor id on iOS, device id, then the
    // stored random one. Rows carry lower-ranked ids as well, so the winner must be chosen by
    // rank: the first has "a1" and "dev" but expects the advertising id. All prefixes have six
    // letters, hence "Androi".
    const ChainCase cases[] = {
        {"advertising id first", RuntimePlatform::Android, AdAnswer::Id, "a1", "", "dev", false,
         "Advert:38400000-8cf0-11bd-b23e-10b96e40000d"},
        {"all-zero id is no id", RuntimePlatform::Android, AdAnswer::AllZero, "a1", "", "dev", false, "Androi:a1"},
        {"error answer", RuntimePlatform::Android, AdAnswer::Error, "", "", "dev", false, "Device:dev"},
        {"refused at once", RuntimePlatform::Android, AdAnswer::Refused, "", "", "dev", false, "Device:dev"},
        {"before the answer", RuntimePlatform::Android, AdAnswer::None, "", "", "dev", false, "Device:dev"},
        {"vendor on iOS", RuntimePlatform::IPhonePlayer, AdAnswer::None, "", "V-1", "dev", false, "Vendor:V-1"},
        {"beta build ignores the advertising id", RuntimePlatform::IPhonePlayer, AdAnswer::Id, "", "V-1", "dev",
         true, "Vendor:V-1"},
        {"Android id only on Android", RuntimePlatform::IPhonePlayer, AdAnswer::None, "a1", "", "dev", false,
         "Device:dev"},
        {"vendor only on iOS", RuntimePlatform::Android, AdAnswer::None, "", "V-1", "dev", false, "Device:dev"},
        {"desktop", RuntimePlatform::LinuxPlayer, AdAnswer::Refused, "a1", "V-1", "dev", false, "Device:dev"},
        {"nothing at all", RuntimePlatform::Android, AdAnswer::Error, "", "", "", false, nullptr},
    };
    std::string randomIdentity;
    for (const ChainCase& c : cases) {
        device->platform = c.platform;
        // Must be set before Initialize, which sends the request.
        device->acceptsAdvertisingIdRequests = c.ad != AdAnswer::Refused;
        device->vendorIdentifier = c.vendorId;
        device->deviceUniqueIdentifier = c.deviceId;
        device->javaAnswers["android.provider.Settings$Secure.getString"] = c.androidId;
        // The flag is static and outlives a row, so each row sets it, false included.
        IOSNativeUtility::SetIsRunningTestFlightBeta(c.betaBuild);

        ZorvIdentifiers* ids = Fresh();
        ids->Initialize();
        // Comes after Initialize because only a request already made can be answered.
        Answer(c.ad);
        // Skipped for an empty id, whose loading would log a warning. iOS and desktop rows that
        // carry an Android id do load it, and the expected identity still leaves it out.
        if (*c.androidId != '\0') ids->OnAndroidIdLoaded();

        const std::string identity = ids->GetIdentifier();
        if (c.expected != nullptr) {
            EXPECT_EQ(identity, c.expected) << c.name;
        } else {
            EXPECT_TRUE(std::regex_match(identity, RANDOM_IDENTITY)) << c.name << ": " << identity;
            randomIdentity = identity;
        }
        // Asking again must give the same text; for the random row this means that no second id is
        // generated.
        EXPECT_EQ(ids->GetIdentifier(), identity) << c.name << " (asked again)";
    }
    // Only the last row yields a random identity, so the stored text is that row's, prefix
    // included.
    EXPECT_EQ(engine::PlayerPrefs::GetString(ZorvIdentifiers::PP_IDENTIFIER_KEY), randomIdentity);
}

TEST_F(ZorvIdentifiersTest, TheRandomIdentityIsMadeOnceAndKept) {
    // With no device id and no Initialize, the chain has nothing to offer and falls through to the
    // random identity.
    device->deviceUniqueIdentifier = "";
    ZorvIdentifiers* ids = Fresh();
    const std::string first = ids->GetIdentifier();
    ASSERT_TRUE(std::regex_match(first, RANDOM_IDENTITY)) << first;
    // A new manager holds nothing in memory, so an equal result must come from PlayerPrefs.
    EXPECT_EQ(Fresh()->GetIdentifier(), first);

    // Later ids win over the stored one, which stays stored for when they are gone again.
    device->deviceUniqueIdentifier = "dev";
    EXPECT_EQ(Fresh()->GetIdentifier(), "Device:dev");
    device->deviceUniqueIdentifier = "";
    EXPECT_EQ(Fresh()->GetIdentifier(), first);
}

TEST_F(ZorvIdentifiersTest, AnUnreadableStoredIdentityIsReplacedAndLogged) {
    device->deviceUniqueIdentifier = "";
    // An integer under a key that is read as a string makes the stored identity unreadable.
    engine::PlayerPrefs::SetInt(ZorvIdentifiers::PP_IDENTIFIER_KEY, 7);
    const std::string identity = Fresh()->GetIdentifier();
    EXPECT_TRUE(std::regex_match(identity, RANDOM_IDENTITY)) << identity;
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "stored identity"), 1);
    // The replacement was written back: the next manager returns it and does not generate another.
    EXPECT_EQ(Fresh()->GetIdentifier(), identity);
}

TEST_F(ZorvIdentifiersTest, AdvertisingIdStatesAroundThePlatformsAnswer) {
    device->deviceUniqueIdentifier = "dev";
    ZorvIdentifiers* ids = Fresh();
    ids->Initialize();
    EXPECT_FALSE(ids->HasAdvId());
    // Until the platform answers, the advertiser id falls back to the identity chain, prefix
    // included.
    EXPECT_EQ(ids->ZorvAdvertiserId(), "Device:dev");
    EXPECT_TRUE(ids->IsTrackingEnabled);

    device->AnswerAdvertisingId("", false, "Service unavailable");
    // An error still counts as an answer. The dummy id is stored, so HasAdvId turns true while
    // HasValidAdvId stays false.
    EXPECT_TRUE(ids->HasAdvId());
    EXPECT_FALSE(ids->HasValidAdvId());
    EXPECT_EQ(ids->OrigAdvertiserId(), ZorvIdentifiers::DUMMY_ADV_ID);
    EXPECT_TRUE(ids->IsTrackingEnabled) << "an error leaves the tracking flag";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Cannot retrieve advertiser id: Service unavailable"), 1);

    // A later answer stands over the earlier one.
    ids->HandleAdvertisingIdentifierCallback(AD_ID, false, "");
    // Validity depends on the id alone: this answer has tracking off and still counts as valid.
    EXPECT_TRUE(ids->HasValidAdvId());
    EXPECT_FALSE(ids->IsTrackingEnabled);
    // A real advertising id is returned bare, without the "Advert:" prefix that GetIdentifier puts
    // before it.
    EXPECT_EQ(ids->ZorvAdvertiserId(), AD_ID);
}

TEST_F(ZorvIdentifiersTest, InitializeRunsOncePerRun) {
    engine::Event<> countryUpdated;
    int localeUpdates = 0;
    // Only the address of this variable matters; it is the key under which the listener is added
    // and later removed.
    int owner = 0;
    ZorvIdentifiers::OnLocaleUpdate.Add(&owner, [&] { ++localeUpdates; });
    // Set before Initialize, which subscribes to the event in the source. There is no reader
    // function here, only the event.
    ZorvIdentifiers::SetCountrySource({nullptr, &countryUpdated});

    ZorvIdentifiers* ids = Fresh();
    ids->Initialize();
    ids->Initialize();
    EXPECT_TRUE(ids->isInited());
    EXPECT_EQ(device->advertisingIdRequests, 1);
    EXPECT_EQ(device->trackingConsentRequests, 1);
    // Two subscriptions would run the locale update twice per event, so the second Initialize must
    // not add one.
    EXPECT_EQ(countryUpdated.Count(), 1);
    EXPECT_EQ(localeUpdates, 1);
    // A country update sets the locale again, which raises OnLocaleUpdate a second time.
    countryUpdated.Invoke();
    EXPECT_EQ(localeUpdates, 2);
    // The event is static and the listener captures a local by reference, so it has to go before
    // the test returns.
    ZorvIdentifiers::OnLocaleUpdate.Remove(&owner);
}

struct ConsentCase {
    const char* name;
    TrackingStatus atStart;
    std::optional<TrackingStatus> answer;  // the player's answer to the prompt, when one is shown
    const char* expected;
};

TEST_F(ZorvIdentifiersTest, TheConsentStepSetsTheAdvertisingId) {
    // The prompt is shown only for NotDetermined; a status already decided settles the id without
    // it. Denied and restricted give the dummy id, while an unanswered prompt leaves the id empty,
    // so "refused" and "not known yet" stay distinct.
    const ConsentCase cases[] = {
        {"allowed before", TrackingStatus::Authorized, std::nullopt, "IDFA-1"},
        {"denied before", TrackingStatus::Denied, std::nullopt, ZorvIdentifiers::DUMMY_ADV_ID},
        {"restricted", TrackingStatus::Restricted, std::nullopt, ZorvIdentifiers::DUMMY_ADV_ID},
        {"prompt allowed", TrackingStatus::NotDetermined, TrackingStatus::Authorized, "IDFA-1"},
        {"prompt denied", TrackingStatus::NotDetermined, TrackingStatus::Denied, ZorvIdentifiers::DUMMY_ADV_ID},
        {"prompt never answered (Android)", TrackingStatus::NotDetermined, std::nullopt, ""},
    };
    for (const ConsentCase& c : cases) {
        device->platform = RuntimePlatform::IPhonePlayer;
        device->trackingStatus = c.atStart;
        device->consentAdvertisingId = "IDFA-1";
        // The device's counter runs on through all rows, so each row compares against the value it
        // started with.
        const int promptsBefore = device->trackingConsentRequests;
        ZorvIdentifiers* ids = Fresh();
        ids->Initialize();
        EXPECT_EQ(device->trackingConsentRequests - promptsBefore, c.atStart == TrackingStatus::NotDetermined ? 1 : 0)
            << c.name;
        // Runs only for the two rows with an answer; in the others the id must already be final,
        // or still be empty, after Initialize.
        if (c.answer) device->AnswerTrackingConsent(*c.answer);
        EXPECT_EQ(ids->OrigAdvertiserId(), c.expected) << c.name;
        device->AnswerAdvertisingId("", false, "");  // forget this case's request
    }
}

TEST_F(ZorvIdentifiersTest, AnswersAfterTheManagerIsGoneAreIgnored) {
    ZorvIdentifiers* ids = Fresh();
    ids->Initialize();
    // Replaces the manager while its request is still open; the old pointer must not be used from
    // here on.
    Fresh();
    // The return value shows that one request was waiting and was answered, so the check below
    // does not pass merely because nothing was sent.
    EXPECT_EQ(device->AnswerAdvertisingId(AD_ID, true, ""), 1);
    // The new manager was not initialized and asked for nothing, so an id here could only have
    // leaked from the old request.
    EXPECT_FALSE(ZorvIdentifiers::Instance()->HasAdvId());
}

TEST_F(ZorvIdentifiersTest, ReadsTheAndroidIdThroughTheJavaBridge) {
    ZorvIdentifiers* ids = Fresh();
    // The fake has no answer for the call yet, so the id stays empty and one warning is logged.
    ids->OnAndroidIdLoaded();
    EXPECT_EQ(ids->AndroidId(), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Android id"), 1);

    device->javaAnswers["android.provider.Settings$Secure.getString"] = "9774d56d682e549c";
    ids->OnAndroidIdLoaded();
    EXPECT_EQ(ids->AndroidId(), "9774d56d682e549c");
    // Both calls reached the bridge, the unanswered one too. The ASSERT also guards back() below,
    // which needs a non-empty list.
    ASSERT_EQ(device->javaCalls.size(), 2u);
    const auto& call = device->javaCalls.back();
    EXPECT_EQ(call.className, "android.provider.Settings$Secure");
    EXPECT_EQ(call.method, "getString");
    EXPECT_EQ(call.args, (std::vector<platform::JavaArg>{platform::JavaArg::ContentResolver(),
                                                          platform::JavaArg::Text("android_id")}));
}

TEST_F(ZorvIdentifiersTest, LoadAdvertisingIdFillsTheSecondSlotWhateverTheError) {
    ZorvIdentifiers* ids = Fresh();
    ids->LoadAdvertisingId();
    // The slot holds the dummy id from the moment of the request until the platform answers.
    EXPECT_EQ(ids->GoogleAdvId(), ZorvIdentifiers::DUMMY_ADV_ID);
    device->AnswerAdvertisingId("partial-id", false, "Limited");
    // The id is taken even though an error came with it, whereas in the main slot an error answer
    // leads to the dummy id.
    EXPECT_EQ(ids->GoogleAdvId(), "partial-id");
}

struct PlatformCase {
    RuntimePlatform running;
    ZorvLibSetting::AndroidPlatform store;
    bool underground;
    const char* expected;
};

TEST_F(ZorvIdentifiersTest, PlatformNameTellsTheAmazonBuildsApart) {
    using Store = ZorvLibSetting::AndroidPlatform;
    // The underground flag counts only for the Amazon store on Android: the second row sets it
    // with the Google store and still gives "Android". On other systems the store is ignored and
    // the platform's own name is returned.
    const PlatformCase cases[] = {
        {RuntimePlatform::Android, Store::GOOGLE, false, "Android"},
        {RuntimePlatform::Android, Store::GOOGLE, true, "Android"},
        {RuntimePlatform::Android, Store::AMAZON, false, "Amazon"},
        {RuntimePlatform::Android, Store::AMAZON, true, "AmazonUnderground"},
        {RuntimePlatform::IPhonePlayer, Store::AMAZON, true, "IPhonePlayer"},
        {RuntimePlatform::LinuxPlayer, Store::AMAZON, false, "LinuxPlayer"},
        {RuntimePlatform::WindowsPlayer, Store::GOOGLE, false, "WindowsPlayer"},
    };
    // One manager serves all rows, so Platform() must read the platform and the store at each call
    // and not keep the first result.
    ZorvIdentifiers* ids = Fresh();
    for (const PlatformCase& c : cases) {
        device->platform = c.running;
        ZorvLibSetting::setAndroidPlatform(c.store);
        ZorvLibSetting::setAmazonUnderground(c.underground);
        EXPECT_EQ(ids->Platform(), c.expected);
    }
}

struct VersionCase {
    const char* description;
    int version;
};

TEST(ZorvIdentifiersVersion, AndroidApiLevelFromTheDescription) {
    // Digits are gathered after "API-" up to the next space and other characters are dropped, so
    // "3a3" gives 33 and "API- 33" gives 0. The marker is case-sensitive and must not open the
    // text. A number too large for an int ends at the largest int, 2147483647.
    const VersionCase cases[] = {
        {"Android OS 13 / API-33 (TQ3A.230805.001/10316531)", 33},
        {"Android OS 14 / API-34", 34},
        {"Android OS 9 / API-28 (PPR1.180610.011/4904810)", 28},
        {"API-33 (TQ3A)", 0},
        {"Android OS 13 / API-", 0},
        {"Android OS 13 / API- 33", 0},
        {"Android OS 13 / api-33", 0},
        {"Android OS 13", 0},
        {"", 0},
        {"Android OS / API-3a3 (x)", 33},
        {"Android OS / API-99999999999", 2147483647},
    };
    for (const VersionCase& c : cases) {
        EXPECT_EQ(ZorvIdentifiers::ParseAndroidAPIVersion(c.description), c.version) << c.description;
    }
}

TEST(ZorvIdentifiersVersion, IosMajorVersionFromTheDescription) {
    // The major version is the number before the first dot, with or without a name in front.
    // "beta.3" gives 0 because its only digit comes after the dot.
    const VersionCase cases[] = {
        {"iPhone OS 17.2", 17}, {"iOS 16.4.1", 16}, {"17.2", 17}, {"iPhone OS 9", 9},
        {"", 0},                {"iPhone OS ", 0},  {"iOS", 0},   {"beta.3", 0},
    };
    for (const VersionCase& c : cases) {
        EXPECT_EQ(ZorvIdentifiers::ParseIosMajorVersion(c.description), c.version) << c.description;
    }
}

TEST_F(ZorvIdentifiersTest, OsVersionByPlatform) {
    struct Case {
        RuntimePlatform running;
        const char* description;
        int version;
    };
    // The Linux text contains "API-33" on purpose: the running platform decides how the text is
    // read, so the result is still 0.
    const Case cases[] = {
        {RuntimePlatform::Android, "Android OS 13 / API-33 (TQ3A.230805.001)", 33},
        {RuntimePlatform::IPhonePlayer, "iPhone OS 17.2", 17},
        {RuntimePlatform::LinuxPlayer, "Linux 6.1.0 x86_64 API-33", 0},
    };
    ZorvIdentifiers* ids = Fresh();
    for (const Case& c : cases) {
        device->platform = c.running;
        device->operatingSystem = c.description;
        EXPECT_EQ(ids->GetOsVersion(), c.version) << c.description;
    }
}

TEST_F(ZorvIdentifiersTest, IosVersionIsReadWithoutTheCulture) {
    const Zorv::NumberCulture previous = Zorv::NumberCulture::Current();
    // In German number format the dot groups thousands, so a reading that followed the current
    // culture could take 17.2 for 172.
    Zorv::NumberCulture::SetCurrent(Zorv::NumberCulture::FromName("de-DE"));
    struct Case {
        const char* description;
        float version;
    };
    // Only major and minor count: 16.4.1 reads as 16.4, a lone 9 as 9.0, and an empty text as 0.
    const Case cases[] = {{"iPhone OS 17.2", 17.2f}, {"iOS 16.4.1", 16.4f}, {"iOS 9", 9.0f}, {"", 0.0f}};
    ZorvIdentifiers* ids = Fresh();
    for (const Case& c : cases) {
        device->operatingSystem = c.description;
        EXPECT_FLOAT_EQ(ids->GetIosVersion(), c.version) << c.description;
    }
    // The current culture is shared by the whole process, so the previous one is put back for the
    // tests that follow.
    Zorv::NumberCulture::SetCurrent(previous);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "sys info = iPhone OS 17.2"), 1);
    // This line was logged while the German culture was current and still shows a dot, so the
    // output ignores the culture as well.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "--Ios version == 17.2"), 1);
}

struct RegionCase {
    const char* fromLocation;  // null: no location reader
    const char* deviceRegion;
    const char* code;
    const char* name;
};

TEST_F(ZorvIdentifiersTest, LocaleCountryFromLocationThenDeviceThenUS) {
    // A code is used only if it names a known two-letter country, in either case: "de" becomes DE.
    // "USA", "XX" and "1A" fail and pass the choice on to the device region; when that fails too,
    // as with "ZZ" or an empty text, the result is US.
    const RegionCase cases[] = {
        {"de", "FR", "DE", "Germany"},
        {"GB", "", "GB", "United Kingdom"},
        {"", "FR", "FR", "France"},
        {nullptr, "jp", "JP", "Japan"},
        {"USA", "NO", "NO", "Norway"},
        {"XX", "", "US", "United States"},
        {"1A", "ZZ", "US", "United States"},
        {nullptr, "", "US", "United States"},
    };
    ZorvIdentifiers* ids = Fresh();
    for (const RegionCase& c : cases) {
        const std::string location = c.fromLocation != nullptr ? c.fromLocation : "";
        // A null function stands for having no reader at all, which is a different case from a
        // reader that returns an empty text. The text is captured by value because the source
        // stays set after this iteration's local is gone.
        ZorvIdentifiers::SetCountrySource(
            {c.fromLocation != nullptr ? std::function<std::string()>([location] { return location; }) : nullptr,
             nullptr});
        device->regionCode = c.deviceRegion;
        ids->SetLocale();
        const Zorv::ZorvLocale& locale = ids->UserLocale();
        EXPECT_EQ(locale.CountryCode, c.code) << location << "/" << c.deviceRegion;
        EXPECT_EQ(locale.CountryName, c.name) << location << "/" << c.deviceRegion;
        // The language does not follow the country: it is EN with an empty name for Germany and
        // Japan alike.
        EXPECT_EQ(locale.LanguageCode, "EN");
        EXPECT_EQ(locale.LangageName, "");
    }
    // Shows the locale left by the last row; the empty language name leaves nothing between
    // "LangageName=" and the bracket.
    EXPECT_EQ(ids->UserLocale().ToString(),
              "[ZorvLocale: CountryCode=US, CountryName=United States, LanguageCode=EN, LangageName=]");
}

}  // namespace
