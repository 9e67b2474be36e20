/*
 * Derives every reading from one shared state: the frozen instant or system clock, plus an offset,
 * plus the zone offset for local time. Nothing here locks that state.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace engine {
namespace {

struct ClockState {
    std::chrono::milliseconds offset{0};
    std::optional<Clock::TimePoint> frozenAt;
    std::optional<std::chrono::seconds> localOffsetOverride;
};

ClockState& S() {
    static ClockState state;
    return state;
}

}  // namespace

Clock::TimePoint Clock::UtcNow() {
    TimePoint base = S().frozenAt ? *S().frozenAt : std::chrono::system_clock::now();
    return base + S().offset;
}

int64_t Clock::UtcNowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(UtcNow().time_since_epoch()).count();
}

std::chrono::seconds Clock::LocalUtcOffset() {
    if (S().localOffsetOverride) return *S().localOffsetOverride;
    // The zone is looked up at the shifted or frozen time, so daylight saving follows the date
    // being shown.
    std::time_t t = std::chrono::system_clock::to_time_t(UtcNow());
    std::tm local{};
    // If the conversion fails, local time equals UTC.
    if (localtime_r(&t, &local) == nullptr) return std::chrono::seconds{0};
    return std::chrono::seconds{local.tm_gmtoff};
}

int64_t Clock::LocalNowMs() {
    return UtcNowMs() + std::chrono::duration_cast<std::chrono::milliseconds>(LocalUtcOffset()).count();
}

Clock::TimePoint Clock::LocalNow() { return UtcNow() + LocalUtcOffset(); }

void Clock::SetOffset(std::chrono::milliseconds offset) { S().offset = offset; }
std::chrono::milliseconds Clock::Offset() { return S().offset; }

void Clock::Freeze(TimePoint instant) { S().frozenAt = instant; }

void Clock::FreezeAtMs(int64_t utcMs) { S().frozenAt = TimePoint{std::chrono::milliseconds{utcMs}}; }

void Clock::Unfreeze() { S().frozenAt.reset(); }

bool Clock::frozen() { return S().frozenAt.has_value(); }

// Frozen at 1000 ms with offset 500, the clock reads 1500; advancing by 200 moves the frozen
// instant to 1200 and the reading to 1700. Unfreeze drops that 200, whereas an advance made while
// running stays in the offset.
void Clock::Advance(std::chrono::milliseconds delta) {
    if (S().frozenAt) {
        *S().frozenAt += delta;
    } else {
        S().offset += delta;
    }
}

void Clock::SetLocalUtcOffsetOverride(std::optional<std::chrono::seconds> offset) { S().localOffsetOverride = offset; }

void Clock::Reset() { S() = ClockState{}; }

}  // namespace engine
