// The desktop's device facts: the language and region from the locale environment, a stable id derived from the
// machine id, and the services a desktop does not have.
#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <fstream>

#include "DeviceTestSupport.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/LocaleName.h"

namespace {

using device_test::ScopedEnv;
using device_test::TempFolder;
using platform::DesktopDevice;
using platform::LocaleName;

// Checks what the desktop build answers when asked about its device. Locale texts are parsed
// directly from a table first, then read by DesktopDevice from the environment. The id tests pass
// their own files to the DesktopDevice constructor, so the machine's real id plays no part. The
// last test calls services a desktop lacks and tells those that stay silent from the one that
// answers with a refusal.
struct LocaleCase {
    const char* text;
    const char* language;
    const char* territory;
};

TEST(LocaleName, NamesTheDeviceLanguageInEnglish) {
    // For Chinese a script tag beats the territory: zh-Hans-TW is simplified although TW alone
    // means traditional. Without a tag, TW, HK and MO give traditional and the rest simplified.
    // Encodings after a dot and modifiers after @ are dropped, a hyphen works like an underscore,
    // and a numeric region such as 419 leaves the territory empty.
    const LocaleCase cases[] = {
        {"en_US.UTF-8", "English", "US"},
        {"zh_TW.UTF-8", "ChineseTraditional", "TW"},
        {"zh_HK", "ChineseTraditional", "HK"},
        {"zh_MO.GB18030", "ChineseTraditional", "MO"},
        {"zh-Hant", "ChineseTraditional", ""},
        {"zh_CN.UTF-8", "ChineseSimplified", "CN"},
        {"zh-Hans-TW", "ChineseSimplified", "TW"},
        {"zh", "ChineseSimplified", ""},
        {"nb_NO.UTF-8", "Norwegian", "NO"},
        {"nn_NO", "Norwegian", "NO"},
        {"no", "Norwegian", ""},
        {"pt-BR", "Portuguese", "BR"},
        {"sr_RS@latin", "SerboCroatian", "RS"},
        {"de_DE@euro", "German", "DE"},
        {"iw_IL", "Hebrew", "IL"},
        {"in_ID", "Indonesian", "ID"},
        {"es_419", "Spanish", ""},
        {"xx_YY", "Unknown", "YY"},
        {"C", "Unknown", ""},
        {"C.UTF-8", "Unknown", ""},
        {"POSIX", "Unknown", ""},
        {"", "Unknown", ""},
        {"123_45", "Unknown", ""},
        {"e", "Unknown", ""},
    };
    for (const LocaleCase& c : cases) {
        const LocaleName parsed = LocaleName::Parse(c.text);
        EXPECT_EQ(parsed.EnglishLanguageName(), c.language) << c.text;
        // The territory is judged apart from the language: xx_YY has an unknown language and still
        // yields YY.
        EXPECT_EQ(parsed.territory, c.territory) << c.text;
    }
}

TEST(LocaleName, TakesTheEnvironmentInTheCLibrarysOrder) {
    struct EnvCase {
        // nullopt unsets a variable while "" sets it to empty. Both are passed over, so the fourth
        // case falls through to LANG and gives Finnish.
        std::optional<std::string> lcAll, lcMessages, lang;
        const char* language;
    };
    const EnvCase cases[] = {
        {std::nullopt, std::nullopt, "de_DE.UTF-8", "German"},
        {std::nullopt, "fr_FR", "de_DE", "French"},
        {"ja_JP", "fr_FR", "de_DE", "Japanese"},
        {"", "", "fi_FI", "Finnish"},
        {std::nullopt, std::nullopt, std::nullopt, "Unknown"},
    };
    for (const EnvCase& c : cases) {
        // All three are scoped in every case, since an LC_ALL inherited from the caller's shell
        // would otherwise win over the values under test.
        ScopedEnv all("LC_ALL", c.lcAll), messages("LC_MESSAGES", c.lcMessages), lang("LANG", c.lang);
        EXPECT_EQ(DesktopDevice().SystemLanguageName(), c.language) << c.lang.value_or("(none)");
    }
    // LC_ALL comes first in the order, so the other two may hold anything here.
    ScopedEnv all("LC_ALL", "ko_KR.UTF-8");
    EXPECT_EQ(DesktopDevice().RegionCode(), "KR");
}

class DesktopDeviceId : public ::testing::Test {
protected:
    std::filesystem::path Write(const char* name, const std::string& content) {
        auto file = folder.path() / name;
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the path is returned.
        std::ofstream(file) << content;
        return file;
    }
    TempFolder folder;
};

TEST_F(DesktopDeviceId, IsStableAndNeverTheRawMachineId) {
    const std::string machineId = "0123456789abcdef0123456789abcdef";
    // The newline must not count as part of the id; the files in the next test have none.
    const auto file = Write("machine-id", machineId + "\n");
    const std::string id = DesktopDevice({file}).DeviceUniqueIdentifier();
    ASSERT_EQ(id.size(), 40u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    // If the raw id were embedded in the result, its first 8 digits would be found.
    EXPECT_EQ(id.find(machineId.substr(0, 8)), std::string::npos);
    // A second object gives the same id, so nothing random or kept per object goes into it.
    EXPECT_EQ(DesktopDevice({file}).DeviceUniqueIdentifier(), id);

    const auto other = Write("other-id", "fedcba9876543210fedcba9876543210");
    EXPECT_NE(DesktopDevice({other}).DeviceUniqueIdentifier(), id);
}

TEST_F(DesktopDeviceId, SkipsUnreadableOrMalformedFiles) {
    const auto good = Write("good", "0123456789abcdef0123456789abcdef");
    const auto shortId = Write("short", "0123456789abcdef");
    // The length is right at 32, but the last character, g, is not a hex digit.
    const auto notHex = Write("nothex", "0123456789abcdef0123456789abcdeg");
    const auto missing = folder.path() / "missing";
    // The three unusable files come before the good one, so equal ids mean each of them was
    // skipped.
    EXPECT_EQ(DesktopDevice({missing, shortId, notHex, good}).DeviceUniqueIdentifier(),
              DesktopDevice({good}).DeviceUniqueIdentifier());
    // With no usable file the id is empty rather than made up.
    EXPECT_EQ(DesktopDevice({missing, shortId, notHex}).DeviceUniqueIdentifier(), "");
}

TEST(DesktopDevice, AnswersLikeTheAndroidBuildsStubsWhereADesktopHasNoService) {
    DesktopDevice device;
    utsname info{};
    ASSERT_EQ(uname(&info), 0);
    // uname gives the expected kernel name independently, and the reported text must begin with
    // it.
    EXPECT_EQ(device.OperatingSystem().rfind(info.sysname, 0), 0u) << device.OperatingSystem();
    EXPECT_EQ(device.Platform(), platform::RuntimePlatform::LinuxPlayer);
    EXPECT_STREQ(platform::Device::PlatformName(device.Platform()), "LinuxPlayer");
    EXPECT_EQ(device.VendorIdentifier(), "");

    bool answered = false;
    // The false result is the caller's only signal, as the callback has not run when this returns.
    EXPECT_FALSE(
        device.RequestAdvertisingIdentifier([&](const std::string&, bool, const std::string&) { answered = true; }));
    EXPECT_EQ(device.GetTrackingStatus(), platform::TrackingStatus::NotDetermined);
    device.RequestTrackingConsent([&] { answered = true; });
    EXPECT_FALSE(answered);
    EXPECT_FALSE(device.CallJavaStaticString("android.provider.Settings$Secure", "getString", {}).has_value());

    EXPECT_FALSE(device.HasStoragePermission());
    EXPECT_FALSE(device.CanRequestStoragePermission());
    // An optional tells "not called" from "answered false": it equals false only once the callback
    // has run, so the refusal must come before the request returns.
    std::optional<bool> granted;
    device.RequestStoragePermission([&](bool g) { granted = g; });
    EXPECT_EQ(granted, false);
}

}  // namespace
