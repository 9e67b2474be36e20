// Named persistent timers with the device clock moved: registration, readiness counts, re-arming, the stored
// table and its round trip through the store under another time zone.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <utility>
#include <string>

#include "NetFixture.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"

using Zorv::DateTime;
using Zorv::TimeSpan;
using Zorv::ZorvEventManager;

namespace {

// Checks named timers that each hold a period in seconds and a next due time, kept in one table
// and mirrored as JSON in the prefs. The tests register or reset timers, move the fixture's clock,
// and then ask for readiness, counts or remaining time. They also look straight into the table and
// the stored text, because several calls write both. A manager has to be initialized after it is
// obtained, and a relaunch replaces it, so pointers and references into the old table end there.
class EventManagerTest : public net_test::NetFixture {
protected:
    EventManagerTest() {
        timers = ZorvEventManager::Instance();
        timers->Initialize();
    }

    std::string Stored() const { return engine::ObscuredPrefs::GetString(ZorvEventManager::PP_KEY, "<missing>"); }
    /// A fresh manager reading the store, as the next launch would.
    ZorvEventManager* Relaunch() {
        // Destroyed at once rather than at the end of a frame, so that the next Instance call
        // builds a new manager instead of returning this one.
        engine::Object::DestroyImmediate(timers->gameObject());
        timers = ZorvEventManager::Instance();
        timers->Initialize();
        return timers;
    }

    ZorvEventManager* timers = nullptr;
};

TEST_F(EventManagerTest, RegisteringTwiceKeepsTheFirstTimer) {
    // The first number is the delay until the timer is first due and the second its period, so
    // this one is due immediately. Had the second registration taken effect, the timer would be
    // 100 s away and no longer ready.
    timers->RegisterEvent("A", 0, 960);
    EXPECT_TRUE(timers->IsReady("A", false));
    timers->RegisterEvent("A", 100, 100);
    EXPECT_FLOAT_EQ(timers->eventDict.at("A").lifeTime, 960.0f);
    EXPECT_TRUE(timers->IsReady("A", false));
    // The table is stored by the registration itself, without a call to Save.
    EXPECT_EQ(Stored(), R"({"A":{"lifeTime":960.0,"nextHit":"2024-03-10T14:00:00+02:00"}})");

    timers->RegisterEventDateTime("B", 60, DateTime(2030, 1, 1, 0, 0, 0));
    // The 2020 date would make the timer due at once, so the unchanged 2030 date proves that this
    // call was ignored.
    timers->RegisterEventDateTime("B", 5, DateTime(2020, 1, 1));
    EXPECT_EQ(timers->eventDict.at("B").nextHit, DateTime(2030, 1, 1, 0, 0, 0));
    EXPECT_TRUE(timers->Validate("B"));
    EXPECT_FALSE(timers->Validate("b"));
}

TEST_F(EventManagerTest, HoursAreTurnedIntoSeconds) {
    timers->RegisterEventHours("SpinWheelEvent", 0, 24);
    EXPECT_FLOAT_EQ(timers->eventDict.at("SpinWheelEvent").lifeTime, 86400.0f);
    // Works on a name that was never registered: the timer is created and is first due a whole
    // period from now, 360 hours or 1296000 s.
    timers->ResetRegisterEventHours("ZorvIpReader.EVENT_FETCH_IP", 360);
    EXPECT_FLOAT_EQ(timers->eventDict.at("ZorvIpReader.EVENT_FETCH_IP").lifeTime, 1296000.0f);
    EXPECT_NEAR(timers->GetTimeRemaining("ZorvIpReader.EVENT_FETCH_IP").TotalHours(), 360.0, 1e-6);
}

TEST_F(EventManagerTest, ResetsReplaceThePeriodOrTheDueTime) {
    timers->RegisterEvent("A", 0, 960);
    timers->ResetRegisterEvent("A", 60);
    EXPECT_FLOAT_EQ(timers->eventDict.at("A").lifeTime, 60.0f);
    // Exact equality holds only because the test clock stands still between the calls and moves
    // when the test advances it.
    EXPECT_EQ(timers->eventDict.at("A").nextHit, DateTime::Now().AddSeconds(60));

    Advance(std::chrono::seconds(100));
    // Keeps the period of 60 s and counts it from the present, not from the due time that passed
    // 40 s ago.
    timers->ResetEvent("A");
    EXPECT_EQ(timers->eventDict.at("A").nextHit, DateTime::Now().AddSeconds(60));

    timers->RegisterEvent("B", 0, 960);
    // Unlike RegisterEvent, this overwrites an existing timer, and its first due time is one full
    // period away.
    timers->ForceRegisterEvent("B", 60);
    EXPECT_FLOAT_EQ(timers->eventDict.at("B").lifeTime, 60.0f);
    EXPECT_EQ(timers->eventDict.at("B").nextHit, DateTime::Now().AddSeconds(60));

    timers->NowEvent("B");
    EXPECT_TRUE(timers->IsReady("B", false));
    // Creates the timer when the name is unknown; the second call then replaces both its period
    // and its due time.
    timers->ResetEventTo("C", 30, DateTime(2031, 2, 3));
    timers->ResetEventTo("C", 45, DateTime(2032, 2, 3));
    EXPECT_FLOAT_EQ(timers->eventDict.at("C").lifeTime, 45.0f);
    EXPECT_EQ(timers->eventDict.at("C").nextHit, DateTime(2032, 2, 3));
}

struct ReadyCountCase {
    const char* name;
    float lifeTime;
    double secondsAfterDue;
    int32_t expected;
};

// A due timer counts one for the due time itself plus one for each full period since: 3000 / 960 =
// 3.125 gives 3 + 1 = 4, and 250 / 100 = 2.5 gives 2 + 1 = 3. Periods of zero or less can't be
// divided by and count once, and a quotient too large for the result type is held at INT32_MAX.
TEST_F(EventManagerTest, ReadyCountCountsPeriodsBegunSinceTheDueTime) {
    const ReadyCountCase cases[] = {
        {"one second before", 960, -1, 0},
        {"exactly at the due time", 960, 0, 1},
        {"3000 s after a 960 s timer", 960, 3000, 4},
        {"two and a half periods after", 100, 250, 3},
        {"a period of zero counts once", 0, 5000, 1},
        {"a negative period counts once", -30, 5000, 1},
        {"a tiny period saturates", 1e-30f, 5000, INT32_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The due time is set back by the case's seconds; -1 therefore puts it one second into the
        // future.
        timers->ResetEventTo(c.name, c.lifeTime, DateTime::Now().AddSeconds(-c.secondsAfterDue));
        // The fallback 7 matches no expected value, so a lookup that missed the timer would show
        // up.
        EXPECT_EQ(timers->GetReadyCount(c.name, 7), c.expected);
    }
    // Periods beyond the range of dates saturate at the last date instead of wrapping into the past.
    timers->ResetRegisterEventHours("huge", 1e35f);
    // 1e35 hours are 3.6e38 s, more than a float can hold (about 3.4e38), so the limit must also
    // catch an infinite period.
    EXPECT_EQ(timers->eventDict.at("huge").nextHit, DateTime::MaxValue);
    EXPECT_FALSE(timers->IsReady("huge", true));
    EXPECT_EQ(timers->GetReadyCount("huge", 0), 0);
}

TEST_F(EventManagerTest, UnknownNamesAnswerDefaultsAndAreNeverAdded) {
    // IsReady hands back the caller's fallback for an unknown name, whereas GetReadyCount answers
    // 0 even though 5 was passed.
    EXPECT_TRUE(timers->IsReady("nope", true));
    EXPECT_FALSE(timers->IsReady("nope", false));
    EXPECT_EQ(timers->GetReadyCount("nope", 5), 0);
    EXPECT_EQ(timers->GetTimeRemaining("nope"), TimeSpan::Zero);
    timers->NowEvent("nope");
    timers->ResetEvent("nope");
    EXPECT_FALSE(timers->Validate("nope"));
    EXPECT_EQ(Count(engine::LogLevel::Info, "Please register event first: nope"), 2);
    EXPECT_EQ(Count(engine::LogLevel::Error, "Please register event first: nope"), 1);
}

TEST_F(EventManagerTest, RemainingTimeReArmsATimerThatLiesMoreThanOnePeriodAhead) {
    // The clock was set back: the due time lies 5000 s ahead of a 960 s timer.
    timers->ResetEventTo("A", 960, DateTime::Now().AddSeconds(5000));
    EXPECT_FALSE(timers->IsReady("A", true));
    EXPECT_EQ(timers->GetReadyCount("A", 0), 0);
    // Reading the remaining time can change the timer. At 5000 s ahead with a period of 960 s, it
    // is moved to now plus 960 s and stored as 14:16; the two queries before it only report that
    // it is not ready.
    TimeSpan left = timers->GetTimeRemaining("A");
    EXPECT_NEAR(left.TotalSeconds(), 960.0, 1e-6);
    EXPECT_EQ(timers->eventDict.at("A").nextHit, DateTime::Now().AddSeconds(960));
    EXPECT_NE(Stored().find(R"("nextHit":"2024-03-10T14:16:00+02:00")"), std::string::npos);

    // Overdue: negative and left as it is.
    Advance(std::chrono::seconds(1000));
    // 960 s were left and 1000 s have passed, giving -40 s. Only a timer too far ahead is
    // re-armed, never an overdue one here.
    EXPECT_NEAR(timers->GetTimeRemaining("A").TotalSeconds(), -40.0, 1e-6);
    EXPECT_EQ(timers->eventDict.at("A").nextHit, DateTime::Now().AddSeconds(-40));
}

TEST_F(EventManagerTest, TimersFollowTheNetworkCorrectedClock) {
    auto* clock = ZorvUnbiasedTime::Instance();
    clock->TIME_SERVER.clear();
    clock->ntpTimeOffset = 3600.0f;  // the device is an hour ahead
    timers->RegisterEvent("A", 0, 60);
    // With a delay of 0 the due time is the corrected present, one hour behind the device clock.
    EXPECT_EQ(timers->eventDict.at("A").nextHit, DateTime::Now().AddHours(-1));
}

struct StoredCase {
    const char* name;
    const char* text;  // null: key missing
    bool logged;
};

TEST_F(EventManagerTest, AnUnreadableTableBecomesEmptyAndIsWrittenBack) {
    const StoredCase cases[] = {
        {"missing", nullptr, false},
        {"empty text", "", false},
        {"JSON null", "null", false},
        {"garbage", "}{ not json", true},
        {"another shape", R"({"A":{"lifeTime":"soon"}})", true},
        {"a list", "[1,2]", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.text == nullptr) {
            engine::ObscuredPrefs::DeleteKey(ZorvEventManager::PP_KEY);
        } else {
            engine::ObscuredPrefs::SetString(ZorvEventManager::PP_KEY, c.text);
        }
        log.Clear();
        // Puts an entry in memory that is not in the store, so an empty table afterwards shows
        // that the read replaced the contents rather than merging into them.
        timers->eventDict["stale"] = Zorv::EventInfo(1.0f, 1.0f);
        timers->ReadLocal();
        EXPECT_TRUE(timers->eventDict.empty());
        // Even a missing key or broken text ends up as a stored empty table, so a further read
        // would find valid JSON.
        EXPECT_EQ(Stored(), "{}");
        EXPECT_EQ(log.Errors().size(), c.logged ? 1u : 0u);
    }
}

TEST_F(EventManagerTest, TheStoredTableKeepsItsInstantsAcrossARelaunchInAnotherTimeZone) {
    timers->RegisterEvent("ItemManager.EVENT_LIFE_TIMER", 0, 960);
    // First due in 24 hours, then every 150 hours. The clock doesn't move during the relaunch, so
    // the full 24 hours must still remain at the end.
    timers->RegisterEventHours("SocialRewarder.FbLoginKey", 24, 150);
    timers->ResetEventTo("EndlessTreasureManager.IsEventReady", 604800, DateTime(2024, 3, 15, 8, 30, 0,
                                                                                  Zorv::DateTimeKind::Utc));
    timers->Save();
    // Instants are taken while the old zone is in force: a local date means the wall time of that zone.
    std::map<std::string, std::pair<float, int64_t>> before;
    for (const auto& [name, info] : timers->eventDict) {
        before[name] = {info.lifeTime, info.nextHit.ToUniversalTime().Ticks()};
    }
    // Saving, closing and opening again makes the new manager read what was written to disk, not
    // values still held in memory.
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    engine::PlayerPrefs::Close();

    // In this POSIX zone text the 5 means five hours behind UTC, with no daylight saving. It
    // applies until the end of the test, so the stored +02:00 times are read under another local
    // zone.
    foundation_test::ScopedTimeZone newYork("EST5");
    ASSERT_TRUE(engine::PlayerPrefs::Open(host().DataDir().string()));
    Relaunch();
    ASSERT_EQ(timers->eventDict.size(), before.size());
    for (const auto& [name, kept] : before) {
        SCOPED_TRACE(name);
        const Zorv::EventInfo& read = timers->eventDict.at(name);
        EXPECT_EQ(read.lifeTime, kept.first);
        // Compared as UTC ticks, since the wall time of a local date differs between the two zones
        // even when the instant is the same.
        EXPECT_EQ(read.nextHit.ToUniversalTime().Ticks(), kept.second);
    }
    EXPECT_EQ(timers->eventDict.at("ItemManager.EVENT_LIFE_TIMER").nextHit.Kind(), Zorv::DateTimeKind::Local);
    EXPECT_EQ(timers->eventDict.at("EndlessTreasureManager.IsEventReady").nextHit.Kind(), Zorv::DateTimeKind::Utc);
    EXPECT_EQ(timers->eventDict.at("ItemManager.EVENT_LIFE_TIMER").nextHit.Hour(), 7);  // 12:00 UTC in New York
    // Readiness is judged on instants: the life timer is due, the login key a day away.
    EXPECT_TRUE(timers->IsReady("ItemManager.EVENT_LIFE_TIMER", false));
    EXPECT_NEAR(timers->GetTimeRemaining("SocialRewarder.FbLoginKey").TotalHours(), 24.0, 1e-6);
}

}  // namespace
