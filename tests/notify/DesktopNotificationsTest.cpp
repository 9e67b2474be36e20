// The desktop form of the notification service: the schedule kept in the data folder across runs, the ones that
// fell due while the game was closed dropped at the next start, a due one shown (and logged) while the game runs,
// and a damaged schedule file read as empty with a clear log line.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <fstream>

#include "engine/core/Clock.h"
#include "foundation/TestScopes.h"
#include "platform/notify/DesktopNotifications.h"

namespace notify_test {
namespace {

namespace fs = std::filesystem;

class DesktopNotificationsTest : public ::testing::Test {
protected:
    DesktopNotificationsTest() {
        std::string pattern = (fs::temp_directory_path() / "plinkory-notify-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
        dir = pattern;
        engine::Clock::FreezeAtMs(START_MS);
    }
    ~DesktopNotificationsTest() override {
        engine::Clock::Reset();
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    static platform::LocalNotification In(int64_t seconds, const std::string& title) {
        platform::LocalNotification n;
        n.title = title;
        n.text = "text of " + title;
        n.fireTimeMs = engine::Clock::UtcNowMs() + seconds * 1000;
        return n;
    }
    static void Advance(int64_t seconds) { engine::Clock::Advance(std::chrono::seconds(seconds)); }

    static constexpr int64_t START_MS = 1'710'072'000'000;
    fs::path dir;
    foundation_test::LogRecorder log;
};

TEST_F(DesktopNotificationsTest, TheScheduleOutlivesTheRunAndWhatFellDueWhileClosedIsDropped) {
    {
        platform::DesktopNotifications desktop(dir);
        desktop.Schedule(1, In(60, "soon"), "zorv_plinkory_bubbleshooter");
        desktop.Schedule(2, In(3600, "later"), "zorv_plinkory_bubbleshooter");
        desktop.Schedule(2, In(7200, "later still"), "zorv_plinkory_bubbleshooter");  // the id is replaced
    }
    ASSERT_TRUE(fs::exists(dir / platform::DesktopNotifications::SCHEDULE_FILE));
    Advance(120);  // closed while the first fell due
    platform::DesktopNotifications next(dir);
    const auto held = next.Held();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].id, 2);
    EXPECT_EQ(held[0].notification.title, "later still");
    EXPECT_EQ(held[0].channel, "zorv_plinkory_bubbleshooter");
    EXPECT_EQ(log.Count("1 notification(s) fell due while the game was closed; dropped"), 1);
    EXPECT_EQ(next.Status(1), platform::NotificationStatus::Unknown);
}

TEST_F(DesktopNotificationsTest, ADueNotificationIsShownWhileTheGameRunsAndLeavesTheSchedule) {
    platform::DesktopNotifications desktop(dir);
    desktop.Schedule(5, In(30, "Life is full"), "zorv_plinkory_bubbleshooter");
    desktop.Poll();
    EXPECT_EQ(desktop.Status(5), platform::NotificationStatus::Scheduled);
    Advance(31);
    desktop.Poll();
    EXPECT_EQ(desktop.Status(5), platform::NotificationStatus::Delivered);
    EXPECT_EQ(log.Count("Notification shown: Life is full | text of Life is full"), 1);
    desktop.Poll();
    EXPECT_EQ(log.Count("Notification shown: Life is full"), 1) << "shown once";
    platform::DesktopNotifications afterRestart(dir);
    EXPECT_TRUE(afterRestart.Held().empty()) << "a shown notification is not shown again at the next start";
    desktop.CancelDisplayed(5);
    EXPECT_EQ(desktop.Status(5), platform::NotificationStatus::Unknown);
}

// The book remembers its earliest fire time between polls; whatever is scheduled, replaced or cancelled after a
// poll must still be shown on the first poll at or after its own time, and never before.
TEST_F(DesktopNotificationsTest, EveryChangeOfTheScheduleIsHonouredByTheNextPolls) {
    using platform::NotificationStatus;
    platform::DesktopNotifications desktop(dir);
    desktop.Schedule(1, In(3600, "an hour"), "c");
    desktop.Poll();
    desktop.Schedule(2, In(30, "sooner, scheduled later"), "c");
    desktop.Schedule(3, In(7200, "two hours"), "c");
    desktop.Poll();
    desktop.Schedule(3, In(60, "moved earlier"), "c");
    Advance(29);
    desktop.Poll();
    EXPECT_EQ(desktop.Status(2), NotificationStatus::Scheduled);
    Advance(1);
    desktop.Poll();
    EXPECT_EQ(desktop.Status(2), NotificationStatus::Delivered);
    EXPECT_EQ(desktop.Status(3), NotificationStatus::Scheduled);
    Advance(30);
    desktop.Poll();
    EXPECT_EQ(desktop.Status(3), NotificationStatus::Delivered);
    EXPECT_EQ(log.Count("Notification shown: moved earlier"), 1);
    // The earliest cancelled: the next is shown at its own time.
    desktop.Schedule(4, In(10, "cancelled"), "c");
    desktop.Poll();
    desktop.Cancel(4);
    Advance(3000);
    desktop.Poll();
    EXPECT_EQ(desktop.Status(1), NotificationStatus::Scheduled);
    Advance(600);
    desktop.Poll();
    EXPECT_EQ(desktop.Status(1), NotificationStatus::Delivered);
    EXPECT_EQ(log.Count("Notification shown: cancelled"), 0);
    // What a restart reads back is polled as well.
    desktop.Schedule(5, In(20, "after a restart"), "c");
    platform::DesktopNotifications next(dir);
    next.Poll();
    Advance(20);
    next.Poll();
    EXPECT_EQ(next.Status(5), NotificationStatus::Delivered);
}

TEST_F(DesktopNotificationsTest, ADamagedScheduleFileReadsAsEmptyWithAnErrorLine) {
    for (const char* text : {"{\"not\": \"a list\"}", "[{\"id\": \"x\"}, {\"id\": 3, \"fireTimeMs\": 1}", "\x01\x02"}) {
        SCOPED_TRACE(text);
        std::ofstream(dir / platform::DesktopNotifications::SCHEDULE_FILE) << text;
        platform::DesktopNotifications desktop(dir);
        EXPECT_TRUE(desktop.Held().empty());
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Notifications: the schedule"), 3);
    // An entry without an id is skipped, the good ones kept.
    std::ofstream(dir / platform::DesktopNotifications::SCHEDULE_FILE)
        << "[{\"title\": \"no id\"}, {\"id\": 4, \"title\": \"kept\", \"fireTimeMs\": " << START_MS + 60000 << "}]";
    platform::DesktopNotifications desktop(dir);
    ASSERT_EQ(desktop.Held().size(), 1u);
    EXPECT_EQ(desktop.Held()[0].notification.title, "kept");
}

}  // namespace
}  // namespace notify_test
