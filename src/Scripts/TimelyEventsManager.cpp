/*
 * Keeps the due times of the bonus events in one table that is built from the protected store on
 * first access and then lives in memory. The public calls reach it by index through Entry, which
 * rejects values outside the table. ResetTime changes the table and the store together, so a
 * rebuilt table continues from the same due time.
 */
#include "Scripts/TimelyEventsManager.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "engine/storage/ObscuredPrefs.h"

using Zorv::DateTime;

namespace {

// The optional lets Reset empty the table, which makes the next BonusEventInfo call read the store
// again.
std::optional<std::array<TimelyEventsManager::BonusEventState, 2>>& Table() {
    static std::optional<std::array<TimelyEventsManager::BonusEventState, 2>> table;
    return table;
}

}  // namespace

// Tries the ISO form first, then the older general form. An unreadable text stays in the store, so
// the warning returns at each rebuild until ResetTime overwrites it.
DateTime TimelyEventsManager::ReadStoredTime(const std::string& key, const DateTime& fallback) {
    if (!engine::ObscuredPrefs::HasKey(key)) return fallback;
    const std::string text = engine::ObscuredPrefs::GetString(key, "");
    DateTime read;
    if (DateTime::TryParseIso(text, read) || DateTime::TryParseGeneral(text, read)) return read;
    ZorvLog::Warn("TimelyEventsManager: the stored time of " + key + " is unreadable; the event is due now");
    return fallback;
}

std::array<TimelyEventsManager::BonusEventState, 2>& TimelyEventsManager::BonusEventInfo() {
    auto& table = Table();
    if (!table) {
        // One reading of the clock serves both entries; as the fallback it makes an event without
        // a stored time due at once.
        const DateTime now = ZorvUnbiasedTime::Now();
        table = std::array<BonusEventState, 2>{{
            {BonusEvents::None, 0, now, std::nullopt, 0.0f},
            {BonusEvents::Life, 1, ReadStoredTime(PPKeys::LIFE_KEY, now), std::string(PPKeys::LIFE_KEY),
             RefreshTime::LIFE_TIME},
        }};
    }
    return *table;
}

const TimelyEventsManager::BonusEventState* TimelyEventsManager::Entry(int value, const char* operation) {
    auto& table = BonusEventInfo();
    if (value < 0 || value >= static_cast<int>(table.size())) {
        ZorvLog::Error(std::string("TimelyEventsManager.") + operation + ": no event " + std::to_string(value));
        return nullptr;
    }
    // Points into the shared table, so it must not be kept across Reset.
    return &table[static_cast<size_t>(value)];
}

DateTime TimelyEventsManager::GetNextFireTime(int bonusEventValue) {
    const BonusEventState* entry = Entry(bonusEventValue, "GetNextFireTime");
    return entry != nullptr ? entry->nextTime : ZorvUnbiasedTime::Now();
}

bool TimelyEventsManager::CheckVisibility(int bonusEventValue) {
    const BonusEventState* entry = Entry(bonusEventValue, "CheckVisibility");
    if (entry == nullptr) return false;
    if (entry->eventName == BonusEvents::None) return true;
    return entry->nextTime <= ZorvUnbiasedTime::Now();
}

void TimelyEventsManager::ResetTime(int index) {
    if (Entry(index, "ResetTime") == nullptr) return;
    BonusEventState& entry = BonusEventInfo()[static_cast<size_t>(index)];
    // A Life event reset at 12:00:00 is due 1,000 s later, at 12:16:40. None has no delay and no
    // key, so it becomes due now and nothing is stored.
    entry.nextTime = ZorvUnbiasedTime::Now().AddSeconds(entry.refreshDelayInSeconds);
    if (entry.key) engine::ObscuredPrefs::SetString(*entry.key, entry.nextTime.ToIsoString());
}

void TimelyEventsManager::Reset() { Table().reset(); }
