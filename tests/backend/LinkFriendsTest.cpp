// Linked friends against the loopback backend: the first fetch about 12 s after the manager comes into being, at
// most one fetch per 6 hours of new sessions, a fetch right after every upload, failures that leave the timer due,
// the merge of the backend's links, and the referral reward: once, never for oneself, only for a new player.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Dravik/Requests/DravikLinkFriendsManager.h"
#include "IdentityFixture.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/ItemManager.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "engine/core/GameObject.h"
#include "engine/storage/ObscuredPrefs.h"
#include "support/ParamNames.h"

namespace backend_test {
namespace {

using Zorv::Dravik::LinkFriend;
using Zorv::Dravik::API::DravikLinkFriendsManager;
using json = nlohmann::json;

// Matched against the requests the loopback backend has recorded, both to count them and to pick
// out their bodies. A request answered with an error counts as well.
constexpr const char* GET = "/LinkFriendsAPI/get";
constexpr const char* SAVE_LINK = "/LinkFriendsAPI/save";
// Has to differ from FIRST_ID, the id SignIn checks for, or the rules against being one's own
// friend would decide the referral tests.
constexpr const char* FRIEND = "us-east-1:00000000-0000-4000-8000-0000000000f2";

// Runs the links manager against the loopback backend under a clock the test moves by hand. SignIn
// gives the player an identity, StartManager then creates the manager and listens to its
// announcements, and the tests step time or leave and resume the app and count what reached the
// backend. A test that skips SignIn does so to have no identity.
class LinkFriendsTest : public IdentityFixture {
protected:
    // The event is static and outlives the test, while the handler holds this fixture. Without the
    // removal a later announcement would call into a destroyed object.
    ~LinkFriendsTest() override { DravikLinkFriendsManager::LinkFriendsUpdated.Remove(this); }

    /// The player has a backend identity (logged in to the social network), a new player at level 1.
    void SignIn() {
        // Level 1 is what counts as a new player: the same referral at level 2 earns nothing in
        // NoReferralRewardTest.
        LevelPlayerPrefs::SetMaxUnlockedLevel(1);
        Zorv::LocalAnalytics::Instance()->Initialize();
        LogInToFacebook();
        accounts.facebookProfile = Zorv::Dravik::DravikAccounts::Profile{"Ann", "", ""};
        LaunchBackend();
        // The identity arrives through requests, so time has to be stepped until it is there. A
        // fatal assertion here ends only this helper; the calling test goes on.
        ASSERT_TRUE(StepUntil([&] { return !Root().UserId().empty(); }, 10.0));
        ASSERT_EQ(Root().UserId(), FIRST_ID);
        Settle();
    }
    /// The manager comes into being as a scene that holds it does; answers the moment.
    double StartManager() {
        // The time returned is read right after the component is created, so the 12 s to the first
        // fetch can be measured from it.
        engine::GameObject::Create("LinkFriends")->AddComponent<DravikLinkFriendsManager>();
        DravikLinkFriendsManager::LinkFriendsUpdated.Add(
            this, [this](const std::vector<LinkFriend>& links) { updates.push_back(links.size()); });
        return Now();
    }
    // Dereferences the instance unchecked, so StartManager has to come first.
    static DravikLinkFriendsManager& Manager() { return *DravikLinkFriendsManager::Instance(); }
    /// The app is away for `hours` (a new session when that is more than 200 s) and comes back.
    void AwayFor(double hours) {
        // The clock moves while the app is out of focus, with one step after each change so that
        // the pause and the resume are each processed. The length decides the rest: 0.01 hours is
        // 36 s and continues the session, 1.0 hours starts a new one.
        host().FocusLost();
        host().Step();
        AdvanceHours(hours);
        host().FocusGained();
        host().Step();
    }
    // Replaces the whole list of the game's links; nothing is appended.
    void BackendLinks(std::vector<json> links) {
        backend().WithGame(GAME_ID, [&](auto& game) { game.links = std::move(links); });
    }
    // Counts gems still pending along with those credited, so a check does not depend on how far a
    // gift has got.
    static int OwnedGems() { return ItemManager::Gems + ItemManager::Instance()->PendingGems(); }

    // One entry per announcement, holding the number of links announced: {1, 1} is two
    // announcements of one link each, not two links.
    std::vector<size_t> updates;
};

TEST_F(LinkFriendsTest, TheFirstFetchComesTwelveSecondsInAndBringsTheBackendsLinks) {
    SignIn();
    // The player stands on the FriendId side of this record, so the fetch has to find links made
    // by the other one too.
    BackendLinks({{{"GameId", GAME_ID}, {"UserId", FRIEND}, {"FriendId", FIRST_ID}, {"FriendName", "Ann"}}});
    const double started = StartManager();
    ASSERT_TRUE(StepUntil([&] { return backend().Count(GET) == 1; }, 20.0));
    EXPECT_NEAR(Now() - started, 12.0, 0.2);
    // Compares the whole body, so an extra member fails as well as a wrong one.
    EXPECT_EQ(Bodies(GET)[0], (json{{"GameId", GAME_ID}, {"UserId", FIRST_ID}}));
    Settle();
    ASSERT_TRUE(Manager().GetLocalLinkFriends().has_value());
    ASSERT_EQ(Manager().GetLocalLinkFriends()->size(), 1u);
    EXPECT_EQ(Manager().GetLocalLinkFriends()->front().UserId, FRIEND);
    EXPECT_EQ(updates, (std::vector<size_t>{1}));
    // The links are kept at the next pause and come back with the next run.
    AwayFor(0.01);
    RestartGame();
    StartManager();
    // The vector runs on over the restart. No time is stepped after the second StartManager, so
    // its entry comes from the stored links and not from a fetch.
    EXPECT_EQ(updates, (std::vector<size_t>{1, 1}));
}

TEST_F(LinkFriendsTest, NewSessionsFetchAtMostEverySixHours) {
    SignIn();
    StartManager();
    ASSERT_TRUE(StepUntil([&] { return backend().Count(GET) == 1; }, 20.0));
    Settle();
    AwayFor(1.0);
    // Longer than the 10 s a new session waits, so only the timer can be holding the fetch back.
    StepSeconds(15.0);
    EXPECT_EQ(backend().Count(GET), 1u) << "the 6-hour timer is not due";
    // With the hour before, about 7 hours have passed since the first fetch, which makes the timer
    // due. The steps of 9.5 s and 1.0 s then lie on either side of the 10 s wait.
    AwayFor(6.0);
    StepSeconds(9.5);
    EXPECT_EQ(backend().Count(GET), 1u) << "a new session waits 10 s";
    StepSeconds(1.0);
    EXPECT_EQ(backend().Count(GET), 2u);
}

TEST_F(LinkFriendsTest, AResumeThatContinuesTheSessionFetchesNothing) {
    SignIn();
    StartManager();
    ASSERT_TRUE(StepUntil([&] { return backend().Count(GET) == 1; }, 20.0));
    Settle();
    // Passes the 6 hours with the app in the foreground, so the timer is due. The absence that
    // follows is 60 s, under the 200 s limit, which leaves the continued session as the one reason
    // not to fetch.
    AdvanceHours(7.0);
    AwayFor(60.0 / 3600.0);
    StepSeconds(15.0);
    EXPECT_EQ(backend().Count(GET), 1u);
}

TEST_F(LinkFriendsTest, AFailedFetchLeavesTheTimerDueForTheNextSession) {
    SignIn();
    testsupport::LoopbackBackend::Fault fault;
    fault.status = 500;
    // Has to be set before the manager starts, since its first fetch is the one meant to fail.
    backend().Script(GET, fault);
    StartManager();
    ASSERT_TRUE(StepUntil([&] { return backend().Count(GET) == 1; }, 20.0));
    Settle();
    EXPECT_EQ(Count(engine::LogLevel::Warning, "GetLinkFriends: Failed to get: "), 1);
    // One hour is far below the 6 hours, so a second request shows that the failure did not
    // restart the timer.
    AwayFor(1.0);
    StepSeconds(11.0);
    EXPECT_EQ(backend().Count(GET), 2u);
}

TEST_F(LinkFriendsTest, AnUploadedLinkIsFetchedBackAtOnceWhateverTheTimerSays) {
    SignIn();
    StartManager();
    ASSERT_TRUE(StepUntil([&] { return backend().Count(GET) == 1; }, 20.0));
    Settle();
    Manager().CreateLinkFriend(FRIEND, "Bo", "dp-7");
    Settle();
    ASSERT_EQ(backend().Count(SAVE_LINK), 1u);
    const json body = Bodies(SAVE_LINK)[0];
    EXPECT_EQ(body["UserId"], FIRST_ID);
    EXPECT_EQ(body["FriendId"], FRIEND);
    EXPECT_EQ(body["UserName"], "Ann");
    EXPECT_EQ(body["IsReferral"], false);
    EXPECT_FALSE(body.contains("FriendRewards")) << "nulls are left out";
    // Hardly any time has passed since the first fetch, so the second can only come from the
    // upload.
    EXPECT_EQ(backend().Count(GET), 2u);
}

TEST_F(LinkFriendsTest, NothingIsSentWithoutAnIdentityOrOffline) {
    StartManager();
    // Goes past the 12 s at which the first fetch would be sent if there were an identity.
    StepSeconds(13.0);
    Manager().CreateLinkFriend(FRIEND, "Bo", "");
    Settle();
    EXPECT_EQ(backend().Count(GET), 0u);
    EXPECT_EQ(backend().Count(SAVE_LINK), 0u);
    EXPECT_EQ(Count(engine::LogLevel::Warning, "create link friend failed"), 1);
}

TEST_F(LinkFriendsTest, TwoBackendRecordsOfOneUserMakeOneLinkWithTheSecondsRewards) {
    SignIn();
    StartManager();
    std::vector<LinkFriend> server(2);
    server[0].UserId = server[1].UserId = FRIEND;
    server[0].FriendName = "first";
    server[1].FriendName = "second";
    server[1].FriendRewards = std::vector<Zorv::Dravik::LinkReward>{Zorv::Dravik::LinkReward(5, 30)};
    // Hands the records straight to the merge, with no request involved. They share a UserId, so
    // one link remains, with the name of the first record and the rewards of the second.
    Manager().UpdateUnsyncedFriends(server);
    ASSERT_EQ(Manager().GetLocalLinkFriends()->size(), 1u);
    const LinkFriend& kept = Manager().GetLocalLinkFriends()->front();
    EXPECT_EQ(kept.FriendName, "first");
    ASSERT_TRUE(kept.FriendRewards.has_value());
    EXPECT_EQ(kept.FriendRewards->front().Coins, 30);
}

// ---- the referral reward ------------------------------------------------------------------------------------

TEST_F(LinkFriendsTest, AReferredNewPlayerGetsTenGemsOnceAcrossEventsAndRestarts) {
    SignIn();
    StartManager();
    // The referral has to be stored before the event below, which is what sets off the reward.
    Manager().SaveReferalFriendWithId(FRIEND, "Bo", "dp-7");
    const int before = OwnedGems();
    Zorv::Dravik::Dravik::OnDataLoaded.Invoke();
    Settle();
    EXPECT_EQ(OwnedGems(), before + DravikLinkFriendsManager::ReferalReward);
    EXPECT_TRUE(Manager().GetReferalTaskStatus());
    // Stored with the gift, before any pause: a run killed now cannot give the reward again.
    EXPECT_NE(engine::ObscuredPrefs::GetString(DravikLinkFriendsManager::SAVE_PATH_LOCAL_DATA, "")
                  .find("\"IsRewarded\":true"),
              std::string::npos);
    ASSERT_EQ(backend().Count(SAVE_LINK), 1u);
    const json body = Bodies(SAVE_LINK)[0];
    EXPECT_EQ(body["IsReferral"], true);
    EXPECT_EQ(body["FriendId"], FRIEND);
    EXPECT_EQ(body["FriendRewards"], (json::array({{{"rewardType", 0}, {"Level", 0}, {"Coins", 10}, {"taskStatus", 0}}})));

    // Neither a repeated load nor a login may pay again once the referral is marked as rewarded.
    Zorv::Dravik::Dravik::OnDataLoaded.Invoke();
    Zorv::Dravik::DravikLogin::OnDravikLogin.Invoke();
    Settle();
    EXPECT_EQ(OwnedGems(), before + DravikLinkFriendsManager::ReferalReward);
    RestartGame();
    StartManager();
    EXPECT_TRUE(Manager().GetReferalTaskStatus());
    Zorv::Dravik::Dravik::OnDataLoaded.Invoke();
    Settle();
    // The backend's count is not reset by the restart: the 1 is still the upload of the first run.
    EXPECT_EQ(backend().Count(SAVE_LINK), 1u);
}

// Each row departs from the rewarded case in a single condition, so a failing row names the rule
// that broke.
struct ReferralCase {
    std::string name;
    /// "<me>" for the player's own backend id.
    std::string friendId;
    int highestLevel;
    bool socialLogin;
    // GoogleTest picks this up to print the parameter; without it a failure would show raw bytes.
    friend void PrintTo(const ReferralCase& c, std::ostream* os) { *os << c.name; }
};

class NoReferralRewardTest : public LinkFriendsTest, public ::testing::WithParamInterface<ReferralCase> {};

TEST_P(NoReferralRewardTest, NoGemsAndNoUpload) {
    const ReferralCase& c = GetParam();
    SignIn();
    StartManager();
    // Level and login are changed only after SignIn, which itself sets level 1 and needs the login
    // to get an identity.
    LevelPlayerPrefs::SetMaxUnlockedLevel(c.highestLevel);
    accounts.facebookValid = c.socialLogin;
    // The record as a stored one would hold it, past the check at the door.
    LinkFriend referral;
    referral.Initialize();
    referral.FriendId = c.friendId == "<me>" ? std::string(FIRST_ID) : c.friendId;
    referral.IsReferral = true;
    Manager().AddLocalReferalFriend(referral);
    const int before = OwnedGems();
    Zorv::Dravik::Dravik::OnDataLoaded.Invoke();
    Settle();
    EXPECT_EQ(OwnedGems(), before);
    // A refused reward must not be marked as given either.
    EXPECT_FALSE(Manager().GetReferalTaskStatus());
    EXPECT_EQ(backend().Count(SAVE_LINK), 0u);
}

INSTANTIATE_TEST_SUITE_P(Referrals, NoReferralRewardTest,
                         ::testing::Values(ReferralCase{"ReferredByOneself", "<me>", 1, true},
                                           ReferralCase{"NoFriendNamed", "", 1, true},
                                           ReferralCase{"NotANewPlayer", FRIEND, 2, true},
                                           ReferralCase{"NotLoggedIn", FRIEND, 1, false}),
                         testsupport::CaseName());

TEST_F(LinkFriendsTest, APlayerCannotBeTheirOwnReferralNorCollectForThemselves) {
    SignIn();
    StartManager();
    Manager().SaveReferalFriendWithId(FIRST_ID, "me", "");
    EXPECT_EQ(Manager().GetReferalFriend(), nullptr);
    EXPECT_EQ(Count(engine::LogLevel::Error, "cannot be their own referral"), 1);

    // Fills in user-0 to user-18, which leaves one place below the limit of 20. Refusals up to the
    // next addition therefore come from the id and not from a full list; user-19 then closes the
    // list to everyone.
    for (int i = 0; i < 19; ++i) Manager().AddToRewardedList("user-" + std::to_string(i));
    EXPECT_TRUE(Manager().CanCollectReferalReward("user-new"));
    EXPECT_FALSE(Manager().CanCollectReferalReward("user-3")) << "collected already";
    EXPECT_FALSE(Manager().CanCollectReferalReward(FIRST_ID));
    Manager().AddToRewardedList("user-19");
    EXPECT_FALSE(Manager().CanCollectReferalReward("user-new")) << "20 collected";

    LinkFriend mine;
    mine.Initialize();
    mine.FriendId = FRIEND;
    // Makes the rewards present but empty, which is not the same as absent.
    mine.FriendRewards.emplace();
    Manager().AddToLocalLinkFriends(mine);
    EXPECT_FALSE(Manager().CanRewardGift(FIRST_ID));
}

TEST_F(LinkFriendsTest, ANewReferralMayNotReplaceAnotherFriendsOne) {
    SignIn();
    StartManager();
    Manager().SaveReferalFriendWithId(FRIEND, "Bo", "");
    LinkFriend other;
    // Only FriendId changes between the two checks, so the answer turns on whether it matches the
    // stored referral.
    other.FriendId = "someone-else";
    EXPECT_FALSE(Manager().IsValidReferralRequest(other));
    other.FriendId = FRIEND;
    EXPECT_TRUE(Manager().IsValidReferralRequest(other));
}

TEST_F(LinkFriendsTest, AnUnreadableStoredRecordStartsAnEmptyOneWithALogLine) {
    // The array and the object are never closed, so parsing fails. The text has to be in place
    // before the manager starts and reads it.
    engine::ObscuredPrefs::SetString(DravikLinkFriendsManager::SAVE_PATH_LOCAL_DATA, "{\"LinkFriends\": [");
    StartManager();
    ASSERT_TRUE(Manager().GetLocalLinkFriends().has_value());
    EXPECT_TRUE(Manager().GetLocalLinkFriends()->empty());
    EXPECT_FALSE(log.Errors().empty());
    // Starting over with an empty list is not announced as an update.
    EXPECT_TRUE(updates.empty());
}

}  // namespace
}  // namespace backend_test
