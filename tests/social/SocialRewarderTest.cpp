// The social rewarder's cool-downs through the sandbox social network: an invite reward, then none until 40 h have
// passed; a post reward, then none for 100 h; the login reward due 24 h after the first start and then every
// 150 h; a failed post shows its toast and changes no timer; actions without a platform path are never available.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/HelperClass/SPFacebook.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "ZorvSocial/Core/ZorvSocialRewarder.h"
#include "accounts/AccountsFixture.h"
#include "platform/share/SandboxShare.h"
#include "platform/share/SandboxSocialDialogs.h"

namespace social_test {
namespace {

using Rewarder = Zorv::ZorvSocialRewarder;
using Action = Rewarder::RewardAction;
using Type = Rewarder::RewardType;

class SocialRewarderTest : public accounts_test::AccountsFixture {
protected:
    SocialRewarderTest() {
        platform::SocialDialogs::SetCurrent(dialogs);
        platform::Share::SetCurrent(share);
        Rewarder::OnRewarded.Add(&rewards, [this] { ++rewards; });
        LevelPlayerPrefs::SetUnlock(60);
        UnlockManager::Instance()->Initialize();
        Rewarder::Instance()->Initialize();
    }
    ~SocialRewarderTest() override {
        Rewarder::OnRewarded.Remove(&rewards);
        platform::SocialDialogs::SetCurrent(nullptr);
        platform::Share::SetCurrent(nullptr);
    }

    void LogIn() {
        FacebookManager::Instance()->Login();
        StepSeconds(2.0);
        ASSERT_TRUE(FacebookManager::Instance()->IsValidLogin());
    }
    static void InvitableFriends(int count) {
        for (int i = 0; i < count; ++i) {
            FacebookUserInfo user;
            user.Id = "inv-" + std::to_string(i);
            user.Name = "Friend";
            SPFacebook::Instance()->ZorvInvitableFriends[user.Id] = user;
        }
    }
    /// The clocks move on; the invite gap of 48 h counts on the device clock, the timers on the corrected one.
    void Hours(double hours) {
        engine::Clock::Advance(std::chrono::milliseconds(static_cast<int64_t>(hours * 3'600'000.0)));
        StepSeconds(0.1);
    }
    /// Acts and lets the dialog answer; the rewards paid by it.
    int Act(Action action) {
        const int before = rewards;
        Rewarder::Instance()->Act(action, Rewarder::Reward(Type::GOLD, 5));
        StepSeconds(0.1);
        return rewards - before;
    }

    std::shared_ptr<platform::SandboxSocialDialogs> dialogs = std::make_shared<platform::SandboxSocialDialogs>();
    std::shared_ptr<platform::SandboxShare> share = std::make_shared<platform::SandboxShare>();
    int rewards = 0;
};

TEST_F(SocialRewarderTest, AnInviteRewardsOnceEveryFortyHoursAndNotWithinTheFortyEightHourInviteGap) {
    LogIn();
    InvitableFriends(11);
    ASSERT_TRUE(Rewarder::Instance()->IsAvailable(Action::FB_INVITE));
    EXPECT_EQ(Act(Action::FB_INVITE), 1);
    EXPECT_FALSE(Rewarder::Instance()->IsAvailable(Action::FB_INVITE));
    // The invite timer is due again after 40 h, but the last invite is younger than 48 h.
    Hours(41.0);
    EXPECT_FALSE(Rewarder::Instance()->IsAvailable(Action::FB_INVITE));
    Hours(8.0);
    EXPECT_TRUE(Rewarder::Instance()->IsAvailable(Action::FB_INVITE));
    EXPECT_EQ(Act(Action::FB_INVITE), 1);
}

TEST_F(SocialRewarderTest, TenInvitableFriendsAreNotEnoughForAnInviteReward) {
    LogIn();
    InvitableFriends(10);
    EXPECT_FALSE(Rewarder::Instance()->IsAvailable(Action::FB_INVITE));
    EXPECT_EQ(Act(Action::FB_INVITE), 0);
    EXPECT_TRUE(dialogs->appRequests.empty());
}

TEST_F(SocialRewarderTest, APostRewardsOnceEveryHundredHoursAndAFailedOneChangesNoTimer) {
    LogIn();
    dialogs->nextLinkShares.push_back({"cancelled by the dialog", false, ""});
    EXPECT_EQ(Act(Action::FB_POST), 0);
    EXPECT_TRUE(Rewarder::Instance()->IsAvailable(Action::FB_POST));
    EXPECT_EQ(Act(Action::FB_POST), 1);
    Hours(99.5);
    EXPECT_FALSE(Rewarder::Instance()->IsAvailable(Action::FB_POST));
    EXPECT_EQ(Act(Action::FB_POST), 0);
    Hours(1.0);
    EXPECT_EQ(Act(Action::FB_POST), 1);
}

TEST_F(SocialRewarderTest, TheLoginRewardIsDueADayAfterTheFirstStartThenEveryHundredFiftyHours) {
    auto* events = Zorv::ZorvEventManager::Instance();
    EXPECT_FALSE(events->IsReady(Rewarder::FbLoginKey, true));
    Hours(24.0);
    EXPECT_TRUE(events->IsReady(Rewarder::FbLoginKey, true));
    social->defaultAccount->allows = {"public_profile", "email"};  // no friends permission: the reward stays offered
    ASSERT_TRUE(Rewarder::Instance()->IsAvailable(Action::FB_LOGIN));
    Rewarder::Instance()->Act(Action::FB_LOGIN, Rewarder::Reward(Type::LIFE, 1));
    StepSeconds(2.0);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(events->IsReady(Rewarder::FbLoginKey, true));
    Hours(149.0);
    EXPECT_FALSE(events->IsReady(Rewarder::FbLoginKey, true));
    Hours(1.5);
    EXPECT_TRUE(events->IsReady(Rewarder::FbLoginKey, true));
}

TEST_F(SocialRewarderTest, ALoginFromElsewhereWhileTheTimerIsDueResetsItAndPaysNothing) {
    Hours(24.0);
    LogIn();
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(Count("Null reward to award"), 1);
    EXPECT_FALSE(Zorv::ZorvEventManager::Instance()->IsReady(Rewarder::FbLoginKey, true));
}

TEST_F(SocialRewarderTest, ActionsWithoutAPathHereAreNeverAvailableAndARewardDefaultsToOneLife) {
    LogIn();
    for (Action action : {Action::TWITTER_POST, Action::INSTALL_APP}) {
        EXPECT_FALSE(Rewarder::Instance()->IsAvailable(action));
        EXPECT_EQ(Act(action), 0);
    }
    const Rewarder::Reward reward;
    EXPECT_EQ(reward.ToString(), "[LIFE:1]");
    EXPECT_EQ(Rewarder::Reward(Type::GOLD, 5).ToString(), "[GOLD:5]");
}

}  // namespace
}  // namespace social_test
