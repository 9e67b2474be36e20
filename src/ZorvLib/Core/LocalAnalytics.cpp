/*
 * Keeps one usage record per installation in memory and writes it as JSON to the obscured store.
 * Initialize loads or creates it, and LocalData does so on first use for callers that come
 * earlier. Reports and cloud merges change the record in memory; SaveStep adds the play time and
 * stores it at each pause or at quit, while a purchase is stored at once. Session dates lie apart
 * from the record under their own keys. Pause and resume move the start marks from which play time
 * is measured.
 */
#include "ZorvLib/Core/LocalAnalytics.h"

#include <algorithm>

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvPlayerPrefs.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "engine/core/Time.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"

namespace Zorv {
namespace {

// A function-local static is built on first use, so the clock can be set at any point of start-up.
std::function<DateTime()>& CorrectedClock() {
    static std::function<DateTime()> clock;
    return clock;
}

float GameTime() { return engine::Time::time(); }
float RealTime() { return engine::Time::realtimeSinceStartup(); }

}  // namespace

// Each new record is dated to the present, including one that replaces unreadable data.
LocalAnalytics::Data::Data() : InstallationDate(CorrectedNowUtc()) {}

std::string LocalAnalytics::Data::ToJson(Formatting formatting) const {
    return ZorvJsonConvert::SerializeObjectIgnoreNull(*this, formatting, "");
}

void LocalAnalytics::SetCorrectedClock(std::function<DateTime()> clock) { CorrectedClock() = std::move(clock); }

// Uses the device clock until SetCorrectedClock has supplied one. A record takes its date when it
// is made, so a clock set later does not change it.
DateTime LocalAnalytics::CorrectedNowUtc() {
    const auto& clock = CorrectedClock();
    return (clock ? clock() : DateTime::UtcNow()).ToUniversalTime();
}

void LocalAnalytics::Initialize() {
    // startTime moves at every resume and origStartTime stays, while the real-time mark is pushed
    // forward by the time spent in the background.
    startTime = origStartTime = GameTime();
    origStartTimeExcludingBgTime = RealTime();

    if (engine::ObscuredPrefs::HasKey(PP_KEY_DATA)) {
        data = ZorvJsonConvert::Deserialize<std::shared_ptr<Data>>(engine::ObscuredPrefs::GetString(PP_KEY_DATA, ""),
                                                                   nullptr);
        // Unreadable: start over, but the player is not new, so the first-session date stays.
        if (!data) data = std::make_shared<Data>();
    } else {
        data = std::make_shared<Data>();
        // The install facts are written once, the moment they are made: a kill in the first seconds must not let
        // the next start take itself for the install again.
        ZorvPlayerPrefs::SetDate(kFirstSessionTime, GetNowTime());
        StoreRecord();
        engine::PlayerPrefs::Save();
    }
    ZorvLog::Info("LocalAnalytics.Data InstallationDate = " + data->InstallationDate.ToString());

    // Must be read before the new start is stored below, because GetTimeSinceLastSession measures
    // from the previous session's start.
    lastSessionTimeStart = ZorvPlayerPrefs::GetDate(kLastSessionStart, DateTime::MinValue);
    lastSessionTimeClose = ZorvPlayerPrefs::GetDate(kLastSessionEnd, lastSessionTimeStart);

    const DateTime now = GetNowTime();
    // The year is compared too, or the same day a year later would not count. With no stored
    // start, MinValue differs from today, so the first run counts as a day.
    if (lastSessionTimeStart.DayOfYear() != now.DayOfYear() || lastSessionTimeStart.Year() != now.Year()) {
        ++data->NumUniqueDays;
    }
    ZorvPlayerPrefs::SetDate(kLastSessionStart, now);
    IsContinuedSession = false;
}

void LocalAnalytics::EnsureLoaded() {
    if (!data) Initialize();
}

LocalAnalytics::Data& LocalAnalytics::LocalData() {
    EnsureLoaded();
    return *data;
}

// HasInstance comes first so that merely asking does not bring the manager into being.
bool LocalAnalytics::HasData() { return HasInstance() && Instance()->data != nullptr; }

// Replaces the record in memory only; it reaches the store with the next save.
void LocalAnalytics::SetLocalData(const Data& newData) { data = std::make_shared<Data>(newData); }

void LocalAnalytics::ReportPurchase(int64_t tier, const DateTime& when) {
    Data& record = LocalData();
    // A negative tier adds nothing, but the purchase date is still updated.
    record.TierValue += std::max<int64_t>(tier, 0);
    record.LastPurchasedDate = when;
    JsonSerializerSettings ignoreNull;
    ignoreNull.nullValueHandling = NullValueHandling::Ignore;
    std::string json;
    if (ZorvJsonConvert::TrySerializeObject(record, Formatting::None, ignoreNull, json)) {
        engine::ObscuredPrefs::SetString(PP_KEY_DATA, json);
    }
}

void LocalAnalytics::ReportLevelPlay(int level) {
    Data& record = LocalData();
    ++record.NumTimesLevelPlayed;
    // Playing level 7 and then level 3 leaves the maximum at 7 and adds two to the play count.
    record.MaxLevelPlayed = std::max<int64_t>(record.MaxLevelPlayed, level);
}

void LocalAnalytics::RetrievedFromCloud(const std::shared_ptr<Data>& cloud) {
    if (!cloud) return;
    if (cloud->InstallationDate.Ticks() == 0) return;
    Data& local = LocalData();
    // Only a strictly older cloud record is merged. The merge takes over its installation date, so
    // the same record arriving again fails this test and its sums are not added twice: 10 local
    // and 40 cloud sessions give 50 and stay 50.
    if (!(cloud->InstallationDate < local.InstallationDate)) return;
    ZorvLog::Warn("Merging local analytics data : " + cloud->InstallationDate.ToString());
    local.NumUniqueDays += cloud->NumUniqueDays;
    local.SessionCount += cloud->SessionCount;
    local.TotalPlayTimeMin += cloud->TotalPlayTimeMin;
    local.TierValue += cloud->TierValue;
    local.InstallationDate = cloud->InstallationDate;
    local.MaxLevelPlayed = std::max(local.MaxLevelPlayed, cloud->MaxLevelPlayed);
    local.NumTimesLevelPlayed += cloud->NumTimesLevelPlayed;
    local.NumCustomEvents += cloud->NumCustomEvents;
    ZorvLog::Warn("New Tier: " + std::to_string(local.TierValue));
}

// SaveStep raises the count, so on a new install this turns false at the first pause, even if the
// player comes straight back.
bool LocalAnalytics::IsFirstSession() { return LocalData().SessionCount == 0; }

bool LocalAnalytics::IsNewFreshUser(float maxTime) {
    // A missing date reads as MinValue, so the elapsed time is huge and the user is not taken for
    // a fresh one.
    const DateTime first = ZorvPlayerPrefs::GetDate(kFirstSessionTime, DateTime::MinValue);
    return (GetNowTime() - first).TotalSeconds() < maxTime;
}

void LocalAnalytics::ResetFreshUser() {
    data = std::make_shared<Data>();
    ZorvPlayerPrefs::SetDate(kFirstSessionTime, GetNowTime());
}

TimeSpan LocalAnalytics::GetTimeSinceLastSession() { return GetNowTime() - lastSessionTimeStart; }

DateTime LocalAnalytics::GetFirstSessionTime() const {
    return ZorvPlayerPrefs::GetDate(kFirstSessionTime, DateTime::MinValue);
}

float LocalAnalytics::GetAverageSessionTime() {
    const Data& record = LocalData();
    // No session yet is an average of nothing; a quotient by zero would be infinite or NaN, which no JSON can carry.
    if (record.SessionCount == 0) return 0.0f;
    // In minutes per session; the current stretch is not included until SaveStep adds it.
    return static_cast<float>(record.TotalPlayTimeMin / static_cast<double>(record.SessionCount));
}

float LocalAnalytics::GetSessionPlayTimeFromLastResumeInSeconds() const { return GameTime() - startTime; }

float LocalAnalytics::GetSessionPlayTimeInSeconds() const { return GameTime() - origStartTime; }

float LocalAnalytics::GetSessionPlayTimeInRealtimeSeconds() const { return RealTime() - origStartTimeExcludingBgTime; }

void LocalAnalytics::SaveStep() {
    // Without a loaded record there is nothing to save, and saving must not create one.
    if (!data) return;
    ZorvLog::Dbg("LocalAnalytics: saving the usage statistics");
    if (!IsContinuedSession) ++data->SessionCount;
    // Covers only the stretch since the last resume, so 90 seconds add 1.5 minutes. The resume
    // must move startTime before the next save, or this stretch would be added twice.
    const float minutes = (GameTime() - startTime) / 60.0f;
    data->TotalPlayTimeMin += minutes;
    ZorvPlayerPrefs::SetDate(kLastSessionEnd, GetNowTime());
    StoreRecord();
    ZorvLog::Dbg("LocalAnalytics: usage statistics saved");
}

void LocalAnalytics::StoreRecord() {
    JsonSerializerSettings ignoreNull;
    ignoreNull.nullValueHandling = NullValueHandling::Ignore;
    std::string json;
    // A record that cannot be written keeps the last good one in the store (the gateway logs why).
    if (ZorvJsonConvert::TrySerializeObject(*data, Formatting::None, ignoreNull, json)) {
        engine::ObscuredPrefs::SetString(PP_KEY_DATA, json);
    }
}

void LocalAnalytics::OnApplicationPause(bool paused) {
    ZorvSingleton<LocalAnalytics>::OnApplicationPause(paused);
    if (paused) {
        pauseStatus = true;
        exitTime = RealTime();
        SaveStep();
        return;
    }
    pauseStatus = false;
    startTime = GameTime();
    // Example: a pause at 60 s and a resume at 100 s move a mark of 0 to 40, so at 120 s the
    // session has lasted 80 s. The test skips a resume that had no pause before it.
    if (exitTime > 0.0f) origStartTimeExcludingBgTime += RealTime() - exitTime;
    const DateTime lastEnd = ZorvPlayerPrefs::GetDate(kLastSessionEnd, DateTime::MinValue);
    // SaveStep stored the end at the pause. A return soon enough continues that session, and the
    // next save then leaves SessionCount as it is.
    IsContinuedSession = (GetNowTime() - lastEnd).TotalSeconds() < CONTINUED_SESSION_SEC;
}

void LocalAnalytics::OnApplicationQuit() {
    ZorvSingleton<LocalAnalytics>::OnApplicationQuit();
    // Quitting from the background: the pause already saved this stretch.
    if (!pauseStatus) SaveStep();
}

}  // namespace Zorv
