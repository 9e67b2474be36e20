// The support mail as support receives it: the subject of each button, the recipient, the body's layout around the
// header line, and a data block that only the configured key opens, holding the player's device and game data;
// the header's marks; the configuration refresh at most once per three minutes; a mail that still goes when its
// block cannot be made; and nothing of the block's clear text or of the key in the log.
#include "SupportMailFixture.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DravikAPI/API/Manager/DravikAPIUserDeviceManager.h"
#include "Marrowby/ConfigDownloader.h"
#include "Scripts/ItemManager.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "ZorvLib/Serializers/ZorvBase64.h"
#include "ZorvLib/Serializers/ZorvCrypterSetting.h"
#include "engine/storage/ObscuredPrefs.h"
#include "platform/share/DesktopShare.h"

namespace supportmail_test {
namespace {

using nlohmann::json;

// The log line that tells that the cached configs were cleared. Tests count it, so it has to stay
// in step with the text the button's code logs.
constexpr const char* CLEARED = "--- Delete Cache configs. ReDownloadNow: True";

/// Whether any value anywhere in `value` is null.
bool HoldsNull(const json& value) {
    // A null counts at whatever depth it sits: {"a":[1,null]} gives true through the object, then
    // the array. Other plain values, and empty objects or arrays, give false.
    if (value.is_null()) return true;
    if (value.is_structured()) {
        for (const auto& item : value) {
            if (HoldsNull(item)) return true;
        }
    }
    return false;
}

std::string Upper(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, which a plain char can hold.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Two lower-case digits for each byte, high half first: 0xa7 gives "a7", and 32 bytes give 64
// characters.
std::string Hex(const std::array<uint8_t, 32>& bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out += DIGITS[b >> 4];
        out += DIGITS[b & 15];
    }
    return out;
}

/// Twelve store orders: the mail carries the last ten.
void TwelvePurchases() {
    Zorv::BillingManager* billing = Zorv::BillingManager::Instance();
    // Set by hand, so no store has to connect; the mail test expects this same status in the
    // block.
    billing->LastConnectionStatus = Zorv::BillingManager::CONNECTION_SUCCESS;
    // The ids run from order-1 to order-12 in order, so the last ten are order-3 to order-12.
    for (int i = 1; i <= 12; ++i) {
        billing->PastTransactions.UpdatePurchasedTransactions("order-" + std::to_string(i), "gems_1");
    }
}

// One of the button's two uses and the exact subject it must give, trailing space included.
struct MailCase {
    const char* name;
    bool isContactUs;
    const char* subject;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the struct's bytes.
void PrintTo(const MailCase& c, std::ostream* os) { *os << c.name; }

class SupportMailTest : public SupportMailFixture, public ::testing::WithParamInterface<MailCase> {};

// Puts known values into the game, taps once, then follows the mail from its outer fields through
// the layout to the decrypted data.
TEST_P(SupportMailTest, TheMailGoesToSupportWithTheLayoutAndABlockOnlyTheKeyOpens) {
    // Numbers unlikely to turn up by themselves, so finding them in the block shows that it was
    // filled from the live game data.
    ItemManager::Gems = 321;
    Zorv::LocalAnalytics::Instance()->LocalData().SessionCount = 7;
    TwelvePurchases();
    Tap(MakeButton(GetParam().isContactUs));

    ASSERT_EQ(share->calls.size(), 1u);
    const platform::SandboxShare::Call& mail = LastMail();
    EXPECT_EQ(mail.subject, GetParam().subject);
    EXPECT_EQ(mail.filtersOrRecipients, SUPPORT);
    EXPECT_EQ(mail.caption, "");
    const Body body = Split(mail.message);
    ASSERT_TRUE(body.wellFormed) << mail.message;
    // A spend of 0 leaves the brackets empty rather than printing a zero.
    EXPECT_EQ(body.header, "[] Android : English");

    // One line of Base64, opened with the configured key into the device and game data.
    EXPECT_EQ(body.block.find('\n'), std::string::npos);
    // Base64 has no brace in its alphabet, so a brace here would mean that clear JSON went into
    // the mail.
    EXPECT_EQ(body.block.find('{'), std::string::npos);
    const std::string clear = Zorv::ZorvCrypter::Decrypt(body.block, "");
    // Checked first, because json::parse throws on empty text.
    ASSERT_FALSE(clear.empty());
    const json data = json::parse(clear);
    EXPECT_FALSE(HoldsNull(data)) << "null members are left out";
    EXPECT_EQ(data["tier"], 0);
    EXPECT_EQ(data["device"]["AdvId"], ADV_ID);
    EXPECT_EQ(data["device"]["OrigAdvId"], ADV_ID);
    EXPECT_EQ(data["device"]["Platform"], "Android");
    EXPECT_EQ(data["device"]["SysLang"], "English");
    EXPECT_FALSE(data["device"].contains("FbId"));
    EXPECT_EQ(data["data"]["SessionCount"], 7);
    EXPECT_EQ(data["gameStore"]["Gems"], 321);
    EXPECT_EQ(data["billingStatus"], Zorv::BillingManager::CONNECTION_SUCCESS);
    // An assertion, since front() and back() below need a list that is not empty.
    ASSERT_EQ(data["purchases"].size(), 10u);
    EXPECT_EQ(data["purchases"].front()["TransactionId"], "order-3");
    EXPECT_EQ(data["purchases"].back()["TransactionId"], "order-12");
    EXPECT_EQ(data["purchases"].back()["PurchaseStatus"], 1);
    // The desktop opens the whole mail, block and all, without cutting it to fit its address.
    EXPECT_EQ(platform::DesktopShare::FittedMailAddress(SUPPORT, mail.subject, mail.message),
              platform::Share::MailToAddress(SUPPORT, mail.subject, mail.message));
}

// The generator makes the case names part of the test names, so they may hold only letters and
// digits and must differ from each other.
INSTANTIATE_TEST_SUITE_P(Buttons, SupportMailTest,
                         ::testing::Values(MailCase{"Feedback", true, "Plinkory Feedback "},
                                           MailCase{"AccountDeletion", false, "Plinkory Account Deletion "}),
                         [](const ::testing::TestParamInfo<MailCase>& info) { return std::string(info.param.name); });

using SupportMailBlockTest = SupportMailFixture;

TEST_F(SupportMailBlockTest, WithoutTheBillingManagerTheStoreMembersAreLeftOut) {
    // A manager that already existed would put its members into the block, and the test would no
    // longer cover the case it is for.
    ASSERT_FALSE(Zorv::BillingManager::HasInstance());
    // Builds the body directly, without a tap or a mail. With false the block comes out encrypted,
    // which is why it is decrypted before parsing.
    const Body body = Split(ContactUsButton::GetBodyNew(false));
    ASSERT_TRUE(body.wellFormed);
    const json data = json::parse(Zorv::ZorvCrypter::Decrypt(body.block, "{}"));
    EXPECT_TRUE(data.contains("gameStore"));
    EXPECT_FALSE(data.contains("billingStatus"));
    EXPECT_FALSE(data.contains("purchases"));
    EXPECT_FALSE(Zorv::BillingManager::HasInstance()) << "the mail does not bring the store up";
}

TEST_F(SupportMailBlockTest, TheTesterMailCarriesTheBlockInPlainJsonAndLeavesTheCacheAlone) {
    // Called directly and not through Tap, so no frames run before the mail is read: it has to be
    // recorded within the call.
    MakeButton(true)->SendMailForTester();
    const platform::SandboxShare::Call& mail = LastMail();
    EXPECT_EQ(mail.subject, "Plinkory Feedback ");
    EXPECT_EQ(mail.filtersOrRecipients, SUPPORT);
    const Body body = Split(mail.message);
    ASSERT_TRUE(body.wellFormed);
    // Parsed without decrypting, which succeeds only if the block is plain JSON.
    const json data = json::parse(body.block);
    EXPECT_EQ(data["device"]["AdvId"], ADV_ID);
    EXPECT_NE(body.block.find("\n  \"device\""), std::string::npos) << "indented";
    EXPECT_EQ(log.Count(CLEARED), 0);
}

TEST_F(SupportMailBlockTest, AFailingCipherLeavesTheBlockEmptyAndTheMailStillGoes) {
    // The folder does not exist, so the cipher finds no settings to load its key from and
    // encryption fails.
    Zorv::ZorvCrypter::Configure("/nonexistent-plinkory-assets");
    Tap(MakeButton(true));
    const Body body = Split(LastMail().message);
    ASSERT_TRUE(body.wellFormed);
    EXPECT_EQ(body.header, "[] Android : English");
    // Split still accepts this body: the text after the header's closing rule is simply empty, and
    // the rules around it are in place.
    EXPECT_EQ(body.block, "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ZorvCrypter.Encrypt Error : "), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "the mail goes without its data block"), 1);
}

TEST_F(SupportMailBlockTest, WithoutASupportAddressTheMailOpensWithoutARecipient) {
    // Replaces the address the fixture configured with default settings, which hold none.
    Communicator::UseForTests(Communicator::Setting{});
    Tap(MakeButton(true));
    EXPECT_EQ(LastMail().filtersOrRecipients, "");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no support address is configured"), 1);
}

// Sends mails on the working and the failing path, then searches every recorded log line for the
// key and for pieces of the clear data.
TEST_F(SupportMailBlockTest, NeitherTheClearBlockNorTheKeyReachesTheLog) {
    TwelvePurchases();
    Tap(MakeButton(true));
    Tap(MakeButton(false));
    // The third tap runs with a failing cipher, so the error and warning lines written on that
    // path are searched too.
    Zorv::ZorvCrypter::Configure("/nonexistent-plinkory-assets");
    Tap(MakeButton(true));
    Zorv::ZorvCrypter::Configure("");

    // The key as the settings hold it, and completed, in the forms a log line could carry it.
    const std::optional<Zorv::ZorvCrypterSetting> setting = Zorv::ZorvCrypterSetting::Load();
    ASSERT_TRUE(setting.has_value());
    // Comes after the configuration is put back and before key() is read below, so that the list
    // holds the completed key in use.
    ASSERT_TRUE(Zorv::ZorvCrypter::Initialize());
    std::array<uint8_t, 32> table{};
    std::array<uint8_t, 16> vector{};
    std::string error;
    ASSERT_TRUE(setting->Decode(table, vector, error));
    const std::vector<std::string> secrets = {setting->keyTable, Upper(setting->keyTable), setting->vector,
                                              Zorv::ZorvBase64::Encode(table), Hex(Zorv::ZorvCrypter::key()),
                                              Zorv::ZorvBase64::Encode(Zorv::ZorvCrypter::key())};
    // Pieces of the clear block: its member names as JSON writes them, and an order id.
    const std::vector<std::string> clearText = {"\"tier\"", "\"gameStore\"", "\"purchases\"", "\"AdvId\"", "order-12"};
    // Shows that all three taps really sent a mail; without it the search could pass because
    // nothing had happened.
    ASSERT_EQ(share->calls.size(), 3u);
    // The recorder is a fixture member built before the game starts, so lines logged during
    // start-up are searched as well.
    for (const engine::LogEntry& entry : log.Entries()) {
        for (const std::string& secret : secrets) EXPECT_EQ(entry.text.find(secret), std::string::npos) << entry.text;
        for (const std::string& piece : clearText) EXPECT_EQ(entry.text.find(piece), std::string::npos) << entry.text;
    }
}

TEST_F(SupportMailBlockTest, TheCacheIsClearedAtTheFirstTapAndThenAtMostOncePerThreeMinutes) {
    using Zorv::Dravik::API::DravikAPIUserDeviceManager;
    ContactUsButton* button = MakeButton(true);
    // The stored entry stands for the cache: the test writes it before a tap and looks whether the
    // tap removed it.
    const auto cached = [] { return engine::ObscuredPrefs::HasKey(DravikAPIUserDeviceManager::PP_KEY_LAST_GAME); };
    engine::ObscuredPrefs::SetString(DravikAPIUserDeviceManager::PP_KEY_LAST_GAME, "{}");

    // The very first tap of the install: the timer is not registered yet.
    ASSERT_FALSE(Zorv::ZorvEventManager::Instance()->Validate(ContactUsButton::CONTACT_US_CLEAR_CACHE_EVENT));
    Tap(button);
    EXPECT_EQ(log.Count(CLEARED), 1);
    EXPECT_FALSE(cached());

    // Within three minutes the mail opens again, the cache stays.
    engine::ObscuredPrefs::SetString(DravikAPIUserDeviceManager::PP_KEY_LAST_GAME, "{}");
    // 170 seconds is still inside the 180 of the timer.
    Advance(std::chrono::seconds(170));
    Tap(button);
    EXPECT_EQ(log.Count(CLEARED), 1);
    EXPECT_TRUE(cached());

    // Three minutes after the clearing tap it clears again.
    Advance(std::chrono::seconds(11));
    // The advances add up to 170 + 11 = 181 seconds since the clearing tap. The tap in between
    // must not have restarted the timer: then only 11 seconds would have passed and the count
    // would stay at 1.
    Tap(button);
    EXPECT_EQ(log.Count(CLEARED), 2);
    EXPECT_FALSE(cached());
    EXPECT_EQ(share->calls.size(), 3u) << "every tap opens the mail";
}

// One player's situation and the exact header line it must give.
struct HeaderCase {
    const char* name;
    platform::RuntimePlatform platform;
    int64_t tier;
    bool beta;
    bool tester;
    Zorv::ZorvLibSetting::AndroidPlatform store;
    bool underground;
    const char* language;
    const char* header;
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class SupportMailHeaderTest : public SupportMailFixture, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(SupportMailHeaderTest, TheHeaderCarriesTheMarksTheSpendThePlatformAndTheLanguage) {
    const HeaderCase& c = GetParam();
    // The fixture has already started the game as Android and English; changing the device now
    // works because the header is made from the values at the time of the call.
    device->platform = c.platform;
    device->systemLanguageName = c.language;
    IOSNativeUtility::SetIsRunningTestFlightBeta(c.beta);
    Zorv::ConfigDownloader::Instance()->config.IsTester = c.tester;
    Zorv::ZorvLibSetting::setAndroidPlatform(c.store);
    Zorv::ZorvLibSetting::setAmazonUnderground(c.underground);
    Zorv::LocalAnalytics::Instance()->LocalData().TierValue = c.tier;
    EXPECT_EQ(ContactUsButton::GetHeader(), c.header);
    // The same line must also survive inside a whole body, where Split cuts it out between the
    // rules.
    EXPECT_EQ(Split(ContactUsButton::GetBodyNew(false)).header, c.header);
}

using Store = Zorv::ZorvLibSetting::AndroidPlatform;
constexpr auto ANDROID = platform::RuntimePlatform::Android;
constexpr auto IPHONE = platform::RuntimePlatform::IPhonePlayer;

// The marks come before the spend inside the brackets: beta, tester and 12 give "[Beta:
// :Tester12]". The beta mark needs an iPhone, and the Amazon settings replace the platform name
// "Android".
INSTANTIATE_TEST_SUITE_P(
    Players, SupportMailHeaderTest,
    ::testing::Values(
        HeaderCase{"NoPurchases", ANDROID, 0, false, false, Store::GOOGLE, false, "English", "[] Android : English"},
        HeaderCase{"SpendTwelve", ANDROID, 12, false, false, Store::GOOGLE, false, "English",
                   "[12] Android : English"},
        HeaderCase{"StoreBetaTester", IPHONE, 12, true, true, Store::GOOGLE, false, "English",
                   "[Beta: :Tester12] IPhonePlayer : English"},
        HeaderCase{"BetaMarkOnlyOnIos", ANDROID, 0, true, false, Store::GOOGLE, false, "English",
                   "[] Android : English"},
        HeaderCase{"TesterAlone", ANDROID, 0, false, true, Store::GOOGLE, false, "English",
                   "[:Tester] Android : English"},
        HeaderCase{"Amazon", ANDROID, 3, false, false, Store::AMAZON, false, "German", "[3] Amazon : German"},
        HeaderCase{"AmazonUnderground", ANDROID, 0, false, false, Store::AMAZON, true, "English",
                   "[] AmazonUnderground : English"},
        HeaderCase{"Desktop", platform::RuntimePlatform::LinuxPlayer, 0, false, false, Store::GOOGLE, false,
                   "English", "[] LinuxPlayer : English"},
        // A language name is text, never a format: braces stay as they are.
        HeaderCase{"BracesInTheLanguage", ANDROID, 0, false, false, Store::GOOGLE, false, "{0}{1}",
                   "[] Android : {0}{1}"}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

// An address as configured and as it is used afterwards: either unchanged or empty.
struct AddressCase {
    const char* name;
    const char* configured;
    const char* used;
};

void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }

// Needs no game process, since the check works on a settings value alone.
class SupportAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(SupportAddressTest, OnlyOnePlainAddressIsTakenFromTheSettings) {
    testsupport::LogRecorder log;
    Communicator::Setting raw;
    raw.supportEmail = GetParam().configured;
    const Communicator::Setting checked = Communicator::Checked(raw);
    EXPECT_EQ(checked.supportEmail, GetParam().used);
    // The std::string on the left makes this compare text and not pointers. An address that was
    // empty from the start counts as unchanged, so the "None" case expects no error line.
    const bool dropped = std::string(GetParam().configured) != GetParam().used;
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "support address is not usable"), dropped ? 1 : 0);
}

// In a mailto link a comma separates recipients, a question mark starts further mail fields and a
// line break could begin a new header line, so such texts are refused whole rather than cut down
// to their first address.
INSTANTIATE_TEST_SUITE_P(
    Addresses, SupportAddressTest,
    ::testing::Values(AddressCase{"Plain", "help@plinkory.example", "help@plinkory.example"},
                      AddressCase{"PlusAndDots", "support+mail.box@mail.plinkory.example",
                                  "support+mail.box@mail.plinkory.example"},
                      AddressCase{"None", "", ""},
                      AddressCase{"TwoRecipients", "a@x.example,b@x.example", ""},
                      AddressCase{"AQueryOfItsOwn", "help@x.example?cc=evil@x.example", ""},
                      AddressCase{"AHeaderLine", "help@x.example\r\nBcc: evil@x.example", ""},
                      AddressCase{"NoHost", "help@", ""},
                      AddressCase{"NoDomainDot", "help@localhost", ""},
                      AddressCase{"TwoAts", "help@@x.example", ""},
                      AddressCase{"ALink", "mailto:help@x.example", ""}),
    [](const ::testing::TestParamInfo<AddressCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace supportmail_test
