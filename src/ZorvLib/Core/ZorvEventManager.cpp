/*
 * Keeps named countdown timers in one map and writes the whole map to the preference store after
 * each change. Queries compare a timer's due time with the corrected clock from GetNow; the
 * registering and re-arming calls move that due time and then save. GetTimeRemaining is a query
 * that can also change and save a timer. Initialize has to run before any registration, because a
 * registration saves the map as it stands and would overwrite the stored timers that were not
 * loaded yet.
 */
#include "ZorvLib/Core/ZorvEventManager.h"

#include <cmath>
#include <optional>

#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "engine/storage/ObscuredPrefs.h"

namespace Zorv {
namespace {

constexpr float SECONDS_PER_HOUR = 3600.0f;

using Table = std::map<std::string, EventInfo>;

}  // namespace

DateTime ZorvEventManager::GetNow() { return ZorvUnbiasedTime::Now(); }

void ZorvEventManager::Initialize() { ReadLocal(); }

void ZorvEventManager::ReadLocal() {
    // Stays without a value when the key is absent or the text gives no table, so both cases end
    // in the empty map below.
    std::optional<Table> read;
    if (engine::ObscuredPrefs::HasKey(PP_KEY)) {
        // A failure is logged by the gateway; null and blank texts read as no table, which is no failure.
        ZorvJsonConvert::TryDeserializeObject(engine::ObscuredPrefs::GetString(PP_KEY, ""), read);
    }
    eventDict = read ? std::move(*read) : Table{};
    // Missing, unreadable or empty: the store holds {} from now on, and owners register their timers afresh.
    if (eventDict.empty()) SaveLocal();
}

void ZorvEventManager::SaveLocal() { ZorvJsonPrefs::SerializeObscuredPrefs(PP_KEY, eventDict, ""); }

void ZorvEventManager::Save() { SaveLocal(); }

bool ZorvEventManager::Validate(const std::string& eventName) const { return eventDict.count(eventName) != 0; }

void ZorvEventManager::RegisterEvent(const std::string& eventName, float initialTimeInSeconds, float timeInSeconds) {
    // A known name returns here, so owners can register at every launch without pushing back a
    // countdown restored from the store.
    if (Validate(eventName)) return;
    eventDict.emplace(eventName, EventInfo(initialTimeInSeconds, timeInSeconds));
    SaveLocal();
}

void ZorvEventManager::RegisterEventHours(const std::string& eventName, float initialTimeInHours, float timeInHours) {
    RegisterEvent(eventName, initialTimeInHours * SECONDS_PER_HOUR, timeInHours * SECONDS_PER_HOUR);
}

void ZorvEventManager::RegisterEventDateTime(const std::string& eventName, float lifeTimeInSec,
                                             const DateTime& nextHit) {
    if (Validate(eventName)) return;
    eventDict.emplace(eventName, EventInfo(lifeTimeInSec, nextHit));
    SaveLocal();
}

bool ZorvEventManager::IsReady(const std::string& eventName, bool defaultVal) const {
    auto it = eventDict.find(eventName);
    if (it == eventDict.end()) return defaultVal;
    return it->second.nextHit <= GetNow();
}

int32_t ZorvEventManager::GetReadyCount(const std::string& eventName, int32_t defaultVal) const {
    (void)defaultVal;
    auto it = eventDict.find(eventName);
    if (it == eventDict.end()) return 0;
    const EventInfo& info = it->second;
    DateTime now = GetNow();
    if (info.nextHit > now) return 0;
    // A period of 0 or less (only a damaged table holds one) is due once rather than a division by zero.
    if (!(info.lifeTime > 0.0f) || !std::isfinite(info.lifeTime)) return 1;
    // With a period of 960 s and a due time 2000 s ago, 2000 / 960 is 2.08, floored to 2, plus 1
    // for the period that began at the due time: 3. Exactly at the due time the result is 1.
    double periods = std::floor((now - info.nextHit).TotalSeconds() / static_cast<double>(info.lifeTime)) + 1.0;
    // Checked before the cast, because converting an out-of-range double to int32_t is undefined;
    // the negated test catches NaN as well.
    if (!(periods < static_cast<double>(INT32_MAX))) return INT32_MAX;
    return static_cast<int32_t>(periods);
}

void ZorvEventManager::ResetEvent(const std::string& eventName) {
    auto it = eventDict.find(eventName);
    if (it == eventDict.end()) {
        LogUnknown(eventName, true);
        return;
    }
    // Counts from now rather than from the old due time, so overdue periods are dropped; a caller
    // that wants them reads GetReadyCount first.
    it->second.nextHit = GetNow().AddSeconds(it->second.lifeTime);
    SaveLocal();
}

void ZorvEventManager::ResetEventTo(const std::string& eventName, float lifeTimeInSec, const DateTime& nextHit) {
    auto it = eventDict.find(eventName);
    if (it == eventDict.end()) {
        RegisterEventDateTime(eventName, lifeTimeInSec, nextHit);
        return;
    }
    it->second.lifeTime = lifeTimeInSec;
    it->second.nextHit = nextHit;
    SaveLocal();
}

void ZorvEventManager::NowEvent(const std::string& eventName) {
    auto it = eventDict.find(eventName);
    if (it == eventDict.end()) {
        LogUnknown(eventName, false);
        return;
    }
    it->second.nextHit = GetNow();
    SaveLocal();
}

void ZorvEventManager::ResetRegisterEvent(const std::string& eventName, float lifeTimeSeconds) {
    // operator[] creates the entry for an unknown name; period and due time are then overwritten,
    // so new and known timers end up alike.
    EventInfo& info = eventDict[eventName];
    info.lifeTime = lifeTimeSeconds;
    info.nextHit = GetNow().AddSeconds(lifeTimeSeconds);
    SaveLocal();
}

void ZorvEventManager::ResetRegisterEventHours(const std::string& eventName, float lifeTimeHours) {
    ResetRegisterEvent(eventName, lifeTimeHours * SECONDS_PER_HOUR);
}

void ZorvEventManager::ForceRegisterEvent(const std::string& eventName, float lifeTimeSeconds) {
    // Erased first because RegisterEvent leaves a known name alone; its save then writes the
    // removal and the new timer together.
    eventDict.erase(eventName);
    RegisterEvent(eventName, lifeTimeSeconds, lifeTimeSeconds);
}

TimeSpan ZorvEventManager::GetTimeRemaining(const std::string& eventName) {
    auto it = eventDict.find(eventName);
    if (it == eventDict.end()) {
        LogUnknown(eventName, false);
        return TimeSpan::Zero;
    }
    EventInfo& info = it->second;
    TimeSpan remaining = info.nextHit - GetNow();
    // For a 960 s period, 5000 s left is cut back to 960 s and stored, while 900 s or a negative
    // value passes unchanged.
    if (remaining.TotalSeconds() > static_cast<double>(info.lifeTime)) {
        // The due time lies more than a period ahead: the clock was set back. Never make the player wait longer
        // than one period.
        info.nextHit = GetNow().AddSeconds(info.lifeTime);
        SaveLocal();
        remaining = info.nextHit - GetNow();
    }
    return remaining;
}

void ZorvEventManager::LogUnknown(const std::string& eventName, bool asError) {
    if (asError) {
        ZorvLog::Error("Please register event first: " + eventName);
    } else {
        ZorvLog::Info("Please register event first: " + eventName);
    }
}

}  // namespace Zorv
