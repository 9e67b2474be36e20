// Usage statistics over scripted launches, pauses and returns with the device clock moved: unique days, sessions
// counted only after 200 s away, minutes of game time, the cloud merge, the fresh-user test, and the stored forms.
#include "ZorvLib/Core/LocalAnalytics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "../engine/PrefsTestSupport.h"
#include "TestScopes.h"
#include "ZorvLib/Core/ZorvEngineClock.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvPlayerPrefs.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/Host.h"

using engine::LogLevel;
using engine::ObscuredPrefs;
using engine::PlayerPrefs;
using Zorv::DateTime;
using Zorv::DateTimeKind;
using Zorv::LocalAnalytics;
using Zorv::ZorvPlayerPrefs;

namespace {

// One frame of the Host in minutes.
constexpr double FRAME_MIN = 1.0 / 60.0 / 60.0;

// Every launch is a new Host (a new run: fresh time, fresh singletons) over the same settings file, at the device
// time this fixture keeps.
class LocalAnalyticsTest : public ::testing::Test {
protected:
    // No Host exists until Launch, so a test can look at the state before the very first start.
    LocalAnalyticsTest() { ZorvLog::SetLoggingLevel(ZorvLog::LoggingLevel::DEBUG); }
    ~LocalAnalyticsTest() override {
        // The Host goes first, because a quit from the foreground still saves and may log: the
        // settings folder, the recorder and the debug level must still be in place.
        host.reset();
        ZorvLog::loggingLevel = ZorvLog::LEVEL_INFO;
    }

    /// Starts the app as the launch does: the statistics are initialised at once.
    LocalAnalytics* Launch() {
        // The old run must end before the new Host is built. The assignment below alone would
        // construct the new one first and destroy the old one after it.
        host.reset();
        host = std::make_unique<engine::testing::Host>();
        Zorv::ZorvEngineClock::Install();
        // Frozen again for each Host at the fixture's time, so that seconds waited between
        // launches count. This must come before Initialize, which dates the start.
        engine::Clock::FreezeAtMs(nowMs);
        // Points the settings at the folder shared by all launches of a test. It has to happen
        // before Initialize, or the statistics would not find what the previous launch stored.
        PlayerPrefs::Close();
        EXPECT_TRUE(PlayerPrefs::Open(store.Path()));
        LocalAnalytics* analytics = LocalAnalytics::Instance();
        analytics->Initialize();
        return analytics;
    }
    /// Quits (from the foreground or the background, whichever the app is in).
    void Quit() { host.reset(); }
    // The step lets the app act on the lost focus, and the save of the statistics is done when
    // this returns. It adds no game time: 600 frames and a Pause read as 600 frames. A failed
    // ASSERT here leaves only this helper, not the test.
    void Pause() {
        host->FocusLost();
        host->Step();
        ASSERT_TRUE(host->app().paused());
    }
    // Unlike Pause, this adds one frame of game time, which the tests have to count in.
    void Resume() {
        host->FocusGained();
        host->Step();  // the return runs a frame at once
        ASSERT_FALSE(host->app().paused());
    }
    void Play(int frames) { host->Step(frames); }
    /// Moves the device clock on, also while paused or between launches.
    void Wait(double seconds) {
        // The sum is kept in the fixture as well as in the clock, because the next Launch freezes
        // its clock at nowMs. Fractions of a millisecond are cut off.
        nowMs += static_cast<int64_t>(seconds * 1000.0);
        engine::Clock::FreezeAtMs(nowMs);
    }
    // Gives the live record by reference, so a test can write to it directly. Fetch it anew after
    // a Launch, since the singletons belong to one run.
    static LocalAnalytics::Data& Data() { return LocalAnalytics::Instance()->LocalData(); }
    // The text last saved, which lags behind the live record until the next save.
    static std::string StoredJson() { return ObscuredPrefs::GetString(LocalAnalytics::PP_KEY_DATA); }

    // Lives outside the Host, so that device time runs on over quits and launches.
    int64_t nowMs = 1'710'072'000'000;  // 2024-03-10 12:00:00 UTC
    prefstest::TempDir store;
    foundation_test::LogRecorder log;
    std::unique_ptr<engine::testing::Host> host;
};

// Follows a first start through its two saves: the install facts at once with a session count of
// 0, then the first session at the pause.
TEST_F(LocalAnalyticsTest, FirstLaunchEverMakesAFreshRecordAndCountsTheDay) {
    EXPECT_FALSE(LocalAnalytics::HasData());
    LocalAnalytics* analytics = Launch();
    EXPECT_TRUE(LocalAnalytics::HasData());
    const DateTime now(2024, 3, 10, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(Data().InstallationDate, now);
    EXPECT_EQ(Data().InstallationDate.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Data().LastPurchasedDate, DateTime::MinValue);
    EXPECT_EQ(Data().NumUniqueDays, 1) << "no previous start: a new day";
    EXPECT_TRUE(analytics->IsFirstSession());
    EXPECT_FALSE(analytics->IsContinuedSession);
    EXPECT_EQ(ZorvPlayerPrefs::GetDate(LocalAnalytics::kFirstSessionTime), now);
    EXPECT_EQ(ZorvPlayerPrefs::GetDate(LocalAnalytics::kLastSessionStart), now);
    EXPECT_NE(StoredJson().find(R"("SessionCount":0,)"), std::string::npos) << "the install facts are stored at once";
    EXPECT_NE(StoredJson().find(R"("InstallationDate":"2024-03-10T12:00:00Z")"), std::string::npos);
    EXPECT_TRUE(log.Contains("LocalAnalytics.Data InstallationDate = 3/10/2024 12:00:00 PM"));
    EXPECT_EQ(analytics->GetAverageSessionTime(), 0.0f) << "no session yet: 0, never NaN";
    EXPECT_TRUE(analytics->IsNewFreshUser(100));

    // 600 frames are 10 s, or about 0.1667 minutes. The tolerance of 0.0001 is smaller than one
    // frame (about 0.00028), so a single frame too many or too few fails.
    Play(600);
    Pause();
    EXPECT_FALSE(analytics->IsFirstSession());
    EXPECT_EQ(analytics->GetAppSessionCount(), 1);
    EXPECT_NEAR(analytics->GetTotalTimePlayed(), 600 * FRAME_MIN, 1e-4);
    // The comma in the searched text closes the number, so a count of 10 would not pass for 1.
    EXPECT_NE(StoredJson().find(R"("SessionCount":1,)"), std::string::npos);
}

TEST_F(LocalAnalyticsTest, AKillInTheFirstSecondsKeepsTheInstallationDateAndTheFirstSession) {
    const DateTime installed(2024, 3, 10, 12, 0, 0, DateTimeKind::Utc);
    // The first launch dies without a quit, a pause or a save of its own.
    ASSERT_EQ(prefstest::RunInChild([&] {
                  // Ends the child process on the spot: no destructor runs, so the Host cannot
                  // save on its way out. What the second launch finds was therefore written during
                  // Initialize. The return after it only gives the lambda its int result.
                  Launch();
                  _exit(0);
                  return 0;
              }),
              0);
    // The 30 s lie between the two limits asked below, 20 and 100. A first-session date renewed by
    // the second launch would make the player fresh under both.
    Wait(30);
    LocalAnalytics* analytics = Launch();
    EXPECT_EQ(Data().InstallationDate, installed);
    EXPECT_EQ(ZorvPlayerPrefs::GetDate(LocalAnalytics::kFirstSessionTime), installed);
    EXPECT_TRUE(analytics->IsNewFreshUser(100)) << "30 s after the install";
    EXPECT_FALSE(analytics->IsNewFreshUser(20));
}

TEST_F(LocalAnalyticsTest, SessionsCountOnlyAfter200SecondsAwayWhileMinutesAlwaysAddUp) {
    LocalAnalytics* analytics = Launch();
    Play(600);
    Pause();
    ASSERT_EQ(analytics->GetAppSessionCount(), 1);

    // One second short of the limit, so the return continues the session.
    Wait(199);
    Resume();
    EXPECT_TRUE(analytics->IsContinuedSession);
    // With the frame that Resume runs this makes 300, and 600 + 300 gives the 900 frames expected
    // below. Minutes add up even though the session is not counted again.
    Play(299);
    Pause();
    EXPECT_EQ(analytics->GetAppSessionCount(), 1) << "back within 200 s: the same session";
    EXPECT_NEAR(analytics->GetTotalTimePlayed(), 900 * FRAME_MIN, 1e-4);

    Wait(200);
    Resume();
    EXPECT_FALSE(analytics->IsContinuedSession) << "exactly 200 s starts a new session";
    // The flag settled at the return takes effect here: a pause raises the count unless the
    // session is a continued one.
    Pause();
    EXPECT_EQ(analytics->GetAppSessionCount(), 2);

    // Stopped game time adds no minutes, while the real-time session clock runs on.
    Wait(1000);
    // The return runs its one frame while time still flows. The scale is set to 0 only after it,
    // so that frame is all the game time this session gets.
    Resume();
    const float realBefore = analytics->GetSessionPlayTimeInRealtimeSeconds();
    const double minutesBefore = analytics->GetTotalTimePlayed();
    engine::Time::SetTimeScale(0.0f);
    // 600 frames are 10 s of real time, the difference expected of the real-time clock, while the
    // clock of game time since the return stays at 1/60 s.
    Play(600);
    EXPECT_NEAR(analytics->GetSessionPlayTimeInRealtimeSeconds() - realBefore, 10.0f, 0.01f);
    EXPECT_NEAR(analytics->GetSessionPlayTimeFromLastResumeInSeconds(), 1.0f / 60.0f, 1e-4f);
    Pause();
    EXPECT_EQ(analytics->GetAppSessionCount(), 3);
    EXPECT_NEAR(analytics->GetTotalTimePlayed() - minutesBefore, FRAME_MIN, 1e-6) << "only the frame of the return";
    // The average divides all minutes by all three counted sessions, including the nearly empty
    // ones.
    EXPECT_NEAR(analytics->GetAverageSessionTime(), analytics->GetTotalTimePlayed() / 3, 1e-4);
}

TEST_F(LocalAnalyticsTest, QuittingFromTheBackgroundSavesNothingMoreAndFromTheForegroundOnce) {
    Launch();
    Play(60);
    Pause();
    const std::string savedAtPause = StoredJson();
    const DateTime endAtPause = ZorvPlayerPrefs::GetDate(LocalAnalytics::kLastSessionEnd);
    // Sets the quit apart from the pause. A second save at the quit would move the session's end
    // 30 s on, and the time since the last session would be 3600 s instead of 30 + 3600 = 3630 s.
    Wait(30);
    Quit();

    Wait(3600);
    LocalAnalytics* analytics = Launch();
    // The new launch itself leaves the stored record unchanged too: it is 13:00:30 on the same
    // day, so no day is added.
    EXPECT_EQ(StoredJson(), savedAtPause);
    EXPECT_EQ(analytics->GetLastSessionCloseTime(), endAtPause);
    EXPECT_EQ(analytics->GetAppSessionCount(), 1);
    EXPECT_EQ(Data().NumUniqueDays, 1) << "same UTC day";
    EXPECT_FALSE(analytics->IsContinuedSession);
    EXPECT_NEAR(analytics->GetTimeSinceLastSession().TotalSeconds(), 3630.0, 0.001);
    EXPECT_FALSE(analytics->IsNewFreshUser(100));

    Play(60);
    // The count can only be seen through the next launch: 1 from the pause earlier, 2 once this
    // quit has saved its own session.
    Quit();  // from the foreground: one save
    Wait(60);
    analytics = Launch();
    EXPECT_EQ(analytics->GetAppSessionCount(), 2);
}

TEST_F(LocalAnalyticsTest, AUniqueDayIsAnyLaunchOnAnotherUtcCalendarDay) {
    // The wait counts from the launch before, and the days are the running total expected after
    // this launch.
    struct Step {
        double waitSeconds;
        int64_t uniqueDays;
    };
    // From Sunday 12:00 UTC.
    const Step script[] = {
        {0, 1},
        {11 * 3600.0 + 59 * 60, 1},     // 23:59 the same day
        {120, 2},                       // 00:01 the next day
        {365 * 86400.0 - 120, 3},       // a year later, nearly the same day of the year
        {366 * 86400.0, 4},             // and the same day of the year one year on
    };
    // The launches fall on 10 March 2024 at 12:00 and 23:59, 11 March 2024 at 00:01, 10 March 2025
    // at 23:59 and 11 March 2026 at 23:59. Two minutes over midnight make a new day, twelve hours
    // within one date do not, and the same date in another year counts again.
    for (const Step& step : script) {
        Wait(step.waitSeconds);
        Launch();
        EXPECT_EQ(Data().NumUniqueDays, step.uniqueDays) << "after waiting " << step.waitSeconds << " s";
        Quit();
    }
}

// Local and cloud values differ field by field, so that each result shows whether the field was
// added, replaced or kept.
TEST_F(LocalAnalyticsTest, ACloudCopyMergesOnlyWhenInstalledEarlierAndOnlyOnce) {
    LocalAnalytics* analytics = Launch();
    Data().TierValue = 5;
    Data().MaxLevelPlayed = 40;
    Data().LastPurchasedDate = DateTime(2024, 3, 1, 0, 0, 0, DateTimeKind::Utc);
    auto cloud = std::make_shared<LocalAnalytics::Data>();
    cloud->InstallationDate = DateTime(2023, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    cloud->NumUniqueDays = 10;
    cloud->SessionCount = 20;
    cloud->TotalPlayTimeMin = 30.5;
    cloud->TierValue = 10;
    cloud->MaxLevelPlayed = 30;
    cloud->NumTimesLevelPlayed = 50;
    cloud->NumCustomEvents = 2;
    cloud->LastPurchasedDate = DateTime(2023, 6, 1, 0, 0, 0, DateTimeKind::Utc);

    // Both copies carry the cloud's totals and differ only in the installation date. A merge by
    // mistake would thus show as a session count of 20 instead of 0.
    auto later = std::make_shared<LocalAnalytics::Data>(*cloud);
    later->InstallationDate = Data().InstallationDate;  // equal: not earlier
    auto never = std::make_shared<LocalAnalytics::Data>(*cloud);
    never->InstallationDate = DateTime::MinValue;
    analytics->RetrievedFromCloud(later);
    analytics->RetrievedFromCloud(never);
    analytics->RetrievedFromCloud(nullptr);
    EXPECT_EQ(Data().SessionCount, 0);
    EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{});

    analytics->RetrievedFromCloud(cloud);
    // The first merge takes over the cloud's installation date, so this second call meets an equal
    // date and is refused like the copy above. Without that the totals would be added twice,
    // giving 21 days instead of 11.
    analytics->RetrievedFromCloud(cloud);
    // Days add up as 1 + 10 and the tier as 5 + 10, while the highest level is the larger of 40
    // and 30.
    EXPECT_EQ(Data().NumUniqueDays, 11);
    EXPECT_EQ(Data().SessionCount, 20);
    EXPECT_DOUBLE_EQ(Data().TotalPlayTimeMin, 30.5);
    EXPECT_EQ(Data().TierValue, 15);
    EXPECT_EQ(Data().MaxLevelPlayed, 40);
    EXPECT_EQ(Data().NumTimesLevelPlayed, 50);
    EXPECT_EQ(Data().NumCustomEvents, 2);
    EXPECT_EQ(Data().InstallationDate, cloud->InstallationDate);
    EXPECT_EQ(Data().LastPurchasedDate, DateTime(2024, 3, 1, 0, 0, 0, DateTimeKind::Utc)) << "kept";
    // Two lines in all, although the copy was handed over twice.
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{"Merging local analytics data : 1/1/2023 12:00:00 AM", "New Tier: 15"}));
}

TEST_F(LocalAnalyticsTest, FreshUserIsOneWhoseFirstSessionIsLessThanTheLimitAgo) {
    LocalAnalytics* analytics = Launch();
    Wait(99);
    EXPECT_TRUE(analytics->IsNewFreshUser(100));
    Wait(1);
    EXPECT_FALSE(analytics->IsNewFreshUser(100)) << "100 s is no longer fresh";

    // A count other than 0, so that the reset can be seen to clear it along with moving the first
    // session to now.
    Data().SessionCount = 7;
    analytics->ResetFreshUser();
    EXPECT_TRUE(analytics->IsNewFreshUser(100));
    EXPECT_EQ(Data().SessionCount, 0);
    EXPECT_EQ(analytics->GetFirstSessionTime(), DateTime::UtcNow());

    PlayerPrefs::DeleteKey(LocalAnalytics::kFirstSessionTime);
    EXPECT_FALSE(analytics->IsNewFreshUser(100)) << "no first-session date: never fresh";
    EXPECT_EQ(analytics->GetFirstSessionTime(), DateTime::MinValue);
    // Text that is no date is treated like a missing one: the player is not fresh.
    PlayerPrefs::SetString(LocalAnalytics::kFirstSessionTime, "yesterday");
    EXPECT_FALSE(analytics->IsNewFreshUser(100));
}

// The level 7 after 12 counts as a play but must not lower the highest level, and the second 12
// counts once more.
TEST_F(LocalAnalyticsTest, LevelPlaysCountAndRaiseTheHighestLevelOnlyUpwards) {
    LocalAnalytics* analytics = Launch();
    analytics->ReportLevelPlay(12);
    analytics->ReportLevelPlay(7);
    analytics->ReportLevelPlay(12);
    EXPECT_EQ(analytics->GetNumTimesLevelPlayed(), 3);
    EXPECT_EQ(Data().MaxLevelPlayed, 12);
    EXPECT_NE(StoredJson().find(R"("NumTimesLevelPlayed":0,)"), std::string::npos) << "stored at the next save only";
    // The quit is what writes the three plays, and the next launch reads them back.
    Quit();
    Launch();
    EXPECT_EQ(Data().MaxLevelPlayed, 12);
    EXPECT_EQ(Data().NumTimesLevelPlayed, 3);
}

TEST_F(LocalAnalyticsTest, TheRecordIsStoredAsCompactJsonInTheProtectedStore) {
    LocalAnalytics* analytics = Launch();
    LocalAnalytics::Data record;
    record.NumUniqueDays = 3;
    record.SessionCount = 4;
    record.TotalPlayTimeMin = 2.5;
    record.TierValue = 9;
    record.InstallationDate = DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    record.MaxLevelPlayed = 21;
    analytics->SetLocalData(record);
    // Makes the coming save treat the session as already counted. Otherwise the pause would raise
    // SessionCount above the 4 compared below.
    analytics->IsContinuedSession = true;
    engine::Time::SetTimeScale(0.0f);  // so that the save adds no minutes
    Pause();
    // The whole text is compared, so renaming or reordering a field, or changing a number or date
    // format, fails here. A UTC date ends in Z, the minimum date of no purchase does not.
    EXPECT_EQ(StoredJson(),
              R"({"NumUniqueDays":3,"SessionCount":4,"TotalPlayTimeMin":2.5,"TierValue":9,)"
              R"("InstallationDate":"2024-01-01T00:00:00Z","MaxLevelPlayed":21,"NumTimesLevelPlayed":0,)"
              R"("NumCustomEvents":0,"LastPurchasedDate":"0001-01-01T00:00:00","IsRewardedVideoSeen":false})");
    EXPECT_EQ(record.ToJson(Zorv::Formatting::None).substr(0, 17), R"({"NumUniqueDays":)");
    // The clock stands still, so the present time equals the moment of the save. This date is kept
    // as ticks in the plain settings, outside the protected record.
    EXPECT_EQ(PlayerPrefs::GetString(LocalAnalytics::kLastSessionEnd), DateTime::UtcNow().ToTicksString());
}

TEST_F(LocalAnalyticsTest, AnUnreadableRecordStartsOverWithoutMakingThePlayerNew) {
    Launch();
    Quit();
    const std::string firstSession = [&] {
        Launch();
        std::string stored = PlayerPrefs::GetString(LocalAnalytics::kFirstSessionTime);
        // JSON that breaks off after a key, saved over the good record of the launches before.
        ObscuredPrefs::SetString(LocalAnalytics::PP_KEY_DATA, R"({"SessionCount":)");
        PlayerPrefs::Save();
        return stored;
    }();
    // Must come before the Host goes. A quit from the foreground saves the live record, which
    // would replace the broken text and leave nothing to test.
    PlayerPrefs::Close();  // a crash: nothing else is written
    host.reset();

    // Longer than the 100 s asked below: had the first-session date been renewed with the record,
    // the player would count as fresh.
    Wait(500);
    // Drops the lines of the earlier launches, so that the error count covers the reading of the
    // broken record alone.
    log.Clear();
    LocalAnalytics* analytics = Launch();
    EXPECT_EQ(Data().SessionCount, 0);
    EXPECT_EQ(log.Errors().size(), 1u) << "one line from the JSON gateway";
    EXPECT_EQ(PlayerPrefs::GetString(LocalAnalytics::kFirstSessionTime), firstSession);
    EXPECT_FALSE(analytics->IsNewFreshUser(100));
}

TEST_F(LocalAnalyticsTest, HasDataIsFalseOnceTheAppIsQuitting) {
    Launch();
    ASSERT_TRUE(LocalAnalytics::HasData());
    // Only the quit message is sent and the Host still stands, so the answer must change with the
    // message and not with the end of the run.
    engine::World::BroadcastQuit();
    EXPECT_FALSE(LocalAnalytics::HasData());
}

}  // namespace
