// The language choice on first start and later starts, switching, and plain lookups.
#include <gtest/gtest.h>

#include <string>

#include "TextFixture.h"
#include "ZorvLib/Core/TimeSpan.h"
#include "ZorvLib/Core/ZorvExtensions.h"
#include "engine/storage/PlayerPrefs.h"

namespace text_test {
namespace {

// Drives the TextStrings singleton through first start, restart and language switches, and checks
// what it serves, stores, logs and announces. A start takes the code from the settings store if
// there is one and otherwise maps the device language to a code. Initialize then switches the
// language at run time, stores the new code and raises LanguageChanged. Lookups are static calls
// that answer from the current language, so a test sets the device language before the first Start
// or Restart and only then looks texts up.
class TextStringsTest : public TextFixture {};

TEST_F(TextStringsTest, FirstStartMapsTheDeviceLanguageToACodeAndStoresIt) {
    struct Case { const char* device; const char* code; bool unicode; };
    // Names match in any letter case, as "french" and "JAPANESE" show, and a device language
    // without a column in the table, an unknown one or an empty one gives EN.
    const Case cases[] = {
        {"ChineseTraditional", "ZH", true}, {"ChineseSimplified", "ZH", true}, {"Chinese", "ZH", true},
        {"Norwegian", "NB", false},         {"french", "FR", false},          {"JAPANESE", "JA", true},
        {"Russian", "RU", true},            {"Finnish", "FI", false},         {"Arabic", "EN", false},
        {"Unknown", "EN", false},           {"", "EN", false},
    };
    for (const Case& c : cases) {
        // Restart keeps the settings store, so without this the code stored by the previous case
        // would beat the next device language.
        engine::PlayerPrefs::DeleteAll();
        deviceLanguage = c.device;
        TextStrings* strings = Restart();
        ASSERT_NE(strings, nullptr);
        EXPECT_EQ(strings->LanguageCode, c.code) << c.device;
        EXPECT_EQ(strings->IsUnicode, c.unicode) << c.device;
        EXPECT_EQ(engine::PlayerPrefs::GetString(TextStrings::PP_KEY), c.code) << c.device << ": stored";
    }
}

TEST_F(TextStringsTest, AStoredCodeBeatsTheDeviceLanguageOnTheNextStart) {
    deviceLanguage = "German";
    EXPECT_EQ(Start()->LanguageCode, "DE");
    TextStrings::Instance()->Initialize("FR");

    // The device language changes between the runs, so "FR" can only come from the store; DE or JA
    // would mean that the device was asked. The device name itself is still reported fresh.
    deviceLanguage = "Japanese";
    TextStrings* next = Restart();
    EXPECT_EQ(next->LanguageCode, "FR");
    EXPECT_EQ(next->LanguageValue, "Français");
    EXPECT_EQ(next->SystemLanguageName(), "Japanese");
    EXPECT_EQ(TextStrings::Get(Id::ID_LOADING), "Chargement");
}

TEST_F(TextStringsTest, InitializeWithACodeNotInTheTableChangesNothingButLogs) {
    TextStrings* strings = Start();
    // KO is neither the code of the first start nor the fallback, so a silent return to EN would
    // show in the checks below.
    strings->Initialize("KO");
    int raised = 0;
    int key = 0;
    // The address of key identifies the subscription. The event is static and the handler refers
    // to a local, so it must be removed before the test returns.
    TextStrings::LanguageChanged.Add(&key, [&] { ++raised; });
    log.Clear();
    // Codes are matched exactly: lower case, a trailing blank, an empty code and the name of a
    // table row are all refused.
    for (const char* bad : {"fr", "XX", "", "EN ", "HEADER_CODE"}) {
        strings->Initialize(bad);
        EXPECT_EQ(strings->LanguageCode, "KO") << bad;
        EXPECT_EQ(strings->LanguageValue, "한국인") << bad;
        EXPECT_TRUE(strings->IsUnicode) << bad;
        EXPECT_EQ(engine::PlayerPrefs::GetString(TextStrings::PP_KEY), "KO") << bad;
        EXPECT_FALSE(strings->IsSupported(bad)) << bad;
    }
    EXPECT_EQ(raised, 0);
    // The warning names the requested code beside the one that was kept.
    EXPECT_EQ(Count(engine::LogLevel::Warning, "User Requested = fr, Game Language = KO, IsUnicode=True"), 1);
    EXPECT_EQ(Count(engine::LogLevel::Warning, "System = English, User Requested = XX"), 1);
    TextStrings::LanguageChanged.Remove(&key);
}

TEST_F(TextStringsTest, InitializeSwitchesStoresAndRaisesEvenForTheSameCode) {
    TextStrings* strings = Start();
    int raised = 0;
    int key = 0;
    TextStrings::LanguageChanged.Add(&key, [&] { ++raised; });

    strings->Initialize("RU");
    EXPECT_EQ(strings->LanguageCode, "RU");
    EXPECT_EQ(strings->LanguageValue, "Русский");
    EXPECT_TRUE(strings->IsUnicode);
    EXPECT_FALSE(strings->unicodeFont.empty()) << "a unicode language chooses a unicode font";
    EXPECT_EQ(engine::PlayerPrefs::GetString(TextStrings::PP_KEY), "RU");
    EXPECT_EQ(raised, 1);

    strings->Initialize("RU");
    // There is no shortcut for the current code: listeners are told again and must cope with a
    // repeat.
    EXPECT_EQ(raised, 2);

    strings->Initialize("EN");
    EXPECT_FALSE(strings->IsUnicode);
    EXPECT_TRUE(strings->IsEnglish());
    // The device language is English by default, so the first start logs this line too.
    EXPECT_EQ(Count(engine::LogLevel::Warning, "User Requested = EN, Game Language = EN, IsUnicode=False"), 2)
        << "the first start and the switch back";
    TextStrings::LanguageChanged.Remove(&key);
}

// Start is deliberately not called: a static lookup must not bring the runtime up as a side
// effect.
TEST_F(TextStringsTest, LookupsBeforeTheRuntimeExistsAnswerEmptyAndCreateNothing) {
    EXPECT_EQ(TextStrings::Get(Id::ID_LOADING), "");
    EXPECT_EQ(TextStrings::Get("ID_LOADING"), "");
    EXPECT_EQ(TextStrings::GetFmt(Id::ID_EXTRA_MOVES, 3), "");
    EXPECT_FALSE(TextStrings::HasInstance());
    EXPECT_EQ(engine::GameObject::FindObjectOfType<TextStrings>(true), nullptr);
}

TEST_F(TextStringsTest, LookupsServeTheCurrentLanguageAndAnswerEmptyForUnknownRows) {
    TextStrings* strings = Start();
    EXPECT_EQ(TextStrings::Get(Id::ID_LOADING), "Loading");
    EXPECT_EQ(TextStrings::Get("ID_LOADING"), "Loading");
    strings->Initialize("DE");
    EXPECT_EQ(TextStrings::Get(Id::ID_LOADING), "Lädt");

    log.Clear();
    EXPECT_EQ(TextStrings::Get("ID_NO_SUCH_ROW"), "");
    EXPECT_EQ(Count(engine::LogLevel::Error, "ID_NO_SUCH_ROW is not a member of the rowIds enumeration."), 1);
    EXPECT_EQ(TextStrings::Get("id_loading"), "") << "row names are case-sensitive";
    // The two values just outside the table, one past the last row and one before the first.
    EXPECT_EQ(TextStrings::Get(static_cast<Id>(Localization::ROW_COUNT)), "");
    EXPECT_EQ(TextStrings::Get(static_cast<Id>(-1)), "");
    EXPECT_EQ(Count(engine::LogLevel::Error, "is outside the text table"), 2);

    log.Clear();
    // The header row does answer, with the code of the current language, but asking for it is
    // logged as an error by either kind of lookup.
    EXPECT_EQ(TextStrings::Get(Id::HEADER_CODE), "DE");
    EXPECT_EQ(TextStrings::Get("HEADER_CODE"), "DE");
    EXPECT_EQ(Count(engine::LogLevel::Error, "Someone is calling for error"), 2);
}

TEST_F(TextStringsTest, CountdownsReadTheDaysWordOfTheCurrentLanguage) {
    TextStrings* strings = Start();
    // Five days and three hours: only the whole days are shown.
    const Zorv::TimeSpan fiveDays(5, 3, 0, 0);
    EXPECT_EQ(ZorvExtensions::ToZorvString(fiveDays), "5 days");
    strings->Initialize("FR");
    EXPECT_EQ(ZorvExtensions::ToZorvString(fiveDays), "5 jours");
    strings->Initialize("JA");
    EXPECT_EQ(ZorvExtensions::ToZorvString(fiveDays), "5 日");
}

TEST(SystemLanguage, ASourceThatFailsOrAnswersNothingGivesUnknown) {
    // An exception from the source must not reach the caller; it counts as no answer, just like
    // the empty string below.
    SystemLanguage::SetSource([]() -> std::string { throw std::runtime_error("no device"); });
    EXPECT_EQ(SystemLanguage::Name(), "Unknown");
    SystemLanguage::SetSource([] { return std::string(); });
    EXPECT_EQ(SystemLanguage::Name(), "Unknown");
    SystemLanguage::SetSource([] { return std::string("Danish"); });
    EXPECT_EQ(SystemLanguage::Name(), "Danish");
    // The source is shared by the whole process, so it is reset here; this test has no fixture to
    // do it.
    SystemLanguage::SetSource({});
}

}  // namespace
}  // namespace text_test
