// The per-game constants and the message bank: English texts with the short game link, the localized rows in every
// other language, the come-back texts that follow a language change, and configured values that are checked.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "Scripts/Communicator.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "engine/core/Random.h"
#include "support/ParamNames.h"

namespace analytics_test {
namespace {

using Row = Localization::rowIds;

constexpr const char* LINK = "plinkory.example/get";

class CommunicatorTest : public AnalyticsFixture {
protected:
    CommunicatorTest() {
        Communicator::Setting setting;
        setting.gameLink = LINK;
        setting.crossPromoBase = "https://static.example/crosspromo/";
        setting.fbGameIds = {{"1111", "plinkory"}, {"2222", "otherbubbles"}};
        Communicator::UseForTests(setting);
        engine::Random::Seed(7);
    }
    static void Speak(const std::string& code) { TextStrings::Instance()->Initialize(code); }
    static bool Contains(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
};

TEST_F(CommunicatorTest, AnEnglishShareTextAlwaysEndsWithOneBlankAndTheShortLink) {
    for (int i = 0; i < 50; ++i) {
        const std::string text = Communicator::GetSharingText();
        ASSERT_TRUE(text.ends_with(std::string(" ") + LINK)) << text;
        EXPECT_FALSE(text.ends_with(std::string("  ") + LINK)) << text;
        EXPECT_TRUE(Contains(text, "Plinkory")) << text;
        EXPECT_FALSE(Contains(text, "{")) << text;
    }
}

TEST_F(CommunicatorTest, AnEnglishLevelPokeNamesTheLevelAndTheLinkAboutHalfTheTime) {
    const int draws = 400;
    int levelTexts = 0;
    for (int i = 0; i < draws; ++i) {
        const std::string text = Communicator::GetBooMessage(7);
        EXPECT_TRUE(Contains(text, LINK)) << text;
        EXPECT_FALSE(Contains(text, "{")) << text;
        levelTexts += Contains(text, "level 7") ? 1 : 0;
    }
    // A fair choice lands near 200; these bounds fail only when it is far off (more than five deviations).
    EXPECT_GT(levelTexts, 150);
    EXPECT_LT(levelTexts, 250);
}

struct RowCase {
    const char* name;
    std::function<std::string()> text;
    std::function<std::string()> row;
};

class LocalizedTextTest : public CommunicatorTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(LocalizedTextTest, ComesFromItsRowOnceTheLanguageIsNotEnglish) {
    const RowCase& c = GetParam();
    Speak("DE");
    const std::string row = c.row();
    EXPECT_FALSE(row.empty());
    EXPECT_EQ(c.text(), row);
    Speak("EN");
    EXPECT_NE(c.text(), row) << "English has texts of its own";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizedTextTest,
    ::testing::Values(
        RowCase{"share", [] { return Communicator::GetSharingTextWithoutLink(); },
                [] { return TextStrings::GetFmt(Row::ID_SHARE_TEXT, "Plinkory"); }},
        RowCase{"share for a level", [] { return Communicator::GetSharingText(7); },
                [] { return TextStrings::GetFmt(Row::ID_SHARE_TEXT, "Plinkory") + " - " + LINK; }},
        RowCase{"rate", [] { return Communicator::RateMeDialog(); }, [] { return TextStrings::Get(Row::ID_RATE_TEXT); }},
        RowCase{"invite", [] { return Communicator::FbInviteDialog(); },
                [] { return TextStrings::Get(Row::ID_FB_INVITE_TEXT); }},
        RowCase{"boo", [] { return Communicator::GetBooMessage(); }, [] { return TextStrings::Get(Row::ID_BOO_TEXT); }},
        RowCase{"boo for a level", [] { return Communicator::GetBooMessage(7); },
                [] { return TextStrings::GetFmt(Row::ID_BOO_LEVEL_TEXT, 7); }},
        RowCase{"chasing", [] { return Communicator::GetChasingMessage(); },
                [] { return TextStrings::Get(Row::ID_CHASING_TEXT); }},
        RowCase{"chasing for a level", [] { return Communicator::GetChasingMessage(7); },
                [] { return TextStrings::GetFmt(Row::ID_CHASING_LEVEL_TEXT, 7); }}),
    testsupport::CaseName{});

TEST_F(CommunicatorTest, TheComeBackTextsFollowTheLanguageAtTheNextCall) {
    const std::vector<std::string> english = Communicator::GetMissYouNotificationText();
    ASSERT_EQ(english.size(), 8u);
    EXPECT_EQ(std::set<std::string>(english.begin(), english.end()).count(TextStrings::Get(Row::ID_NOTI_MSG_1)), 1u);
    Speak("FR");
    const std::vector<std::string> french = Communicator::GetMissYouNotificationText();
    ASSERT_EQ(french.size(), 8u);
    const std::set<std::string> frenchSet(french.begin(), french.end());
    EXPECT_EQ(frenchSet.count(TextStrings::Get(Row::ID_NOTI_MSG_1)), 1u);
    EXPECT_EQ(frenchSet.count(english.front()), 0u);
}

TEST_F(CommunicatorTest, ConfiguredGamesPicturesAndPackagesAnswerFromTheirTables) {
    EXPECT_EQ(Communicator::GetDravikGameIdFromFbGameId("1111"), "plinkory");
    EXPECT_EQ(Communicator::GetDravikGameIdFromFbGameId("9999"), "");
    std::set<std::string> pictures;
    for (int i = 0; i < 100; ++i) pictures.insert(Communicator::GetMyPromoPicPath());
    std::set<std::string> expected;
    for (int n = 1; n <= Communicator::PROMO_PICTURES; ++n) {
        expected.insert("https://static.example/crosspromo/plinkory/interstitials/" + std::to_string(n) + ".png");
    }
    EXPECT_EQ(pictures, expected);
    EXPECT_EQ(Communicator::PACKAGE(), Communicator::PACKAGE_NAME);
}

struct CheckedCase {
    const char* name;
    std::function<void(Communicator::Setting&)> set;
    std::function<bool(const Communicator::Setting&)> holds;
    /// Part of the line that says what was dropped; empty: no error line.
    std::string line;
};

class CheckedSettingTest : public CommunicatorTest, public ::testing::WithParamInterface<CheckedCase> {};

TEST_P(CheckedSettingTest, KeepsUsableValuesAndEmptiesTheOthersWithALine) {
    const CheckedCase& c = GetParam();
    Communicator::Setting raw;
    c.set(raw);
    const Communicator::Setting checked = Communicator::Checked(raw);
    EXPECT_TRUE(c.holds(checked));
    if (c.line.empty()) {
        EXPECT_TRUE(log.Errors().empty());
    } else {
        EXPECT_EQ(log.Count(engine::LogLevel::Error, c.line), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckedSettingTest,
    ::testing::Values(
        CheckedCase{"short link kept", [](auto& s) { s.gameLink = LINK; },
                    [](const auto& s) { return s.gameLink == LINK; }, ""},
        CheckedCase{"short link with a scheme", [](auto& s) { s.gameLink = "https://plinkory.example/get"; },
                    [](const auto& s) { return s.gameLink.empty(); }, "short game link"},
        CheckedCase{"short link with a placeholder", [](auto& s) { s.gameLink = "plinkory.example/{0}"; },
                    [](const auto& s) { return s.gameLink.empty(); }, "short game link"},
        CheckedCase{"web site over plain http", [](auto& s) { s.websiteUri = "http://maker.example"; },
                    [](const auto& s) { return s.websiteUri.empty(); }, "not an https address"},
        CheckedCase{"web site over https", [](auto& s) { s.websiteUri = "https://maker.example"; },
                    [](const auto& s) { return s.websiteUri == "https://maker.example/"; }, ""},
        CheckedCase{"too many games",
                    [](auto& s) {
                        for (int i = 0; i <= static_cast<int>(Communicator::MAX_GAME_IDS); ++i) {
                            s.fbGameIds[std::to_string(i)] = "game";
                        }
                    },
                    [](const auto& s) { return s.fbGameIds.empty(); }, "too long"}),
    testsupport::CaseName{});

}  // namespace
}  // namespace analytics_test
