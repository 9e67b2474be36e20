// The VIP reminders: the three "become a VIP" reminders without a pass, none below the feature's level, the reward
// reminder with a pass, and never a negative delay.
#include <algorithm>
#include <map>

#include "engine/storage/ObscuredPrefs.h"
#include "platform/notify/SandboxNotifications.h"
#include "vip/VipTestSupport.h"

namespace vip_test {
namespace {

struct Reminder {
    std::string title;
    int64_t seconds = 0;
};

class VipRemindersTest : public VipTest {
protected:
    VipRemindersTest() : service(std::make_shared<platform::SandboxNotifications>()) {
        platform::Notifications::SetCurrent(service);
    }
    ~VipRemindersTest() override { platform::Notifications::SetCurrent(nullptr); }

    /// The manager as the next start brings it up, with a service that has dropped what the last run held.
    void Restart() {
        service->CancelAll();
        service->delivered.clear();
        Relaunch();
    }
    /// The VIP reminders the service holds or has shown, soonest first, with their delays from now.
    std::vector<Reminder> Requests() const {
        static const std::vector<std::string> VIP_TITLES = {"Become a VIP", "Classic VIP", "New VIP", "VIP Rewards"};
        std::multimap<int64_t, std::string> byTime;
        std::vector<platform::HeldNotification> all = service->Held();
        all.insert(all.end(), service->delivered.begin(), service->delivered.end());
        for (const auto& h : all) {
            if (std::find(VIP_TITLES.begin(), VIP_TITLES.end(), h.notification.title) == VIP_TITLES.end()) continue;
            byTime.emplace((h.notification.fireTimeMs - engine::Clock::UtcNowMs()) / 1000, h.notification.title);
        }
        std::vector<Reminder> out;
        for (const auto& [seconds, title] : byTime) out.push_back({title, seconds});
        return out;
    }

    std::shared_ptr<platform::SandboxNotifications> service;
};

TEST_F(VipRemindersTest, WithoutAPassTheThreeWeekdayRemindersArePlannedOnce) {
    Level(9);
    Restart();
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 3u);
    // The clock stands on Sunday 12:00: Monday, Wednesday and Friday at the same time of day.
    EXPECT_EQ(requests[0].title, "Become a VIP");
    EXPECT_EQ(requests[0].seconds, 1 * 86400);
    EXPECT_EQ(requests[1].title, "Classic VIP");
    EXPECT_EQ(requests[1].seconds, 3 * 86400);
    EXPECT_EQ(requests[2].title, "New VIP");
    EXPECT_EQ(requests[2].seconds, 5 * 86400);
    EXPECT_FALSE(engine::ObscuredPrefs::GetBool(SubscriptionManager::PP_NOTIFICATION_SCHEDULE, true));
    // A start's full reschedule cancels every reminder, so the three come back once more, never twice.
    Restart();
    const auto again = Requests();
    ASSERT_EQ(again.size(), 3u);
    for (size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i].title, requests[i].title);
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
    EXPECT_EQ(requests[0].title, "VIP Rewards");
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
