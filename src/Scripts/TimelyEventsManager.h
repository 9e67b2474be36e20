#pragma once
// A small table of timed bonus events, each due again a fixed delay after it was reset, with its due time kept
// across runs in the protected store. The table has one real event, Life, every 1,000 s. The due time is stored
// in ISO 8601 with its offset, which reads the same on every device; a stored text that cannot be read (older
// installs wrote the device culture's general date form, which is still understood) counts as missing: due now.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "ZorvLib/Core/DateTime.h"

class TimelyEventsManager {
public:
    TimelyEventsManager() = delete;

    /// The value is the index into the table.
    enum class BonusEvents : int32_t { None = 0, Life = 1 };

    struct BonusEventState {
        BonusEvents eventName = BonusEvents::None;
        /// Nothing reads it.
        int32_t numCoins = 0;
        /// When the event is next due (network-corrected local time).
        Zorv::DateTime nextTime;
        /// Protected-store key of nextTime; none for an event that is not kept.
        std::optional<std::string> key;
        float refreshDelayInSeconds = 0.0f;
    };

    class PPKeys {
    public:
        static constexpr const char* LIFE_KEY = "LIFE_KEY";
    };
    class RefreshTime {
    public:
        static constexpr float LIFE_TIME = 1000.0f;
    };

    /// The table, built on first access.
    static std::array<BonusEventState, 2>& BonusEventInfo();
    /// The entry's due time; now (logged) for a value outside the table.
    static Zorv::DateTime GetNextFireTime(int bonusEventValue);
    /// True for None; otherwise whether the event is due. False (logged) outside the table.
    static bool CheckVisibility(int bonusEventValue);
    /// Due one refresh delay from now, stored under the entry's key. Outside the table: logged, nothing changes.
    static void ResetTime(int index);
    /// Forgets the table; the next access builds it again from the store (tests).
    static void Reset();

private:
    static const BonusEventState* Entry(int value, const char* operation);
    static Zorv::DateTime ReadStoredTime(const std::string& key, const Zorv::DateTime& fallback);
};
