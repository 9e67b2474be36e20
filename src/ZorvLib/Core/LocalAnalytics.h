#pragma once
// The player's usage statistics on the device: days with a launch, sessions, minutes of game time, spend (a sum of
// price tiers), installation date, highest level started and level starts; and the fresh-user test.
//
// The record lives in the protected store under "LocalAnalytics.Data" (JSON, null members left out); the first-
// session date and the last session's start and end live in the plain store as tick counts. The record is loaded
// at Initialize (the launch counts as a load: a new UTC day counts a unique day) and written at every save step:
// when the app goes to the background and at quit from the foreground. A session is a foreground stretch, or a chain
// of them each begun less than 200 s after the previous one was saved; it is counted once, at its first save.
// Minutes count scaled game time, so stopped time adds none.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/TimeSpan.h"
#include "ZorvLib/Core/ZorvRecord.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "ZorvLib/Serializers/JsonCodec.h"

namespace Zorv {

class LocalAnalytics : public ZorvSingleton<LocalAnalytics> {
public:
    /// The stored record; member names are its JSON keys.
    struct Data {
        /// A fresh record: counters 0, installed now (network-corrected clock, UTC), never purchased.
        Data();

        int64_t NumUniqueDays = 0;
        int64_t SessionCount = 0;
        double TotalPlayTimeMin = 0.0;
        int64_t TierValue = 0;
        DateTime InstallationDate;
        int64_t MaxLevelPlayed = 0;
        int64_t NumTimesLevelPlayed = 0;
        /// Stored and merged; nothing counts into it.
        int64_t NumCustomEvents = 0;
        DateTime LastPurchasedDate;
        /// Stored; nothing sets it.
        bool IsRewardedVideoSeen = false;

        /// The record as JSON with null members left out; "" when it cannot be written (logged).
        std::string ToJson(Formatting formatting) const;
    };

    /// A return less than this many seconds after the last save continues the session.
    static constexpr float CONTINUED_SESSION_SEC = 200.0f;
    static constexpr const char* PP_KEY_DATA = "LocalAnalytics.Data";
    static constexpr const char* kLastSessionStart = "LocalAnalytics.LastSessionStart";
    static constexpr const char* kLastSessionEnd = "LocalAnalytics.LastSessionEnd";
    static constexpr const char* kFirstSessionTime = "LocalAnalytics.FirstSession";

    /// True while the current foreground stretch continues the previous session; false after every load.
    bool IsContinuedSession = false;

    LocalAnalytics() = default;

    /// Loads the record and does the launch bookkeeping (unique day, last session start).
    void Initialize();

    /// The record, loaded first if needed; change its members in place.
    Data& LocalData();
    /// True when the singleton exists and its record is loaded; never creates or loads. False once quitting.
    static bool HasData();
    /// Replaces the record; stored at the next save.
    void SetLocalData(const Data& newData);
    /// Adds a granted purchase's price tier to the spend level, notes when it was bought and writes the record to the
    /// store at once (a purchase's grant and its spend level are saved together).
    void ReportPurchase(int64_t tier, const DateTime& when);
    /// Counts a level start and raises the highest level started.
    void ReportLevelPlay(int level);
    /// Merges a copy fetched from the backend when it was installed strictly earlier than the local record: the
    /// counters and spend add up, the highest level is the larger, the installation date is the fetched one (so the
    /// same copy never merges twice). Null or never-installed copies change nothing.
    void RetrievedFromCloud(const std::shared_ptr<Data>& cloud);

    /// No session has been saved yet.
    bool IsFirstSession();
    /// Fewer than `maxTime` seconds (device clock) since the stored first-session date; false when it is missing.
    bool IsNewFreshUser(float maxTime);
    /// Starts over with a fresh record (stored at the next save) and stores now as the first-session date.
    void ResetFreshUser();

    /// Now minus the previous session's start.
    TimeSpan GetTimeSinceLastSession();
    /// The previous session's end as stored before this load.
    DateTime GetLastSessionCloseTime() const { return lastSessionTimeClose; }
    /// The stored first-session date; the earliest date when missing.
    DateTime GetFirstSessionTime() const;
    int64_t GetNumTimesLevelPlayed() { return LocalData().NumTimesLevelPlayed; }
    int64_t GetNumCustomEvents() { return LocalData().NumCustomEvents; }
    int64_t GetAppSessionCount() { return LocalData().SessionCount; }
    double GetTotalTimePlayed() { return LocalData().TotalPlayTimeMin; }
    double GetTotalDaysPlayed() { return static_cast<double>(LocalData().NumUniqueDays); }
    /// Minutes per session; 0 before the first session was counted.
    float GetAverageSessionTime();
    int64_t GetDollarsInAppPurchase() { return LocalData().TierValue; }
    /// Game seconds since the load or the last return from the background.
    float GetSessionPlayTimeFromLastResumeInSeconds() const;
    /// Game seconds since the load.
    float GetSessionPlayTimeInSeconds() const;
    /// Real seconds since the load, background stretches left out.
    float GetSessionPlayTimeInRealtimeSeconds() const;

    /// Set by the ad manager when it shows a rewarded video; this session only, never stored.
    bool IsRewardedVideoSeen() const { return isRewardedVideoSeen; }
    void SetIsRewardedVideoSeen(bool seen) { isRewardedVideoSeen = seen; }

    /// The network-corrected clock the installation date of a fresh record reads; the device clock until the
    /// network clock plugs itself in. An empty function restores the device clock.
    static void SetCorrectedClock(std::function<DateTime()> clock);

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static DateTime CorrectedNowUtc();
    /// The device clock, UTC.
    static DateTime GetNowTime() { return DateTime::UtcNow(); }
    /// Counts the stretch and writes the record and the session end.
    void SaveStep();
    /// The record into the protected store (not yet to disk).
    void StoreRecord();
    void EnsureLoaded();

    std::shared_ptr<Data> data;
    bool isRewardedVideoSeen = false;
    float startTime = 0.0f;
    float origStartTime = 0.0f;
    float origStartTimeExcludingBgTime = 0.0f;
    DateTime lastSessionTimeStart;
    DateTime lastSessionTimeClose;
    bool pauseStatus = false;
    float exitTime = 0.0f;
};

ZORV_RECORD(LocalAnalytics::Data, NumUniqueDays, SessionCount, TotalPlayTimeMin, TierValue, InstallationDate,
            MaxLevelPlayed, NumTimesLevelPlayed, NumCustomEvents, LastPurchasedDate, IsRewardedVideoSeen)

}  // namespace Zorv
