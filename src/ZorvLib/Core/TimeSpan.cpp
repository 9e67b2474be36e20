#include "ZorvLib/Core/TimeSpan.h"

#include <cmath>
#include <cstdio>

namespace Zorv {
namespace {

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t result;
    if (__builtin_add_overflow(a, b, &result)) return b > 0 ? INT64_MAX : INT64_MIN;
    return result;
}

int64_t SaturatingMul(int64_t a, int64_t b) {
    int64_t result;
    if (__builtin_mul_overflow(a, b, &result)) return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
    return result;
}

TimeSpan FromUnits(double value, int64_t ticksPerUnit) {
    if (std::isnan(value)) return TimeSpan::Zero;
    double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 is not representable as int64; anything at or beyond it saturates.
    if (ticks >= 9.2233720368547758e18) return TimeSpan::MaxValue;
    if (ticks <= -9.2233720368547758e18) return TimeSpan::MinValue;
    return TimeSpan(static_cast<int64_t>(ticks));
}

bool ReadDigits(std::string_view text, size_t& pos, size_t minDigits, size_t maxDigits, int64_t& value) {
    size_t start = pos;
    value = 0;
    while (pos < text.size() && pos - start < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    return pos - start >= minDigits;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : ticks_(SaturatingAdd(SaturatingAdd(SaturatingMul(hours, TicksPerHour), SaturatingMul(minutes, TicksPerMinute)),
                           SaturatingMul(seconds, TicksPerSecond))) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(SaturatingAdd(SaturatingAdd(SaturatingMul(days, TicksPerDay), TimeSpan(hours, minutes, seconds).Ticks()),
                           SaturatingMul(milliseconds, TicksPerMillisecond))) {}

TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, TicksPerMillisecond); }

TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? Negate() : *this; }
TimeSpan TimeSpan::Negate() const { return TimeSpan(ticks_ == INT64_MIN ? INT64_MAX : -ticks_); }
TimeSpan TimeSpan::operator+(TimeSpan other) const { return TimeSpan(SaturatingAdd(ticks_, other.ticks_)); }
TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t result;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &result)) return other.ticks_ < 0 ? MaxValue : MinValue;
    return TimeSpan(result);
}

std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned so that MinValue prints without overflowing.
    uint64_t magnitude = ticks_ < 0 ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    uint64_t days = magnitude / TicksPerDay;
    uint64_t rest = magnitude % TicksPerDay;
    unsigned hours = static_cast<unsigned>(rest / TicksPerHour);
    unsigned minutes = static_cast<unsigned>(rest / TicksPerMinute % 60);
    unsigned seconds = static_cast<unsigned>(rest / TicksPerSecond % 60);
    unsigned fraction = static_cast<unsigned>(rest % TicksPerSecond);
    char buf[64];
    int n = 0;
    if (ticks_ < 0) buf[n++] = '-';
    if (days != 0) n += std::snprintf(buf + n, sizeof buf - n, "%llu.", static_cast<unsigned long long>(days));
    n += std::snprintf(buf + n, sizeof buf - n, "%02u:%02u:%02u", hours, minutes, seconds);
    if (fraction != 0) std::snprintf(buf + n, sizeof buf - n, ".%07u", fraction);
    return buf;
}

bool TimeSpan::TryParse(std::string_view text, TimeSpan& out) {
    size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    bool negative = pos < text.size() && text[pos] == '-';
    if (negative) ++pos;
    int64_t first = 0;
    if (!ReadDigits(text, pos, 1, 8, first)) return false;
    int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    bool sawDays = pos < text.size() && text[pos] == '.';
    if (sawDays) {
        days = first;
        ++pos;
        if (!ReadDigits(text, pos, 1, 2, hours)) return false;
    } else {
        hours = first;
    }
    if (pos >= text.size() || text[pos] != ':') {
        // A lone number means whole days.
        if (sawDays) return false;
        days = first;
        hours = 0;
    } else {
        ++pos;
        if (!ReadDigits(text, pos, 2, 2, minutes)) return false;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!ReadDigits(text, pos, 2, 2, seconds)) return false;
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                size_t start = pos;
                if (!ReadDigits(text, pos, 1, 7, fraction)) return false;
                for (size_t i = pos - start; i < 7; ++i) fraction *= 10;
            }
        }
    }
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    if (pos != text.size() || hours > 23 || minutes > 59 || seconds > 59) return false;
    // 8 digits of days keep the sum far from overflow.
    int64_t ticks = days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
                    fraction;
    if (days > 10675199) return false;
    out = TimeSpan(negative ? -ticks : ticks);
    return true;
}

}  // namespace Zorv
