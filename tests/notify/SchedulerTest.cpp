// The notification scheduler on the sandbox service and the test's clock: the first start's channel and its one
// permission request across restarts, the come-back reminders (distinct texts, ids stable across runs), the sale
// reminders, the 15-minute gate, the notifications setting, one id per title and text, and delivery when due.
#include <algorithm>
#include <set>

#include "Scripts/ItemManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "notify/NotifyTestSupport.h"
#include "platform/device/TestDevice.h"
#include "support/ParamNames.h"

namespace notify_test {
namespace {

// These tests drive the scheduler through a sandbox service that keeps held and delivered
// notifications and a trace of the calls it received. Initialize starts a chain of timed steps
// that cancels what is held and then adds reminders one after another, so a test must step the
// game's frames before it looks at the service. StepSeconds runs those frames, while Advance moves
// the device clock that the fifteen-minute gate and the fire times are measured against. Relaunch
// and Kill start a new run over the same stored data, which is how ids and the permission flag are
// checked across runs.
constexpr int64_t HOUR = 3600;

TEST_F(NotifyTest, TheFirstStartSetsUpTheChannelAndAsksForPermissionOnceAcrossRestarts) {
    // A channel left by an earlier install is planted first, so the deletion has something to
    // remove and the single channel found later must be the one registered by this start.
    service->RegisterChannel({"old_channel", "Old", "", ""});
    // The answer arrives only after three polls and is a refusal, so the start has to cope with a
    // pending request, and the stored flag must record that the question was asked rather than
    // that it was granted.
    service->answerAfterPolls = 3;
    service->answer = platform::NotificationPermission::Denied;
    InitializeAndSettle();
    EXPECT_EQ(TraceCount("delete channel old_channel"), 1);
    ASSERT_EQ(service->Channels().size(), 1u);
    const platform::NotificationChannel channel = service->Channels()[0];
    EXPECT_EQ(channel.id, "zorv_plinkory_bubbleshooter");
    EXPECT_EQ(channel.name, "ZORV Notification Channel");
    EXPECT_EQ(channel.description, "Generic notifications");
    EXPECT_EQ(channel.group, "Main");
    EXPECT_EQ(channel.importance, platform::NotificationImportance::Default);
    EXPECT_EQ(service->permissionRequests, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Zorv::LocalNotifications::PP_KEY_PERMISSION_REQUESTED, 0), 1);

    notices->Initialize();  // the settings toggle, in the same run: no second request, no second channel deletion
    StepSeconds(1.0);
    Relaunch();
    InitializeAndSettle();
    EXPECT_EQ(service->permissionRequests, 1) << "asked once, whatever the answer was";
    // The trace runs on over the relaunch. The shorter text matches both deletions: old_channel in
    // the first run, and in the second run the channel that the first one registered.
    EXPECT_EQ(TraceCount("delete channel"), 2) << "each run deletes the app's channels once and registers its own";
}

TEST_F(NotifyTest, ARescheduleBringsThreeComeBackRemindersWithDistinctTextsAndIdsStableAcrossRuns) {
    notices->Initialize();
    StepSeconds(10.5);
    EXPECT_TRUE(service->Held().empty()) << "the come-back reminders follow 10 s after the cancel, 5 s apart";
    // By now 15.5 s have been stepped: 10 s of waiting after the cancel plus one 5 s gap, which is
    // enough for the first reminder only. The next 10 s bring the other two.
    StepSeconds(5.0);
    EXPECT_EQ(service->Held().size(), 1u);
    StepSeconds(10.0);
    const auto held = HeldInSeconds();
    ASSERT_EQ(held.size(), 3u);
    std::vector<int64_t> delays;
    for (const auto& [text, seconds] : held) {
        EXPECT_EQ(text.rfind("Plinkory | ", 0), 0u) << text;
        delays.push_back(seconds);
    }
    // HeldInSeconds is keyed by title and text, so its order says nothing about time. The delays
    // are sorted before they are matched with 25, 48 and 360 hours.
    std::sort(delays.begin(), delays.end());
    const int64_t expected[] = {25 * HOUR, 48 * HOUR, 360 * HOUR};
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(static_cast<double>(delays[i]), static_cast<double>(expected[i]), 15.0);
    const std::map<std::string, int> firstIds = ComeBackIds();

    // Several runs later every text seen before has kept its id.
    std::set<std::string> texts;
    for (int run = 0; run < 4; ++run) {
        notices->Save();
        // An hour is well past the fifteen-minute gate, so the start after it really reschedules.
        // The added fraction differs per run, giving the shuffle other milliseconds to work from.
        Advance(3600.0 + 0.137 * run);  // the shuffle follows the device clock's milliseconds
        Relaunch();
        InitializeAndSettle();
        for (const auto& [text, id] : ComeBackIds()) {
            texts.insert(text);
            // Only a text that the first run also used has an id to compare with. A text that
            // turns up later is just collected for the variety check at the end.
            if (firstIds.count(text)) {
                EXPECT_EQ(id, firstIds.at(text)) << text;
            }
        }
        EXPECT_EQ(ComeBackIds().size(), 3u) << "the earlier ones were cancelled first";
    }
    // One run holds three texts, so a fourth distinct one proves that at least one later run chose
    // differently.
    EXPECT_GT(texts.size(), 3u) << "another reschedule may pick other texts";
}

TEST_F(NotifyTest, ARescheduleAnnouncesTheTwoPlannedSalesTwentyTwoAndSeventyTwoHoursAhead) {
    InitializeAndSettle();
    std::vector<std::pair<int64_t, std::string>> sales;
    for (const auto& h : service->Held()) {
        // The come-back reminders are held by the same service after a full start. The large icon
        // is what tells the sale reminders apart from them here.
        if (h.notification.largeIcon != "currency") continue;
        // The seconds come first in the pair so that sorting orders the sales by time. The title
        // only travels along for the check below.
        sales.emplace_back((h.notification.fireTimeMs - engine::Clock::UtcNowMs()) / 1000, h.notification.title);
        EXPECT_FLOAT_EQ(h.notification.color[0], 1.0f) << "sale reminders are red";
        EXPECT_NE(h.notification.text.find("% Extra Coins"), std::string::npos) << h.notification.text;
    }
    std::sort(sales.begin(), sales.end());
    ASSERT_EQ(sales.size(), 2u);
    EXPECT_EQ(sales[0].first, 22 * HOUR);
    EXPECT_EQ(sales[1].first, 72 * HOUR);
    for (const auto& [seconds, title] : sales) EXPECT_NE(title.find("% Free Sale"), std::string::npos) << title;
}

TEST_F(NotifyTest, OnlySalesWithAValueThatLieAheadAreAnnounced) {
    using Sale = Zorv::DailySale::SaleInfo;
    const Zorv::DateTime now = Zorv::DateTime::UtcNow();
    // Five sales with different starts, of which two qualify. The others each break one rule: the
    // second has no kind, the third is worth 0, and the fourth started an hour ago. The steps
    // returned by ScheduleSaleNotifications do nothing useful until StartSteps runs them and
    // frames pass.
    notices->StartSteps(notices->ScheduleSaleNotifications({
        Sale(5.0f, Sale::Type::IN_APP_BONUS, now.AddSeconds(22 * HOUR), 6),
        Sale(9.0f, Sale::Type::NONE, now.AddSeconds(30 * HOUR), 6),
        Sale(0.0f, Sale::Type::IN_APP_BONUS, now.AddSeconds(40 * HOUR), 6),
        Sale(7.0f, Sale::Type::IN_APP_BONUS, now.AddSeconds(-HOUR), 6),
        Sale(2.0f, Sale::Type::BONUS_MULTIPLIER, now.AddSeconds(50 * HOUR), 6),
    }));
    StepSeconds(6.0);
    // Keying by seconds until firing lets one comparison check times and titles together and also
    // catch any extra reminder. No two sales share a start, so none can hide another. The value is
    // printed by kind: 5 becomes "5% Free Sale" and 2 becomes "2x Bonus Now".
    std::map<int64_t, std::string> announced;
    for (const auto& h : service->Held()) {
        announced[(h.notification.fireTimeMs - engine::Clock::UtcNowMs()) / 1000] = h.notification.title;
    }
    EXPECT_EQ(announced, (std::map<int64_t, std::string>{{22 * HOUR, "5% Free Sale"}, {50 * HOUR, "2x Bonus Now"}}))
        << "no reminder for a kind of none, a value of nothing, or a start already gone";
}

TEST_F(NotifyTest, ASecondStartWithinFifteenMinutesChangesNothingAndALaterNewSessionReschedules) {
    InitializeAndSettle();
    const std::vector<std::string> before = service->Dump();
    // The trace already contains the cancel of the first start, so the checks below compare
    // against this count instead of against zero.
    const int cancels = TraceCount("cancel all");
    Advance(14 * 60);
    notices->Initialize();
    StepSeconds(SETTLE_SECONDS);
    EXPECT_EQ(TraceCount("cancel all"), cancels);
    EXPECT_EQ(service->Dump().size(), before.size());

    // 14 + 2 = 16 minutes since the reschedule. This passes only if the refused start at 14
    // minutes did not restart the gate, since otherwise just 2 minutes would have gone by.
    Advance(2 * 60);  // past the gate: a new session after a resume reschedules
    Zorv::LocalAnalytics::Instance()->IsContinuedSession = false;
    notices->RefreshPause();
    StepSeconds(SETTLE_SECONDS);
    EXPECT_EQ(TraceCount("cancel all"), cancels + 1);
    EXPECT_EQ(ComeBackIds().size(), 3u);
}

TEST_F(NotifyTest, AFullRescheduleTellsTheVipFeatureToScheduleItsRemindersAgain) {
    int told = 0;
    // The address of the counter serves as the subscriber's key. Subscribing again under the same
    // key must not add a second call, so one reschedule makes told 1 and not 2.
    Zorv::LocalNotifications::SubscribeToNotificationCancel(&told, [&] { ++told; });
    Zorv::LocalNotifications::SubscribeToNotificationCancel(&told, [&] { ++told; });  // present once
    InitializeAndSettle();
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(notices->IsNotificationInitializeInThisSession);
    notices->Initialize();  // inside the gate: nothing was cancelled, nothing to tell
    StepSeconds(1.0);
    EXPECT_EQ(told, 1);
    // The callback holds a reference to a local variable, so it has to be removed before the test
    // returns. The key is the same address that was used to subscribe.
    Zorv::LocalNotifications::UnsubscribeToBoosterUse(&told);
}

TEST_F(NotifyTest, NotificationsSwitchedOffCancelEveryNotificationAndScheduleNone) {
    notices->Initialize();
    StepSeconds(26.5);  // the sale reminders are still on their way when the player switches notifications off
    ItemManager::Lifes = 1;
    const int lives = notices->ScheduleFullLife(2880);
    // Handed-out ids start at 1, so 0 can't belong to a scheduled notification. Without this check
    // the status below would be asked for a meaningless id.
    ASSERT_NE(lives, 0);
    EXPECT_EQ(service->Status(lives), platform::NotificationStatus::Scheduled);
    EXPECT_EQ(ComeBackIds().size(), 3u);
    Zorv::ZorvSetting::Instance()->userSetting()->notificationOn = false;
    // Sixteen minutes puts the next start beyond the gate, so the gate can't be what decides the
    // outcome. The 30 s stepped afterwards leave time for any sale step still under way to add a
    // reminder, and none may appear.
    Advance(16 * 60);
    notices->Initialize();  // what the settings toggle does after the change
    StepSeconds(30.0);
    EXPECT_TRUE(service->Held().empty());
    EXPECT_TRUE(Book()->LoadPendingNotifications(true).empty());
}

TEST_F(NotifyTest, TheSameTitleAndTextKeepOneIdAndReplaceTheEarlierNotification) {
    const int first = notices->SchedulePiggyBank(600);
    const int again = notices->SchedulePiggyBank(900);
    EXPECT_EQ(first, again);
    // The second call replaced the first in the service, so only the 900 s entry is held and the
    // 600 s one is gone. The record book keeps an entry per call, hence two.
    EXPECT_EQ(HeldInSeconds(), (std::map<std::string, int64_t>{
                                   {"Your Piggy Bank is filled up! | Don't want to waste those coins, do we?", 900}}));
    EXPECT_EQ(Book()->LoadPendingNotifications(false).size(), 2u) << "both are recorded";
    // Two reminders sharing a text but not a title get two ids.
    EXPECT_NE(notices->RemindToBecomeVipOnMonday(HOUR), notices->RemindToBecomeVipOnWednesday(HOUR));
    // The piggy bank text took id 1 both times, and the Monday and Wednesday reminders took 2 and
    // 3, which leaves 4 as the next.
    EXPECT_EQ(notices->GetNextId(), 4) << "ids are handed out from 1 and never reused";
}

TEST_F(NotifyTest, ADueNotificationIsDeliveredOnTheGamesClockAndCancelsInEveryState) {
    const int id = notices->RemindToGetVipRewards(60);
    // Scheduling must wake the updater. If it stayed asleep, a notification due soon could be
    // missed until something else woke it.
    EXPECT_FALSE(notices->updateSleeping()) << "a schedule has the next frame poll";
    StepSeconds(1.0);
    EXPECT_TRUE(service->delivered.empty());
    EXPECT_TRUE(notices->updateSleeping()) << "nothing falls due before the next period";
    // The device clock set forward under the game: noticed at the next poll, within the period.
    Advance(61.0);
    // The extra 0.1 s makes sure a whole poll period has passed. The 61 s jump is longer than the
    // 60 s delay, so that poll finds the notification due.
    StepSeconds(Zorv::LocalNotifications::POLL_PERIOD + 0.1);
    ASSERT_EQ(service->delivered.size(), 1u);
    EXPECT_EQ(service->delivered[0].notification.title, "VIP Rewards");
    EXPECT_EQ(service->Status(id), platform::NotificationStatus::Delivered);
    notices->CancelLocalNotification(id);
    // Cancelling works on a notification that was already delivered too: the service then no
    // longer knows the id.
    EXPECT_EQ(service->Status(id), platform::NotificationStatus::Unknown);
    notices->CancelLocalNotification(77);  // an id the service never had: asked to go in every state
    EXPECT_EQ(TraceCount("cancel 77"), 1);
}

TEST_F(NotifyTest, TheTesterSwitchFiresEveryNotificationTenSecondsAfterScheduling) {
    notices->isTest = true;
    // Seven days are asked for, yet 10 s are held, so the switch replaces the delay and leaves
    // title and text as they were.
    notices->RemindToBecomeVipOnFriday(7 * 24 * HOUR);
    EXPECT_EQ(HeldInSeconds(), (std::map<std::string, int64_t>{{"New VIP | Get free perks by becoming a VIP now", 10}}));
}

struct HeartsCase {
    std::string name;
    platform::RuntimePlatform device;
    // The life cap in force when the reminder is scheduled, and below it the number of hearts the
    // text must then contain. Zero hearts also means that the title is undecorated.
    int cap;
    int hearts;
};

// NotifyTest is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface. TestWithParam would bring a second Test base.
class LivesFullTest : public NotifyTest, public ::testing::WithParamInterface<HeartsCase> {};

TEST_P(LivesFullTest, DecoratesWithOneHeartPerLifeUpToElevenOnAndroid) {
    const HeartsCase& c = GetParam();
    auto device = std::make_shared<platform::TestDevice>();
    device->platform = c.device;
    platform::Device::SetCurrent(device);
    ItemManager::CapOfLife = c.cap;
    notices->ScheduleFullLife(960);
    ASSERT_EQ(service->Held().size(), 1u);
    const platform::LocalNotification n = service->Held()[0].notification;
    int hearts = 0;
    // The heart takes several bytes in UTF-8. Moving on by one byte is still correct, because the
    // heart's first byte can't occur inside the rest of it.
    for (size_t at = n.text.find("💙"); at != std::string::npos; at = n.text.find("💙", at + 1)) ++hearts;
    EXPECT_EQ(hearts, c.hearts);
    EXPECT_EQ(n.title, c.hearts > 0 ? "💖 Life is full 💖" : "Life is full");
    EXPECT_NE(n.text.find("All your lives are full, let's pop some bubbles!"), std::string::npos);
    EXPECT_EQ(n.largeIcon, "life");
    // The current device and the life cap are static and outlive the fixture, so both are put back
    // for the tests that follow.
    platform::Device::SetCurrent(nullptr);
    ItemManager::CapOfLife = ItemManager::DEFAULT_CAP_OF_LIFE;
}

// On Android the count is the smaller of the cap and 11: cap 5 gives 5 hearts and cap 20 gives 11.
// The desktop case gives none even with cap 5. The names contain spaces, which GoogleTest doesn't
// accept, so they pass through CaseName.
INSTANTIATE_TEST_SUITE_P(Caps, LivesFullTest,
                         ::testing::Values(HeartsCase{"android cap 5", platform::RuntimePlatform::Android, 5, 5},
                                           HeartsCase{"android cap 20", platform::RuntimePlatform::Android, 20, 11},
                                           HeartsCase{"desktop", platform::RuntimePlatform::LinuxPlayer, 5, 0}),
                         testsupport::CaseName{});

TEST_F(NotifyTest, AnUnreadableIdMapStartsEmptyAndIdsStillNeverRepeat) {
    const int first = notices->RemindToUseVipTkts(HOUR);
    notices->Save();
    engine::PlayerPrefs::SetString(Zorv::LocalNotifications::PP_KEY_NOTIFICATION_ID_MAP, "{not json");
    // The broken map has to be written out before Kill, because the run ends without a clean quit.
    // A clean quit would also replace it with the good map still in memory.
    engine::PlayerPrefs::Save();
    Kill();  // no clean quit writes the map again
    const int after = notices->RemindToUseVipTkts(HOUR);
    // A strictly greater id shows that the next number doesn't depend on the map being readable.
    // Counting from 1 again would hand out the first id a second time.
    EXPECT_GT(after, first) << "a lost map gives the text a new id, never an old one";
    EXPECT_FALSE(log.Errors().empty()) << "the unreadable map is logged";
}

}  // namespace
}  // namespace notify_test
