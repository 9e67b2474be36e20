#pragma once
// The game's one date value: 100 ns ticks since 0001-01-01 00:00:00 (proleptic Gregorian) and a kind.
// Every stored or sent date goes through here (tick counts, ISO 8601 texts, the 64-bit binary form), and so does
// every conversion between UTC and local time, so that the rules live in one place.
//
// Comparisons and differences use the tick counts alone, whatever the kinds. Arithmetic saturates at
// MinValue/MaxValue instead of failing. Local time is the process's time zone (TZ is honoured, re-read on every
// conversion).
#include <chrono>
#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ZorvLib/Core/TimeSpan.h"

namespace Zorv {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

class DateTime {
public:
    static constexpr int64_t MinTicks = 0;
    /// 9999-12-31 23:59:59.9999999
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    /// Ticks of 1970-01-01 00:00:00.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    /// The device clock: answers the current instant. The engine's Clock plugs in here so that tests and the
    /// tester tools can offset or freeze it.
    using ClockSource = std::function<std::chrono::system_clock::time_point()>;

    /// The earliest date (tick count 0, kind unspecified): "never" where a read has no default.
    constexpr DateTime() = default;
    /// A calendar date at midnight. Invalid fields (month 13, 30 February, year 0) give MinValue and log an error.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind);

    static const DateTime MinValue;
    static const DateTime MaxValue;

    /// Ticks outside [MinTicks, MaxTicks] are clamped; use TryFromTicks to reject them instead.
    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// False (with a reason in `error` when given) when `ticks` lies outside the range of dates.
    static bool TryFromTicks(int64_t ticks, DateTimeKind kind, DateTime& out, std::string* error = nullptr);
    /// False when a field is out of range (month 1-12, existing day, hour 0-23, minute and second 0-59,
    /// millisecond 0-999, year 1-9999); logs nothing.
    static bool TryCreate(int year, int month, int day, int hour, int minute, int second, int millisecond,
                          DateTimeKind kind, DateTime& out);

    // ---- clock -------------------------------------------------------------------------------------------
    /// Replaces the device clock; an empty function restores the system clock.
    static void SetClockSource(ClockSource source);
    /// The current instant of the device clock.
    static std::chrono::system_clock::time_point ClockNow();
    /// Device time as a UTC date.
    static DateTime UtcNow();
    /// Device time as a local date.
    static DateTime Now();
    /// Today's local date at midnight, kind local.
    static DateTime Today();

    // ---- fields ------------------------------------------------------------------------------------------
    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    Zorv::DayOfWeek DayOfWeek() const { return static_cast<Zorv::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }
    int DayOfYear() const;
    /// The same day at midnight, same kind.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
    /// The same ticks with another kind (no conversion).
    DateTime SpecifyKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

    static bool IsLeapYear(int year);
    /// Days of `month` in `year`; 0 for a month outside 1-12.
    static int DaysInMonth(int year, int month);

    // ---- arithmetic (kind kept, saturating) --------------------------------------------------------------
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    /// Calendar months; the day is clamped to the length of the target month (31 January + 1 month = 28/29 Feb).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }
    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    // ---- time zones --------------------------------------------------------------------------------------
    /// UTC stays; local is converted with the zone's offset at that moment; unspecified is taken as local.
    DateTime ToUniversalTime() const;
    /// Local stays; UTC and unspecified are taken as UTC and converted.
    DateTime ToLocalTime() const;
    /// The local zone's offset from UTC at this date (zero for a UTC date).
    TimeSpan GetUtcOffset() const;

    /// The instant this date stands for (unspecified taken as local).
    std::chrono::system_clock::time_point ToSystemClock() const;
    /// The instant as a UTC date (kind Utc) or as local time (kind Local; Unspecified gives UTC fields).
    static DateTime FromSystemClock(std::chrono::system_clock::time_point time,
                                    DateTimeKind kind = DateTimeKind::Utc);
    /// Milliseconds since 1970-01-01 UTC of the instant (unspecified taken as local), rounded half to even.
    double ToUnixTimeMilliseconds() const;
    /// The UTC date 1970-01-01 plus `milliseconds` (saturated).
    static DateTime FromUnixTimeMilliseconds(double milliseconds);

    // ---- the 64-bit binary form (bits 0-61 ticks, bits 62-63 kind; local dates stored as UTC ticks) -------
    int64_t ToBinary() const;
    /// False (reason in `error`) when the value describes no valid date.
    static bool TryFromBinary(int64_t data, DateTime& out, std::string* error = nullptr);

    // ---- texts -------------------------------------------------------------------------------------------
    /// The tick count in decimal digits (the plain store's form; the kind is not kept).
    std::string ToTicksString() const { return std::to_string(ticks_); }
    /// Decimal digits of a tick count in the range of dates, optional surrounding blanks; kind unspecified.
    static bool TryParseTicks(std::string_view text, DateTime& out);
    /// The JSON form: yyyy-MM-ddTHH:mm:ss, a fraction of up to seven digits without trailing zeros (no point
    /// when zero), then "Z" (UTC), the offset +hh:mm (local) or nothing (unspecified).
    std::string ToIsoString() const;
    /// ISO 8601: date, optional "T"/blank time with optional fraction, optional "Z" or offset. "Z" gives a UTC
    /// date, an offset the same instant in local time, neither an unspecified date.
    static bool TryParseIso(std::string_view text, DateTime& out, std::string* error = nullptr);
    /// Formats with .NET-style patterns in the invariant (en-US) culture: the standard letters "s", "u", "o",
    /// "G", "g", "d", "T", "t" or a custom pattern of yyyy, yy, MM, M, MMM, MMMM, dd, d, ddd, dddd, HH, H, hh, h,
    /// mm, m, ss, s, f..fffffff, F..FFFFFFF, tt, t, K, z, zz, zzz, 'quoted' text and \escapes.
    std::string ToString(std::string_view format) const;
    /// The general form "M/d/yyyy h:mm:ss AM".
    std::string ToString() const { return ToString("G"); }
    /// Reads the general form "M/d/yyyy h:mm:ss AM" (seconds and the designator optional); kind unspecified.
    static bool TryParseGeneral(std::string_view text, DateTime& out);

private:
    constexpr DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}
    static int64_t LocalOffsetTicksAtUtc(int64_t utcTicks);
    static int64_t LocalOffsetTicksAtWallTime(int64_t localTicks);

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks, DateTimeKind::Unspecified};

}  // namespace Zorv
