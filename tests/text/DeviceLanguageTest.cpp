// The device language on the first start: the text runtime asks the device the game runs on, and every locale of
// a table language reaches that language's column through the one locale table.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TextFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/device/Device.h"
#include "platform/device/LocaleName.h"
#include "platform/device/TestDevice.h"

namespace text_test {
namespace {

class DeviceLanguageTest : public TextFixture {
protected:
    DeviceLanguageTest() : device(std::make_shared<platform::TestDevice>()) {
        SystemLanguage::SetSource({});
        platform::Device::SetCurrent(device);
    }
    ~DeviceLanguageTest() override { platform::Device::SetCurrent(nullptr); }

    std::shared_ptr<platform::TestDevice> device;
};

TEST_F(DeviceLanguageTest, WithoutASourceOfItsOwnTheFirstStartTakesTheDevicesLanguage) {
    device->systemLanguageName = "Norwegian";
    TextStrings* strings = Restart();
    EXPECT_EQ(strings->SystemLanguageName(), "Norwegian");
    EXPECT_EQ(strings->LanguageCode, "NB");

    engine::PlayerPrefs::DeleteAll();
    device->systemLanguageName = "";
    EXPECT_EQ(Restart()->SystemLanguageName(), "Unknown");
}

TEST_F(DeviceLanguageTest, EveryLocaleOfATableLanguageChoosesItsColumn) {
    struct Case {
        const char* locale;
        const char* code;  // "" keeps the default, "EN"
    };
    const Case cases[] = {
        {"en_US.UTF-8", "EN"}, {"fr_CA", "FR"},      {"de_AT@euro", "DE"}, {"it_IT", "IT"},   {"zh_TW", "ZH"},
        {"zh_CN.GB18030", "ZH"}, {"zh-Hant-HK", "ZH"}, {"ja_JP", "JA"},     {"ko_KR", "KO"},   {"tr_TR", "TR"},
        {"es_419", "ES"},      {"pt_BR", "PT"},      {"ru_RU", "RU"},      {"nl_BE", "NL"},   {"da_DK", "DA"},
        {"sv_FI", "SV"},       {"nb_NO", "NB"},      {"nn_NO", "NB"},      {"no", "NB"},      {"fi_FI", "FI"},
        // Languages without a column, and locales that name none.
        {"sr_RS@latin", ""},   {"hr_HR", ""},        {"ar_EG", ""},        {"C.UTF-8", ""},   {"", ""},
    };
    for (const Case& c : cases) {
        engine::PlayerPrefs::DeleteAll();
        device->systemLanguageName = platform::LocaleName::Parse(c.locale).EnglishLanguageName();
        const std::string expected = *c.code != '\0' ? c.code : "EN";
        EXPECT_EQ(Restart()->LanguageCode, expected) << c.locale << " (" << device->systemLanguageName << ")";
    }
}

}  // namespace
}  // namespace text_test
