#pragma once
// engine::Clock: the device's wall clock (UTC and local), with an offset and a freeze for tests and tester
// tools. Every wall-clock read of the game goes through here, never std::chrono::system_clock directly.
#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// Device time, UTC: the frozen instant if frozen, else the system clock, plus the offset.
    static TimePoint UtcNow();
    /// Milliseconds since 1970-01-01 UTC of UtcNow().
    static int64_t UtcNowMs();
    /// Local wall time as milliseconds since 1970-01-01 *local* (UtcNowMs plus the local UTC offset): what the
    /// device's calendar shows, for day boundaries and displays.
    static int64_t LocalNowMs();
    /// Local wall time as a time point in the same convention as LocalNowMs.
    static TimePoint LocalNow();
    /// The local zone's offset from UTC at UtcNow() (or the one set for tests).
    static std::chrono::seconds LocalUtcOffset();

    /// Shifts every reading by `offset` (tester tools "travel in time"); 0 clears it.
    static void SetOffset(std::chrono::milliseconds offset);
    static std::chrono::milliseconds Offset();
    /// Freezes the clock at `instant` (the offset still applies); Advance moves a frozen clock.
    static void Freeze(TimePoint instant);
    static void FreezeAtMs(int64_t utcMs);
    static void Unfreeze();
    static bool frozen();
    /// Moves a frozen clock forward by `delta`; on a running clock it adds to the offset.
    static void Advance(std::chrono::milliseconds delta);
    /// Replaces the local zone's offset (tests pin it so that runs do not depend on the machine); nullopt restores it.
    static void SetLocalUtcOffsetOverride(std::optional<std::chrono::seconds> offset);
    /// Clears offset, freeze and override.
    static void Reset();
};

}  // namespace engine
