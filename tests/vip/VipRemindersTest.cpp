// The VIP reminders: the three "become a VIP" reminders without a pass, none below the feature's level, the reward
// reminder with a pass, and never a negative delay.
#include "vip/VipTestSupport.h"
#include "engine/storage/ObscuredPrefs.h"

namespace vip_test {
namespace {

using Zorv::LocalNotifications;

class VipRemindersTest : public VipTest {
protected:
    /// The manager as the next start brings it up.
    void Restart() { Relaunch(); }
    static std::vector<LocalNotifications::Request> Requests() {
        std::vector<LocalNotifications::Request> out;
        for (const auto& [id, request] : LocalNotifications::Instance()->requests) out.push_back(request);
        return out;
    }
};

TEST_F(VipRemindersTest, WithoutAPassTheThreeWeekdayRemindersArePlannedOnce) {
    Level(9);
    Restart();
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 3u);
    // The clock stands on Sunday 12:00: Monday, Wednesday and Friday at the same time of day.
    EXPECT_EQ(requests[0].titleRow, "ID_BECOME_VIP_TITLE");
    EXPECT_EQ(requests[0].seconds, 1 * 86400);
    EXPECT_EQ(requests[1].titleRow, "ID_CLASSIC_VIP_TITLE");
    EXPECT_EQ(requests[1].seconds, 3 * 86400);
    EXPECT_EQ(requests[2].titleRow, "ID_NEW_VIP_TITLE");
    EXPECT_EQ(requests[2].seconds, 5 * 86400);
    EXPECT_FALSE(engine::ObscuredPrefs::GetBool(SubscriptionManager::PP_NOTIFICATION_SCHEDULE, true));
    Restart();
    EXPECT_TRUE(Requests().empty()) << "not planned again until a purchase, expiry or cancellation";
}

TEST_F(VipRemindersTest, BelowTheFeaturesLevelNothingIsPlanned) {
    Level(8);
    Restart();
    EXPECT_TRUE(Requests().empty());
    EXPECT_TRUE(engine::ObscuredPrefs::GetBool(SubscriptionManager::PP_NOTIFICATION_SCHEDULE, true));
}

TEST_F(VipRemindersTest, WithAPassTheRewardReminderIsPlannedAndADueRewardIsNeverANegativeDelay) {
    Level(20);
    BuyPass();
    Advance(3600.0);  // the welcome reward has been due for an hour
    Restart();
    StepSeconds(1.0);
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].titleRow, "ID_VIP_REWARDS");
    EXPECT_EQ(requests[0].seconds, 0) << "a reward already due is reminded at once, not with -3600 s";

    Vip().FreeRewardsCollected();
    engine::ObscuredPrefs::SetBool(SubscriptionManager::PP_NOTIFICATION_SCHEDULE, true);
    Restart();
    const auto next = Requests();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].seconds, 86400);
}

}  // namespace
}  // namespace vip_test
