// The one-time progress goals (once per install, across restarts) and the device record's delta rules, its
// identity members and the store snapshot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BackendFixture.h"
#include "DravikAPI/API/Model/RegisterDeviceRequest.h"
#include "Marrowby/GameGoals/AppGroupData.h"
#include "Marrowby/GameGoals/GameStoreData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Marrowby/GameGoals/GoalManager.h"
#include "Scripts/BoostManager.h"
#include "Scripts/ItemManager.h"
#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalytics.h"
#include "Scripts/Shop/SeasonalPackManager.h"
#include "ZorvLib/Core/ZorvIpReader.h"
#include "engine/storage/ObscuredPrefs.h"
#include "support/ParamNames.h"

namespace backend_test {
namespace {

using Zorv::Dravik::API::RegisterDeviceRequest;

// Checks what the game reports and records from its local state, without looking at a backend
// request. The goal tests collect analytics hits as "action label" strings in order of arrival, so
// a repeated or misplaced goal shows; after a restart they have to listen again before completing
// more levels. The record tests launch in their constructor, build a device record and compare it
// with copies that differ in chosen members. The snapshot tests set the game's managers first,
// read them into a snapshot and compare its members or its JSON text.
class GoalsTest : public BackendFixture {
protected:
    GoalsTest() { Listen(); }
    ~GoalsTest() override { Zorv::ZorvGoogleAnalytics::OnEventHit.Remove(this); }
    void Listen() {
        // Keyed by `this` for the destructor's Remove. Hits of other categories are skipped, and a
        // hit without a label would be kept as its action and a trailing space.
        Zorv::ZorvGoogleAnalytics::OnEventHit.Add(this, [this](const Zorv::ZorvGoogleAnalytics::EventHit& hit) {
            if (hit.category == "Goal") goals.push_back(hit.action + " " + hit.label.value_or(""));
        });
    }
    std::vector<std::string> goals;
};

// Of the levels played, 1, 100 and 2000 are milestones; 2, 99, 150 and 2100 are not, and the
// second 100 is already on the list. After the restart 100 stays silent again and 200 is new,
// which makes four goals.
TEST_F(GoalsTest, EachMilestoneIsReportedOncePerInstallAcrossRestarts) {
    GoalManager::Instance()->Initialize();
    // Initialize writes an empty list at once; an absent key would have given "missing".
    EXPECT_EQ(engine::ObscuredPrefs::GetString(GoalManager::PP_KEY, "missing"), "[]");
    for (int level : {1, 2, 99, 100, 150, 2000, 2100, 100}) GoalManager::Instance()->CompletedLevel(level);
    EXPECT_EQ(goals, (std::vector<std::string>{"Progress COMPLETE_LEVEL_0001", "Progress COMPLETE_LEVEL_0100",
                                               "Progress COMPLETE_LEVEL_2000"}));
    Restart();
    Listen();
    GoalManager::Instance()->CompletedLevel(100);
    GoalManager::Instance()->CompletedLevel(200);
    EXPECT_EQ(goals.size(), 4u);
    EXPECT_EQ(goals.back(), "Progress COMPLETE_LEVEL_0200");
    // The list keeps the order in which the goals were reached and is not sorted: 0 for level 1, 1
    // for level 100, 20 for level 2000, then 2 for level 200.
    EXPECT_EQ(engine::ObscuredPrefs::GetString(GoalManager::PP_KEY, ""), "[0,1,20,2]");
}

// The broken text is stored before the manager is first used here. It is then replaced by a new
// list, so whatever goals it held can be reported once more.
TEST_F(GoalsTest, AnUnreadableListCountsAsNoneAndIsLogged) {
    engine::ObscuredPrefs::SetString(GoalManager::PP_KEY, "{\"broken\"");
    GoalManager::Instance()->CompletedLevel(1);
    EXPECT_EQ(goals.size(), 1u);
    EXPECT_EQ(Count(engine::LogLevel::Error, "GoalManager: the stored goals are unreadable"), 1);
    EXPECT_EQ(engine::ObscuredPrefs::GetString(GoalManager::PP_KEY, ""), "[0]");
}

class DeviceRecordTest : public BackendFixture {
protected:
    DeviceRecordTest() { Launch(); }
    // Reads the state as it is at the call, so a test changes something and calls it again to see
    // the effect.
    static RegisterDeviceRequest Fresh() {
        RegisterDeviceRequest record;
        record.Initialize();
        return record;
    }
};

// The comparison runs one way, from this record to the copy: without a copy all is new, a
// differing SysLang counts, but a name set only in the copy does not, nor does a different Tier.
TEST_F(DeviceRecordTest, OnlyAValueThatIsSetAndNewCountsAsAChange) {
    const RegisterDeviceRequest mine = Fresh();
    EXPECT_TRUE(mine.HasNewDataToUpload(nullptr));
    RegisterDeviceRequest copy = mine;
    EXPECT_FALSE(mine.HasNewDataToUpload(&copy));

    copy.SysLang = "German";
    EXPECT_TRUE(mine.HasNewDataToUpload(&copy));
    // Back to an identical copy, so the previous difference cannot decide the next check.
    copy = mine;
    copy.FbName = "Someone";  // gone here: not reported
    EXPECT_FALSE(mine.HasNewDataToUpload(&copy));
    copy = mine;
    copy.Tier = 9;
    copy.CBCampSource = "campaign";  // the backend's own members are not compared
    EXPECT_FALSE(mine.HasNewDataToUpload(&copy));
}

TEST_F(DeviceRecordTest, AgainstAnIdenticalCopyOnlyTheIdentifyingPairAndTierRemain) {
    RegisterDeviceRequest mine = Fresh();
    // Copied first, because RemoveDuplicates clears members of `mine` itself.
    const RegisterDeviceRequest copy = mine;
    mine.RemoveDuplicates(&copy);
    // Comparing the text shows that the dropped members are absent, not written as null.
    EXPECT_EQ(mine.ToJson(Zorv::Formatting::None),
              std::string(R"({"AdvId":")") + ADV_ID + R"(","GameId":")" + GAME_ID + R"(","Tier":0})");
}

TEST_F(DeviceRecordTest, TheGeoIpCountryReplacesTheLocaleOnlyWhenTheSwitchIsOn) {
    ZorvIpReader* geo = ZorvIpReader::Instance();
    auto result = std::make_shared<ZorvIpReader::Response>();
    result->country_code = "DE";
    result->country_name = "Germany";
    result->region_name = "Bavaria";
    geo->result = result;
    RegisterDeviceRequest record = Fresh();
    EXPECT_EQ(record.Country, "DE");
    EXPECT_EQ(record.CountryName, "Germany");
    EXPECT_EQ(record.RegionName, "Bavaria");
    ASSERT_TRUE(record.Language.has_value());
    // The language keeps its locale form with a colon even when the country comes from the lookup.
    EXPECT_NE(record.Language->find(':'), std::string::npos);

    auto config = std::make_shared<Zorv::ConfigDownloader::Config>();
    config->setting->ENABLE_IPGEO = false;
    // The lookup result stays in place, so the switch alone makes the next record fall back to the
    // locale.
    Zorv::ConfigDownloader::Instance()->ConfigDownloaded(config);
    record = Fresh();
    ASSERT_TRUE(record.Country.has_value());
    EXPECT_NE(record.Country->find(':'), std::string::npos) << *record.Country;
    EXPECT_FALSE(record.CountryName.has_value());
}

TEST_F(DeviceRecordTest, TheStoreSnapshotCountsTheInventoryAndTheInfiniteMinutes) {
    ItemManager::Instance()->SetInfinite(200.5f);  // 3 hours 20.5 minutes
    ItemManager::Gems = 120;
    ItemManager::Lifes = 3;
    ItemManager::Spins = 2;
    BoostManager::Instance()->boostPurchased = std::map<BoostType, int>{{BoostType::Bomb, 2}};
    Zorv::GameStoreData store;
    store.Initialize();
    // 200.5 minutes become 201; cutting off the fraction would give 200.
    EXPECT_EQ(store.RemaingMinutesOfInfiniteLife, 201);
    EXPECT_EQ(store.ToJson(Zorv::Formatting::None),
              R"({"Gems":120,"Life":3,"Spin":2,"CapOfLife":4,"Boosts":{"Bomb":2},"RemaingMinutesOfInfiniteLife":201})");
}

TEST_F(DeviceRecordTest, TheSaveDataSnapshotCopiesTheGameAndWritesItBack) {
    LevelPlayerPrefs::SetScore(5, 300);
    AppGroupData snapshot;
    snapshot.ReadFromLocal();
    // One entry per level up to LAST_LEVEL, whether or not it has been played.
    EXPECT_EQ(snapshot.levelToScoreMap.size(), static_cast<size_t>(AppGroupData::LAST_LEVEL));
    EXPECT_EQ(snapshot.levelToScoreMap[5], 300);
    EXPECT_EQ(snapshot.coinsToAward, 100);
    EXPECT_EQ(snapshot.selectedLanguage, "EN");
    EXPECT_EQ(snapshot.hasPackPurchased.size(), 4u);
    EXPECT_FALSE(snapshot.hasPackPurchased[1]);

    snapshot.ReadFromLocal();  // the scores are there already: the first repeat stops the copy
    EXPECT_EQ(Count(engine::LogLevel::Error, "Something is wrong while reading local data "), 1);

    // Changed in the snapshot alone; the game sees these values only after SetToLocal.
    snapshot.levelToScoreMap[6] = 450;
    snapshot.maxUnlockedLevel = 7;
    snapshot.hasPackPurchased[2] = true;
    snapshot.SetToLocal();
    // Entry 2 of the snapshot is PackType::PREMIUM. WELCOME was left false, which shows that
    // writing back does not mark other packs along with it.
    EXPECT_TRUE(SeasonalPackManager::Instance()->IsPackPurchased(SeasonalPackManager::PackType::PREMIUM));
    EXPECT_FALSE(SeasonalPackManager::Instance()->IsPackPurchased(SeasonalPackManager::PackType::WELCOME));
    EXPECT_EQ(LevelPlayerPrefs::GetScore(6), 450);
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 7);
}

}  // namespace
}  // namespace backend_test
