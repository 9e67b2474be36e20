// Invites, shares and pokes through the sandbox social network: who an invite goes to (nobody preset below level
// 25, at most 50, the table's order first and shuffled after), how the dialogs' answers are judged (an invite that
// reached fewer friends than asked is a failure and moves nothing; a post without an id reports false once), and
// what a link share carries (the sharing text also on the clipboard).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/HelperClass/SPFacebook.h"
#include "Scripts/UnlockManager.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "ZorvLib/Core/ZorvObscuredPrefs.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "ZorvSocial/Core/FbAppRequestManager.h"
#include "accounts/AccountsFixture.h"
#include "platform/share/SandboxShare.h"
#include "platform/share/SandboxSocialDialogs.h"
#include "support/ParamNames.h"

namespace social_test {
namespace {

// Logs in through the accounts fixture with sandbox dialogs and sharing in place of the real ones.
// A test queues the replies it wants in `dialogs`, then reads back the requests recorded there.
class InviteTest : public accounts_test::AccountsFixture {
protected:
    InviteTest() {
        platform::SocialDialogs::SetCurrent(dialogs);
        platform::Share::SetCurrent(share);
    }
    // The current dialogs and share are global, so they are cleared before the next test sets up
    // its own.
    ~InviteTest() override {
        platform::SocialDialogs::SetCurrent(nullptr);
        platform::Share::SetCurrent(nullptr);
    }

    // The level is stored before UnlockManager initializes again, so that the manager sees the new
    // value. Login finishes over later frames, hence the two seconds. A failed ASSERT here returns
    // from this helper only; the calling test goes on.
    void LogInAt(int level) {
        LevelPlayerPrefs::SetUnlock(level);
        UnlockManager::Instance()->Initialize();
        FacebookManager::Instance()->Login();
        StepSeconds(2.0);
        ASSERT_TRUE(FacebookManager::Instance()->IsValidLogin());
    }
    /// `count` friends to invite, "inv-0" ... in table order.
    static std::vector<std::string> Invitable(int count) {
        SPFacebook* facebook = SPFacebook::Instance();
        std::vector<std::string> ids;
        for (int i = 0; i < count; ++i) {
            char id[16];
            // Two digits with a leading zero make alphabetical order match numeric order, so
            // "inv-02" sorts before "inv-10".
            std::snprintf(id, sizeof id, "inv-%02d", i);
            FacebookUserInfo user;
            user.Id = id;
            user.Name = std::string("Friend ") + id;
            facebook->ZorvInvitableFriends[id] = user;
            ids.push_back(id);
        }
        return ids;
    }
    static FbAppRequestManager& Requests() { return *FbAppRequestManager::Instance(); }

    // Members are built before the constructor body runs, so both sandboxes exist when they are
    // made current.
    std::shared_ptr<platform::SandboxSocialDialogs> dialogs = std::make_shared<platform::SandboxSocialDialogs>();
    std::shared_ptr<platform::SandboxShare> share = std::make_shared<platform::SandboxShare>();
};

// A player's level and number of invitable friends, with the size of the recipient list that the
// invite dialog should get.
struct ListCase {
    const char* name;
    int level;
    int invitable;
    size_t expected;  // 0: no preset list
};

// GoogleTest finds this overload by the argument's namespace and prints the case name instead of
// the struct's raw bytes.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class InviteListTest : public InviteTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(InviteListTest, TheRecipientListStartsAtLevelTwentyFiveAndHoldsAtMostFifty) {
    const ListCase& c = GetParam();
    LogInAt(c.level);
    Invitable(c.invitable);
    // A null callback is allowed: the request still goes out with nobody waiting for the answer.
    Requests().InviteAll(nullptr);
    StepSeconds(0.1);
    // ASSERT rather than EXPECT, because the next line indexes the first request.
    ASSERT_EQ(dialogs->appRequests.size(), 1u);
    const platform::AppRequestContent& sent = dialogs->appRequests[0];
    EXPECT_EQ(sent.to.size(), c.expected);
    EXPECT_EQ(sent.message, TextStrings::Get(Localization::rowIds::ID_FB_INVITE_DIALOG_DESC));
    EXPECT_EQ(sent.data, sent.message);
    EXPECT_EQ(sent.message.rfind("Play with me", 0), 0u);
    EXPECT_EQ(sent.title, "Join Friends");
}

// Levels 24 and 25 sit on either side of the threshold with the same five friends. Sixty friends
// are cut to 50, and with nobody to invite the dialog still opens, without a preset list.
INSTANTIATE_TEST_SUITE_P(Players, InviteListTest,
                         ::testing::Values(ListCase{"Level24", 24, 5, 0}, ListCase{"Level25", 25, 5, 5},
                                           ListCase{"SixtyFriends", 30, 60, 50}, ListCase{"Nobody", 30, 0, 0}),
                         [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST_F(InviteTest, TheFirstListAfterALoginKeepsTheTableOrderAndTheNextIsShuffled) {
    LogInAt(30);
    const std::vector<std::string> table = Invitable(20);
    // This first call uses up the table-order list, so the next call already gets a shuffled one.
    EXPECT_EQ(Requests().ToFbArray(false), std::optional(table));
    const auto second = Requests().ToFbArray(false);
    ASSERT_TRUE(second.has_value());
    // Twenty ids have about 2.4 quintillion orders, so a shuffle that happens to repeat the table
    // is no practical concern. Comparing as sets then shows that no friend was lost or added.
    EXPECT_NE(*second, table);
    EXPECT_EQ(std::set<std::string>(second->begin(), second->end()), std::set<std::string>(table.begin(), table.end()));
}

// A dialog reply and whether the invite should count as sent. The reply lists the error, the
// cancelled flag, the request id and the friends reached.
struct ReplyCase {
    const char* name;
    platform::AppRequestResult reply;
    bool sent;
};

void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.name; }

class InviteReplyTest : public InviteTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(InviteReplyTest, AnInviteCountsOnlyWhenEveryFriendAskedWasReached) {
    const ReplyCase& c = GetParam();
    LogInAt(30);
    Invitable(3);
    // Queued before InviteAll, so that this reply answers the request.
    dialogs->nextAppRequests.push_back(c.reply);
    // Collecting answers in a list also catches a callback that runs twice or not at all, which a
    // single bool would hide.
    std::vector<bool> answers;
    Requests().InviteAll([&](bool ok) { answers.push_back(ok); });
    StepSeconds(0.1);
    EXPECT_EQ(answers, std::vector<bool>{c.sent});
    // The gap counts as passed while no invite is on record. A success stores the time, so an hour
    // cannot have gone by yet; a failure must leave the key unwritten.
    EXPECT_EQ(Requests().LastInvitedHoursGap(1.0), !c.sent);
    EXPECT_EQ(Zorv::ZorvObscuredPrefs::HasKey(FbAppRequestManager::FbLastInvitedKey), c.sent);
}

// Three friends are asked. FewerReached drops one of them and NoRequestId drops only the id, so
// each shows that its part alone is enough to fail the invite.
INSTANTIATE_TEST_SUITE_P(
    Replies, InviteReplyTest,
    ::testing::Values(ReplyCase{"AllReached", {"", false, "req-1", {"inv-00", "inv-01", "inv-02"}}, true},
                      ReplyCase{"FewerReached", {"", false, "req-1", {"inv-00", "inv-01"}}, false},
                      ReplyCase{"NoRequestId", {"", false, "", {"inv-00", "inv-01", "inv-02"}}, false},
                      ReplyCase{"Cancelled", {"", true, "", {}}, false},
                      ReplyCase{"Failed", {"network down", false, "", {}}, false}),
    [](const ::testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

TEST_F(InviteTest, APokeReportsOnceTrueOnlyWithAPostId) {
    LogInAt(30);
    std::vector<bool> answers;
    // Only one reply is queued, without a post id, and the first poke takes it. The second gets
    // the sandbox's default answer, which counts as posted.
    dialogs->nextFeedShares.push_back({"", false, ""});
    Requests().Poke("2000000001", "", [&](bool ok) { answers.push_back(ok); });
    Requests().Poke("2000000001", "Beat you!", [&](bool ok) { answers.push_back(ok); });
    StepSeconds(0.1);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    ASSERT_EQ(dialogs->feedShares.size(), 2u);
    EXPECT_EQ(dialogs->feedShares[0].toId, "2000000001");
    EXPECT_EQ(dialogs->feedShares[0].linkName, "Plinkory");
    EXPECT_NE(dialogs->feedShares[0].linkCaption, "") << "an empty message becomes the sharing text";
    EXPECT_EQ(dialogs->feedShares[1].linkCaption, "Beat you!");
}

TEST_F(InviteTest, ALinkShareCopiesItsTitleToTheClipboardAndAnAnswerForAGoneManagerIsDropped) {
    LogInAt(30);
    bool answered = false;
    Requests().ShareMe([&](bool) { answered = true; });
    // No frame has been stepped yet: the share request and the clipboard copy are both made within
    // ShareMe itself.
    ASSERT_EQ(dialogs->linkShares.size(), 1u);
    EXPECT_EQ(share->clipboard, dialogs->linkShares[0].title);
    EXPECT_EQ(dialogs->linkShares[0].description, "Love Plinkory");
    // The manager is destroyed at once, while the answer is still waiting. Poll would deliver it
    // next, so the callback must stay silent once its manager is gone.
    engine::Object::DestroyImmediate(FbAppRequestManager::Instance()->gameObject());
    dialogs->Poll();
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace social_test
