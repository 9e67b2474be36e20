// The backend's player records and the managers' rules that need no network: the upload form of a score, account
// links compared member by member, odd reply entries that saturate or drop alone, the account that stands for a
// user, the own accounts listed once, the loader's batching rule and what the root keeps out of the log.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Dravik/DataModel/BaseModelSingleton.h"
#include "Dravik/DataModel/DravikScore.h"
#include "Dravik/DataModel/DravikSocialMap.h"
#include "Dravik/DataModel/DravikUserData.h"
#include "Dravik/Managers/DravikGoalManager.h"
#include "Dravik/Managers/DravikSocialMapManager.h"
#include "Dravik/Managers/DravikUserDataManager.h"
#include "Dravik/Requests/LoadScoreResponse.h"
#include "Dravik/Requests/ScoreReply.h"
#include "IdentityFixture.h"
#include "Marrowby/ConfigDownloader.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "support/ParamNames.h"

namespace backend_test {
namespace {

using namespace Zorv::Dravik;
using json = nlohmann::json;

TEST(BackendRecords, AScoreForUploadCarriesItsLevelValueAndDateOnly) {
    DravikScore score;
    score.LevelId = 12;
    score.ScoreValue = 4500;
    // Members without a value, such as the UserId nobody set here, are left out rather than
    // written as null. DateUpdated is no such member: never assigned, it still goes up as the
    // first day of year 1. The whole text is compared, so the order of the members counts too.
    EXPECT_EQ(Zorv::ZorvJsonConvert::SerializeObjectIgnoreNull(score, Zorv::Formatting::None, ""),
              R"({"LevelId":12,"ScoreValue":4500,"DateUpdated":"0001-01-01T00:00:00"})");
    // The game comes first and five bars part it from the user; swapping the arguments would give
    // another key.
    EXPECT_EQ(DravikScore::GetKey("game", "user"), "game|||||user");
}

// One edit of an otherwise equal link, and whether the two still count as the same. The edit is a
// plain function pointer, so the lambdas in the table cannot capture anything.
struct SameCase {
    const char* name;
    void (*change)(DravikSocialMap&);
    bool same;
};

class SocialMapSameTest : public ::testing::TestWithParam<SameCase> {};

TEST_P(SocialMapSameTest, TwoLinksAreTheSameOnlyWhenEveryMemberIs) {
    DravikSocialMap a;
    a.SocialId = "Facebook.1";
    a.UserId = "u-1";
    a.Name = "Kim";
    a.PhotoUrl = "https://photos.example/1.png";
    // The copy is taken once all members are set, so the row's edit is the only difference between
    // the two.
    DravikSocialMap b = a;
    GetParam().change(b);
    EXPECT_EQ(a.IsSame(&b), GetParam().same);
    // A missing link is different from any present one, not an error.
    EXPECT_FALSE(a.IsSame(nullptr));
}

// A member that is set on one side only counts as a difference, whether it went away (PhotoGone)
// or came (EmailAdded, where the first link has no email). DateUpdated is the exception: three
// days apart, the links are still the same.
INSTANTIATE_TEST_SUITE_P(
    Links, SocialMapSameTest,
    ::testing::Values(SameCase{"Unchanged", [](DravikSocialMap&) {}, true},
                      SameCase{"OtherPhoto", [](DravikSocialMap& m) { m.PhotoUrl = "https://photos.example/2.png"; }, false},
                      SameCase{"PhotoGone", [](DravikSocialMap& m) { m.PhotoUrl.reset(); }, false},
                      SameCase{"EmailAdded", [](DravikSocialMap& m) { m.Email = "kim@example.org"; }, false},
                      SameCase{"OtherDateOnly", [](DravikSocialMap& m) { m.DateUpdated = m.DateUpdated.AddDays(3); }, true}),
    testsupport::CaseName());

// One score entry as raw JSON text, placed unquoted into a reply, so a row can hold any JSON value
// and not just an object.
struct ReplyCase {
    const char* name;
    const char* scores;
    /// The levels read, with their values; empty when the entry is dropped.
    std::vector<std::pair<int64_t, int64_t>> read;
};

class ScoreReplyTest : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(ScoreReplyTest, AnOddEntryIsSaturatedOrDroppedAloneAndTheRestOfTheReplyReads) {
    // The odd entry goes first and a good one follows it, so a reader that gave up at the odd
    // entry would lose level 2 and fail the case.
    const std::string text = std::string(R"({"SocialMaps":[{"SocialId":"Google.7","UserId":"u-7"}],"Scores":[)") +
                             GetParam().scores + R"(,{"LevelId":2,"UserId":"u-7","ScoreValue":20}]})";
    LoadScoreResponse response;
    ASSERT_TRUE(ScoreReply::Read(text, response, "test"));
    // Must stop the test here: the loop below dereferences the scores.
    ASSERT_TRUE(response.Scores && response.SocialMaps);
    std::vector<std::pair<int64_t, int64_t>> read;
    for (const DravikScore& score : *response.Scores) read.emplace_back(score.LevelId, score.ScoreValue);
    auto expected = GetParam().read;
    // The good entry is expected in every case. A dropped entry therefore leaves exactly {2, 20},
    // while Plain gives {1, 10} and then {2, 20}.
    expected.emplace_back(2, 20);
    EXPECT_EQ(read, expected);
}

// 18446744073709551615 is the largest unsigned 64-bit number and does not fit a signed one, so it
// reads as INT64_MAX, as 1e30 does. 99.9 is cut to 99, not rounded to 100. A score given as text,
// or an entry that is a bare number, has no usable value and is dropped.
INSTANTIATE_TEST_SUITE_P(
    Entries, ScoreReplyTest,
    ::testing::Values(ReplyCase{"Plain", R"({"LevelId":1,"ScoreValue":10})", {{1, 10}}},
                      ReplyCase{"BeyondSigned64", R"({"LevelId":1,"ScoreValue":18446744073709551615})", {{1, INT64_MAX}}},
                      ReplyCase{"HugeFloat", R"({"LevelId":1,"ScoreValue":1e30})", {{1, INT64_MAX}}},
                      ReplyCase{"Fraction", R"({"LevelId":3,"ScoreValue":99.9})", {{3, 99}}},
                      ReplyCase{"TextScore", R"({"LevelId":1,"ScoreValue":"lots"})", {}},
                      ReplyCase{"NotAnObject", R"(17)", {}}),
    testsupport::CaseName());

// The first text is valid JSON but an array, the second breaks off in the middle. Both come back
// as false, with no exception reaching the caller.
TEST(BackendRecords, AReplyThatIsNoObjectReadsAsNothing) {
    LoadScoreResponse response;
    EXPECT_FALSE(ScoreReply::Read("[1,2]", response, "test"));
    EXPECT_FALSE(ScoreReply::Read("{\"Scores\":", response, "test"));
}

/// A record that keeps itself in the store under its own name.
struct KeptNote : BaseModelSingleton<KeptNote> {
    std::string text;
};
// DateUpdated is not declared in the struct above; it comes from the base and has to be listed
// beside the record's own member.
ZORV_RECORD(KeptNote, text, DateUpdated)

class BackendManagersTest : public IdentityFixture {
protected:
    BackendManagersTest() { LaunchBackend(); }
    static DravikSocialMap Map(const char* socialId, const char* user) {
        DravikSocialMap map;
        map.SocialId = socialId;
        map.UserId = user;
        return map;
    }
};

TEST_F(BackendManagersTest, ASocialNetworkAccountStandsForItsUserWhicheverComesFirst) {
    DravikSocialMapManager& social = *Root().SocialMapManager;
    // u-1 has its Facebook account second and u-2 has two accounts that are not Facebook.
    // Facebook.9 takes the place of Google.5, but Twitter.3 does not displace Google.6 and is
    // logged as rejected.
    social.SocialMapsLoaded(std::vector<DravikSocialMap>{Map("Google.5", "u-1"), Map("Facebook.9", "u-1"),
                                                         Map("Google.6", "u-2"), Map("Twitter.3", "u-2")});
    EXPECT_EQ(social.FriendIds, (std::set<std::string>{"u-1", "u-2"}));
    EXPECT_EQ(social.UserIdMap.at("u-1").SocialId, "Facebook.9");
    EXPECT_EQ(social.UserIdMap.at("u-2").SocialId, "Google.6") << "of two others, the first in map order stays";
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "rejecting map: Twitter.3"), 1);
    EXPECT_EQ(social.GetUserId("Google.5"), "u-1");
    EXPECT_FALSE(social.GetUserId("Google.404").has_value());
    // Kept across runs.
    RestartGame();
    // Root() is asked again after the restart, because the reference taken above belongs to the
    // run that ended.
    LaunchBackend();
    Root().SocialMapManager->ReadLocal();
    // All four accounts are kept, Twitter.3 too: being rejected only means that it does not stand
    // for u-2, not that the link is forgotten.
    EXPECT_EQ(Root().SocialMapManager->SocialIdMap.size(), 4u);
}

TEST_F(BackendManagersTest, TheOwnAccountsGoUpOnceUnlessForced) {
    Login().CachedCredentials().CognitoId = "u-me";
    accounts.facebookUserId = FB_USER;
    // The third member is the photo. Left blank, it must end up as no PhotoUrl at all, which is
    // checked below.
    accounts.facebookProfile = DravikAccounts::Profile{"Ann", "ann@example.org", ""};
    accounts.gameServiceExists = accounts.gameServiceConnected = true;
    accounts.googlePlayerId = "g-42";
    DravikSocialMapManager& social = *Root().SocialMapManager;
    // Asking already marks the accounts as listed. No upload is reported before the second
    // unforced call, and yet that call returns nothing.
    const auto first = social.GetSocialMapsToUpload(false);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].SocialId, "Google.g-42");
    EXPECT_FALSE(first[0].Name.has_value());
    EXPECT_EQ(first[1].SocialId, "Facebook.1001");
    EXPECT_EQ(first[1].Email, "ann@example.org");
    EXPECT_FALSE(first[1].PhotoUrl.has_value());
    EXPECT_EQ(first[1].UserId, "u-me");
    EXPECT_TRUE(social.GetSocialMapsToUpload(false).empty());
    EXPECT_EQ(social.GetSocialMapsToUpload(true).size(), 2u);
    // Only the Facebook link carries this name, so it alone differs from what was listed and comes
    // back; the Google link stays out.
    accounts.facebookProfile->name = "Ann B.";
    EXPECT_EQ(social.GetSocialMapsToUpload(false).size(), 1u);
}

TEST_F(BackendManagersTest, LinkedFriendsAreAskedForOnceEachWithThePlayer) {
    DravikScoreLoader& loader = *Root().ScoreLoader;
    // The player is the second half of all three pairs, so six ids come in and four distinct ones
    // may be queued.
    Root().SocialMapManager->OnLinkFriendUpdate({{"f-1", "me"}, {"f-2", "me"}, {"f-3", "me"}});
    std::vector<std::string> asked = loader.pendingFriendUserIdsQueue;
    // The queue's order is not part of the rule, so the ids are sorted before the comparison.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"f-1", "f-2", "f-3", "me"}));
}

// The earlier of the old and the new plan wins, and a plan is at least one second away from the
// moment of asking. Traced from the start: 10 s plans 10; two seconds later 5 s means 7 and wins,
// 15 s means 17 and is ignored, and 0 s is raised to 1 s, which means 3.
TEST_F(BackendManagersTest, TheLoaderKeepsAnEarlierPlanButNeverComesCloserThanOneSecond) {
    DravikScoreLoader& loader = *Root().ScoreLoader;
    const float start = static_cast<float>(Now());
    loader.Enqueue(10.0f);
    EXPECT_FLOAT_EQ(loader.nextHit, start + 10.0f);
    // Two seconds stay well short of the hit planned at ten, so the plan is still open when the
    // next call moves it.
    StepSeconds(2.0);
    loader.Enqueue(5.0f);
    EXPECT_NEAR(loader.nextHit, start + 7.0f, 0.02);
    loader.Enqueue(15.0f);
    EXPECT_NEAR(loader.nextHit, start + 7.0f, 0.02);
    loader.Enqueue(0.0f);
    EXPECT_NEAR(loader.nextHit, start + 3.0f, 0.02);
    EXPECT_TRUE(loader.isFetchPending);
}

TEST_F(BackendManagersTest, ARequestWithNothingToAskIsNotSentAndAnEmptyReplyStillTellsOfData) {
    DravikScoreLoader& loader = *Root().ScoreLoader;
    // The queue is emptied and the timer of the player's own data set to three hours, so that
    // LoadNow finds neither friends nor own data to ask for.
    loader.pendingSocialQueue = {};
    Zorv::ZorvEventManager::Instance()->ResetRegisterEventHours(DravikScoreLoader::EVENT_LOAD_MY_DATA, 3.0f);
    loader.LoadNow();
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "There is nothing to load, ignoring the request"), 1);
    // A request that was skipped must not leave the loader marked as busy, as no reply would come
    // to clear the mark.
    EXPECT_FALSE(loader.isFetching);
    int loaded = 0;
    // The counter's address is the key under which the listener is removed again. It has to go
    // before the test ends, since it holds a reference to this local variable.
    Dravik::OnDataLoaded.Add(&loaded, [&loaded] { ++loaded; });
    loader.ScoresLoadedFromCloud({});
    Dravik::OnDataLoaded.Remove(&loaded);
    EXPECT_EQ(loaded, 1);
}

TEST_F(BackendManagersTest, ACrossGameKeyQueuedThreeTimesIsAskedOnce) {
    DravikScoreLoader& loader = *Root().ScoreLoader;
    Login().CachedCredentials().CognitoId = "u-me";
    const SocialKey key{std::string("Facebook.1001"), std::string("other-game")};
    // The key is repeated within one call and again in a second call with the other flag, so
    // neither repetition may add an entry.
    loader.LoadCrossUserData({key, key}, false);
    loader.LoadCrossUserData({key}, true);
    // Sends at once instead of waiting for the planned time; Settle then lets the exchange finish
    // before the bodies are read.
    loader.LoadNow();
    Settle();
    const auto bodies = Bodies(LOAD);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["CrossPromoIds"], (json{{{"SocialId", "Facebook.1001"}, {"GameId", "other-game"}}}));
}

TEST_F(BackendManagersTest, TheUserDataSnapshotCutsPlayMinutesAndAFirstOneAlwaysCountsAsChanged) {
    Zorv::LocalAnalytics::Instance()->LocalData().TotalPlayTimeMin = 12.9;
    DravikUserData snapshot;
    snapshot.Initialize();
    ASSERT_TRUE(snapshot.LocalAnalyticsData);
    // 12.9 minutes become 12 in the snapshot, which holds its own copy: the cut must not reach the
    // running total, or the fraction would be lost with every snapshot.
    EXPECT_EQ(snapshot.LocalAnalyticsData->TotalPlayTimeMin, 12.0);
    EXPECT_EQ(Zorv::LocalAnalytics::Instance()->LocalData().TotalPlayTimeMin, 12.9) << "the running total stays";
    // With no earlier snapshot to compare with, the answer is "not the same". That is why the
    // manager has something to upload at the end of this test.
    EXPECT_FALSE(snapshot.IsDitto(nullptr));
    DravikUserData copy = snapshot;
    EXPECT_TRUE(snapshot.IsDitto(&copy));
    EXPECT_TRUE(Root().UserDataManager->GetUserDataToUpload());
}

TEST_F(BackendManagersTest, DownloadedUserDataRaisesTheUnlockedLevelUpToTheLastLevelOnly) {
    LevelPlayerPrefs::SetUnlock(5);
    auto data = std::make_shared<DravikUserData>();
    // Level 0 lies below the unlocked 5, and a download never lowers what the player has reached.
    data->MaxLevel = 0;
    Root().UserDataManager->LoadedMyDataFromCloud(data);
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 5);
    EXPECT_EQ(Root().UserDataManager->lastSavedData, data) << "kept even when it unlocks nothing";
    // A new object, because the manager still shares the first one as its last saved data.
    data = std::make_shared<DravikUserData>();
    // Beyond the last level: 20500 is held at 20000.
    data->MaxLevel = 20500;
    Root().UserDataManager->LoadedMyDataFromCloud(data);
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 20000);
}

TEST_F(BackendManagersTest, OnlyTheFirstGoalEntryOfThisGameCounts) {
    Login().CachedCredentials().CognitoId = "u-me";
    auto& goals = Zorv::ConfigDownloader::Instance()->config.dravikGoals;
    // Level 4 belongs to another game and 9 stands only in this game's second entry, so 7 is the
    // one level that counts.
    goals = std::vector<Zorv::DravikGoals>{{std::string("other"), {4}},
                                           {std::string(GAME_ID), {7}},
                                           {std::string(GAME_ID), {9}}};
    // The levels that must do nothing come first. Once a check has armed the tween, its absence
    // could no longer be shown.
    DravikGoalManager::Instance()->ReportLevelCompleted(9);
    EXPECT_FALSE(Root().ScoreSaver->tweenId.has_value());
    DravikGoalManager::Instance()->ReportLevelCompleted(4);
    EXPECT_FALSE(Root().ScoreSaver->tweenId.has_value());
    DravikGoalManager::Instance()->ReportLevelCompleted(7);
    EXPECT_TRUE(Root().ScoreSaver->tweenId.has_value()) << "the check ran and armed the next one";
}

TEST_F(BackendManagersTest, TheUndergroundFlavourNeverChecksForUploads) {
    Login().CachedCredentials().CognitoId = "u-me";
    Zorv::ZorvLibSetting::setAndroidPlatform(Zorv::ZorvLibSetting::AndroidPlatform::AMAZON);
    Zorv::ZorvLibSetting::setAmazonUnderground(true);
    Root().ScoreSaver->CheckUploadScore();
    EXPECT_FALSE(Root().ScoreSaver->tweenId.has_value());
    EXPECT_FALSE(Dravik::CAN_POST_SCORE());
    // Drops the overrides. The same call now arms the next check, which shows that the flavour
    // alone had held it back.
    Zorv::ZorvLibSetting::Reload();
    Root().ScoreSaver->CheckUploadScore();
    EXPECT_TRUE(Root().ScoreSaver->tweenId.has_value());
}

TEST_F(BackendManagersTest, ASelfKeepingRecordLivesUnderItsOwnName) {
    EXPECT_FALSE(KeptNote::HasLocal());
    KeptNote note;
    // Loading with nothing stored reports false instead of failing.
    EXPECT_FALSE(note.LoadLocal());
    note.text = "kept";
    note.SaveLocal();
    EXPECT_EQ(KeptNote::GetKey(), "KeptNote");
    // A second object, so the text can only have come from the store.
    KeptNote read;
    EXPECT_TRUE(read.LoadLocal());
    EXPECT_EQ(read.text, "kept");
    KeptNote::DeleteLocal();
    EXPECT_FALSE(KeptNote::HasLocal());
}

TEST_F(BackendManagersTest, TheRootKeepsThePoolIdOutOfTheLog) {
    const std::string pool = "eu-west-1:0f3c2b1a-1111-2222-3333-444455556666";
    // Verbose logging is on, so the search below also covers what is logged only in that mode.
    Root().Initialize(pool, true);
    EXPECT_EQ(Root().IdentityPoolId, pool);
    EXPECT_TRUE(Root().verboseLogging);
    EXPECT_FALSE(Root().IsConnected());
    EXPECT_GE(log.Count(engine::LogLevel::Info, "Enabled!"), 1);
    // Searches the entries of all levels for the first group of the id, so a log line that
    // shortened the id would be caught as well.
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find("0f3c2b1a"), std::string::npos) << entry.text;
    Root().Initialize("not-a-pool", false);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "not of the form region:id"), 1);
}

}  // namespace
}  // namespace backend_test
