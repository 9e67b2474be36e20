// The remote configuration model: the built-in defaults, reading a received text onto them (absent members keep
// their defaults, maps gain entries, null stays null), the round trip, the announcement rules and the readers that
// take the configuration through a hook.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Marrowby/ConfigDownloader.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "ZorvLib/Lib/Helper/QuitGame.h"
#include "ZorvLib/Lib/UI/Widgets/ComingSoonButton.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "foundation/HostedTest.h"
#include "support/ParamNames.h"

namespace backend_test {
namespace {

using Zorv::ConfigDownloader;
using Config = ConfigDownloader::Config;

// Checks the configuration model without a backend: texts go through Read, and the results are
// inspected directly or handed to the downloader. The fixture counts ConfigUpdated announcements,
// so a test can tell a configuration that is merely in force from one that was announced as news.
class RemoteConfigTest : public foundation_test::HostedTest {
protected:
    // The address of owner serves only as the key under which the handler is registered and later
    // removed; its value is never used.
    RemoteConfigTest() { ConfigDownloader::ConfigUpdated.Add(&owner, [this] { ++updates; }); }
    // The event is static, so a handler left behind would write to the counter of a destroyed
    // fixture.
    ~RemoteConfigTest() override { ConfigDownloader::ConfigUpdated.Remove(&owner); }
    int owner = 0;
    int updates = 0;
};

TEST_F(RemoteConfigTest, WithoutAnyReplyEveryReaderSeesTheBuiltInDefaults) {
    ConfigDownloader* downloader = ConfigDownloader::Instance();
    const Config& config = downloader->config;
    ASSERT_TRUE(config.setting.has_value());
    const ConfigDownloader::Setting& s = *config.setting;
    EXPECT_EQ(s.MinGap, 90);
    // A fifth of MinGap: 90 gives 18, and further down 30 gives 6, 45 gives 9 and 55 gives 11.
    EXPECT_EQ(s.MinGapAdLocation(), 18);
    EXPECT_FLOAT_EQ(s.Adjust, 1.0f);
    // Zero ticks means that no time is set, which is why the coming-soon button answers false at
    // the end of this test.
    EXPECT_EQ(s.NewLevelsTime.Ticks(), 0);
    EXPECT_EQ(s.GoogleDevUrl, "market://search?q=pub:Tivarquel");
    // Compares six levels at once, so the order of the members has to match the order of the
    // expected numbers.
    EXPECT_EQ(std::vector<int>({s.AdLevelQuest, s.AdLevelSpinWheel, s.AdLevelLocalGift, s.AdLevelMap, s.AdLevelMenu,
                                s.AdLevelUnderground}),
              std::vector<int>({50, 50, 50, 100, 200, 20}));
    EXPECT_TRUE(s.ENABLE_IPGEO);
    EXPECT_FALSE(s.ENABLE_SEASONS);
    EXPECT_EQ(s.PromptDelayHours, 12);
    EXPECT_EQ(s.CoinsToAward, 100);
    EXPECT_TRUE(s.ShowAdAttribution);
    // Tests for a list that is present and empty; a null list would fail here.
    EXPECT_TRUE(config.toPromote && config.toPromote->empty());
    EXPECT_TRUE(config.toAward && config.toAward->empty());
    EXPECT_TRUE(config.dravikGoals && config.dravikGoals->empty());
    EXPECT_FALSE(config.IsTester);
    EXPECT_EQ(config.GetAdPrecisionVal("us"), 20);
    // There is no entry for "fr", so the value of "default" is used.
    EXPECT_EQ(config.GetAdPrecisionVal("fr"), 1);
    // Equality to the tick needs a clock that does not move between the creation of the record and
    // this line.
    EXPECT_EQ(config.DateCreated.Ticks(), ZorvUnbiasedTime::UtcNow().Ticks());
    EXPECT_EQ(QuitGame::PLAY_STORE(), "market://search?q=pub:Tivarquel");
    EXPECT_FALSE(ComingSoonButton::newLevelsTime());
}

// A received text and the check for the configuration read from it. The check is a function
// because each text touches different members.
struct ReadCase {
    std::string name;
    std::string json;
    std::function<void(const Config&)> check;
};

class RemoteConfigReadTest : public RemoteConfigTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(RemoteConfigReadTest, ReadsOntoTheDefaults) {
    std::shared_ptr<Config> config = ConfigDownloader::Read(GetParam().json);
    // Read answers null for a text it refuses, so this has to stop the test before the
    // dereference.
    ASSERT_NE(config, nullptr);
    GetParam().check(*config);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RemoteConfigReadTest,
    ::testing::Values(
        ReadCase{"one setting", R"({"setting": {"MinGap": 30}})",
                 [](const Config& c) {
                     EXPECT_EQ(c.setting->MinGap, 30);
                     EXPECT_EQ(c.setting->MinGapAdLocation(), 6);
                     // The text names only MinGap, so its neighbours in the same object keep their
                     // defaults and are not reset to zero.
                     EXPECT_EQ(c.setting->AdLevelMenu, 200);
                     EXPECT_EQ(*c.adPrecisionMap, (std::map<std::string, int32_t>{{"us", 20}, {"default", 1}}));
                     EXPECT_TRUE(c.toAward->empty());
                 }},
        ReadCase{"map gains entries", R"({"adPrecisionMap": {"de": 5, "us": 7}})",
                 [](const Config& c) {
                     // Merged key by key: "us" goes from 20 to 7, "de" is added, and "default"
                     // stays although the text does not mention it.
                     EXPECT_EQ(*c.adPrecisionMap,
                               (std::map<std::string, int32_t>{{"us", 7}, {"default", 1}, {"de", 5}}));
                 }},
        ReadCase{"null setting stays null", R"({"setting": null, "toAward": null})",
                 [](const Config& c) {
                     // An explicit null clears the member, whereas an absent one would have kept
                     // its default.
                     EXPECT_FALSE(c.setting.has_value());
                     EXPECT_FALSE(c.toAward.has_value());
                 }},
        ReadCase{"derived gap is ignored", R"({"setting": {"MinGap": 45, "MinGapAdLocation": 3}, "Unknown": 1})",
                 [](const Config& c) { EXPECT_EQ(c.setting->MinGapAdLocation(), 9); }},
        ReadCase{"lists take their entries",
                 R"({"dravikGoals": [{"GameId": "other", "LevelGoals": [10, 20]}], "IsTester": true,
                     "toPromote": [{"name": "Other game", "weightage": 3, "status": 1}]})",
                 [](const Config& c) {
                     // Guards the indexing in the next line; when it fails, it leaves only this
                     // lambda.
                     ASSERT_EQ(c.dravikGoals->size(), 1u);
                     EXPECT_EQ((*c.dravikGoals)[0].LevelGoals, (std::vector<int32_t>{10, 20}));
                     EXPECT_TRUE(c.IsTester);
                     ASSERT_EQ(c.toPromote->size(), 1u);
                     EXPECT_EQ((*c.toPromote)[0].status, Zorv::PromoApp::Status::NOT_INSTALLED);
                 }},
        ReadCase{"out of range back to defaults", R"({"setting": {"MinGap": -1, "Adjust": 0, "CoinsToAward": 50}})",
                 [](const Config& c) {
                     // Each value is judged by itself: -1 and 0 fall back to their defaults, while
                     // the 50 beside them is kept.
                     EXPECT_EQ(c.setting->MinGap, 90);
                     EXPECT_FLOAT_EQ(c.setting->Adjust, 1.0f);
                     EXPECT_EQ(c.setting->CoinsToAward, 50);
                 }}),
    testsupport::CaseName());

TEST_F(RemoteConfigTest, TextsThatAreNoConfigurationAreRefusedWithALine) {
    // Each text fails differently: no JSON at all, an array where an object is needed, a setting
    // of the wrong type, and one byte over the size limit.
    for (const std::string& text : std::vector<std::string>{"not json", "[1, 2]", R"({"setting": "fast"})",
                                   std::string(ConfigDownloader::MAX_CONFIG_BYTES + 1, ' ')}) {
        // Clearing per text makes the count below mean exactly one line for each refusal, not a
        // running total.
        log.Clear();
        // The last text is longer than MAX_CONFIG_BYTES, so the message shows only the first 20
        // characters.
        EXPECT_EQ(ConfigDownloader::Read(text), nullptr) << text.substr(0, 20);
        EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u) << text.substr(0, 20);
    }
}

TEST_F(RemoteConfigTest, ARecordWrittenAndReadBackKeepsItsValues) {
    std::shared_ptr<Config> sent = ConfigDownloader::Read(
        R"({"setting": {"MinGap": 55, "Adjust": 1.25, "NewLevelsTime": "2024-05-01T00:00:00Z"},
            "fbToGameMap": {"a": "b"}, "IsTester": true})");
    ASSERT_NE(sent, nullptr);
    const std::string written = Zorv::ZorvJsonConvert::SerializeObject(*sent, "");
    // The derived gap is written out, 55 / 5 = 11, although reading ignores it.
    EXPECT_NE(written.find("\"MinGapAdLocation\":11"), std::string::npos);
    std::shared_ptr<Config> back = ConfigDownloader::Read(written);
    ASSERT_NE(back, nullptr);
    // Comparing the two written texts covers every member that is written, without listing them
    // here.
    EXPECT_EQ(Zorv::ZorvJsonConvert::SerializeObject(*back, ""), written);
    // A position of 0 means that the text starts this way. The next check only asks for its piece
    // to occur somewhere.
    EXPECT_EQ(back->setting->ToString().find("[Setting: MinGap=55, MinGapAdLocation=11, Adjust=1.25"), 0u);
    EXPECT_NE(back->setting->ToString().find("PromptDelayHours=12,CoinsToAward=100 ]"), std::string::npos);
}

TEST_F(RemoteConfigTest, AHandOverIsInForceAtOnceAndAnnouncedOnce) {
    ConfigDownloader* downloader = ConfigDownloader::Instance();
    // Handing over null is no news and must not be announced.
    downloader->ConfigDownloaded(nullptr);
    EXPECT_EQ(updates, 0);
    std::shared_ptr<Config> received = ConfigDownloader::Read(
        R"({"setting": {"GoogleDevUrl": "https://play.example/dev", "NewLevelsTime": "2030-01-01T00:00:00Z"}})");
    downloader->ConfigDownloaded(received);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(downloader->config.setting->GoogleDevUrl, "https://play.example/dev");
    // Reads the address through its hook and has to follow the new configuration with no further
    // call.
    EXPECT_EQ(QuitGame::PLAY_STORE(), "https://play.example/dev");
    ASSERT_TRUE(ComingSoonButton::newLevelsTime());
    // A cached record replaces the configuration in force, as the MinGap of 12 shows, but leaves
    // the announcement count at 1.
    downloader->UseCached(*ConfigDownloader::Read(R"({"setting": {"MinGap": 12}})"));
    EXPECT_EQ(updates, 1) << "a cached record is not news";
    EXPECT_EQ(downloader->config.setting->MinGap, 12);
}

}  // namespace
}  // namespace backend_test
