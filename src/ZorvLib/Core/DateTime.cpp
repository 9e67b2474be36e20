/*
 * Turns tick counts into calendar fields, texts, Unix time and a 64-bit form, and back again.
 * Field access and formatting split the ticks into whole days, which CivilFromDays maps to a year,
 * month and day; creation takes the reverse path through DaysFromCivil. Zone conversions ask the C
 * library for the offset, by UTC instant or by wall time depending on what the ticks mean. The
 * parsers move one shared position through the text and write their result only on success. The
 * replaceable clock is the only state kept here, and a mutex guards it.
 */
#include "ZorvLib/Core/DateTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/Ascii.h"

namespace Zorv {
namespace {

constexpr int64_t TicksPerDay = TimeSpan::TicksPerDay;
constexpr int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
// 0001-01-01 to 1970-01-01.
constexpr int64_t DaysToUnixEpoch = 719'162;
// Selects the low 62 bits, which hold the ticks. MaxTicks is below 2^62, so a valid count never
// reaches the two kind bits.
constexpr int64_t BinaryTicksMask = 0x3FFF'FFFF'FFFF'FFFF;
// 2^62, one more than the mask: the amount by which negative UTC ticks are wrapped when a local
// date is stored.
constexpr int64_t BinaryTicksCeiling = 0x4000'0000'0000'0000;
// Bit 63 is the upper kind bit. Local has the value 2, binary 10, so this bit alone marks a local
// date.
constexpr uint64_t BinaryLocalMask = 0x8000'0000'0000'0000ull;

struct ClockHolder {
    std::mutex mutex;
    DateTime::ClockSource source;
};

// The holder is built on first use, so the clock also works when a static initialiser in another
// source file asks for the time.
ClockHolder& Clock() {
    static ClockHolder holder;
    return holder;
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March here, so January and February belong to the year before. The
    // leap day then falls at the very end of a year and shifts no other month.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // (153 * mp + 2) / 5 gives the days before a month counted from March = 0: April has mp 1 and
    // 155 / 5 = 31, the length of March.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the distance from 0000-03-01 to 1970-01-01. For 2024-03-01, era is 5, yoe 24 and
    // doe 8766, so the result is 730485 + 8766 - 719468 = 19783.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    unsigned month;
    unsigned day;
};

// Inverse of DaysFromCivil. Day 19782 gives doe 8765, yoe 23, doy 365 and mp 11, hence day 29 of
// month 2; as that month belongs to the next calendar year, the year becomes 2024.
Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The three corrections take out the leap days of the 400-year era, so that dividing by 365
    // doesn't tip the last day of a leap year into the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), m, d};
}

// Needs ticks of zero or more: the division truncates toward zero and would put a negative count
// on the wrong day.
Civil CivilOfTicks(int64_t ticks) { return CivilFromDays(ticks / TicksPerDay - DaysToUnixEpoch); }

int64_t Clamp(int64_t ticks) {
    if (ticks < DateTime::MinTicks) return DateTime::MinTicks;
    if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
    return ticks;
}

// A sum can overflow only when both operands have the same sign, so the sign of b alone tells
// which end to saturate at.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t result;
    if (__builtin_add_overflow(a, b, &result)) return b > 0 ? INT64_MAX : INT64_MIN;
    return result;
}

// Rounds toward negative infinity where plain division rounds toward zero: -7 / 2 gives -4 instead
// of -3. Instants before 1970 depend on this to land in the right second.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Writes just the tens and units, with a leading zero. The value must not be negative, or the
// characters would fall outside the digits.
void Append2(std::string& out, int value) {
    out += static_cast<char>('0' + value / 10 % 10);
    out += static_cast<char>('0' + value % 10);
}

constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Width counts the z letters of a pattern: for -3:30, 1 gives "-3", 2 gives "-03" and 3 gives
// "-03:30". The sign is taken off before dividing, so hours and minutes are both cut from a
// positive total; seconds are dropped.
std::string OffsetText(int64_t offsetTicks, int width) {
    std::string out(1, offsetTicks < 0 ? '-' : '+');
    int64_t minutesTotal = (offsetTicks < 0 ? -offsetTicks : offsetTicks) / TimeSpan::TicksPerMinute;
    int hours = static_cast<int>(minutesTotal / 60);
    if (width == 1) {
        out += std::to_string(hours);
    } else {
        Append2(out, hours);
        if (width == 3) {
            out += ':';
            Append2(out, static_cast<int>(minutesTotal % 60));
        }
    }
    return out;
}

// Only a one-character format can be a standard letter. One not listed here, such as "K" or "M",
// comes back unchanged and is read as a custom pattern. The result may still view the caller's
// text, so it must not outlive it.
std::string_view ExpandStandardFormat(std::string_view format) {
    if (format.size() != 1) return format;
    switch (format[0]) {
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        // The Z is quoted text: it is printed whatever the kind, and the fields are not converted
        // to UTC.
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'o':
        case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'G': return "M/d/yyyy h:mm:ss tt";
        case 'g': return "M/d/yyyy h:mm tt";
        case 'd': return "M/d/yyyy";
        case 'T': return "h:mm:ss tt";
        case 't': return "h:mm tt";
        default: return format;
    }
}

// Stops at maxDigits even if more digits follow, leaving them for the next check to reject. The
// position moves even when too few digits were found, so callers give up on false. With minDigits
// 0 it can't fail and yields 0 for no digits.
bool ReadNumber(std::string_view text, size_t& pos, size_t minDigits, size_t maxDigits, int& value) {
    size_t start = pos;
    value = 0;
    while (pos < text.size() && pos - start < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    return pos - start >= minDigits;
}

// Moves the position only on a match, so a false result can also mean that an optional part is
// absent.
bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind) {
    // TryCreate assigns through the private tick constructor, so this call can't recurse.
    if (!TryCreate(year, month, day, hour, minute, second, millisecond, kind, *this)) {
        ZorvLog::Error("DateTime: the fields describe no valid date");
        *this = DateTime();
    }
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) { return DateTime(Clamp(ticks), kind); }

bool DateTime::TryFromTicks(int64_t ticks, DateTimeKind kind, DateTime& out, std::string* error) {
    if (ticks < MinTicks || ticks > MaxTicks) {
        if (error != nullptr) *error = "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.";
        return false;
    }
    out = DateTime(ticks, kind);
    return true;
}

bool DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second, int millisecond,
                         DateTimeKind kind, DateTime& out) {
    // The month is checked before DaysInMonth is asked for its length, and a rejected date leaves
    // `out` untouched.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        return false;
    }
    // Shifts the day count from 1970 to year 1. For 1970-01-01 it is 0 + 719162 days, which times
    // the ticks of a day is exactly UnixEpochTicks.
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + DaysToUnixEpoch;
    int64_t ticks = days * TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                    second * TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
    out = DateTime(ticks, kind);
    return true;
}

// ---- clock ---------------------------------------------------------------------------------------------------

void DateTime::SetClockSource(ClockSource source) {
    std::lock_guard lock(Clock().mutex);
    Clock().source = std::move(source);
}

std::chrono::system_clock::time_point DateTime::ClockNow() {
    // The function is copied under the lock but called after its release. It may therefore call
    // SetClockSource itself without deadlocking, and a slow one holds up no other thread. A source
    // that has just been replaced can still be running in another thread.
    ClockSource source;
    {
        std::lock_guard lock(Clock().mutex);
        source = Clock().source;
    }
    return source ? source() : std::chrono::system_clock::now();
}

DateTime DateTime::UtcNow() { return FromSystemClock(ClockNow(), DateTimeKind::Utc); }
DateTime DateTime::Now() { return FromSystemClock(ClockNow(), DateTimeKind::Local); }
DateTime DateTime::Today() { return Now().Date(); }

// ---- fields --------------------------------------------------------------------------------------------------

int DateTime::Year() const { return CivilOfTicks(ticks_).year; }
int DateTime::Month() const { return static_cast<int>(CivilOfTicks(ticks_).month); }
int DateTime::Day() const { return static_cast<int>(CivilOfTicks(ticks_).day); }

int DateTime::DayOfYear() const {
    int64_t days = ticks_ / TicksPerDay;
    int64_t firstOfYear = DaysFromCivil(Year(), 1, 1) + DaysToUnixEpoch;
    // The first of January counts as 1: 1 March 2024 lies 60 days after it and gives 61.
    return static_cast<int>(days - firstOfYear) + 1;
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// ---- arithmetic ----------------------------------------------------------------------------------------------

DateTime DateTime::AddTicks(int64_t ticks) const { return DateTime(Clamp(SaturatingAdd(ticks_, ticks)), kind_); }

// In these five, TimeSpan turns the number into ticks and AddTicks does the saturating sum, so the
// kind is kept.
DateTime DateTime::AddMilliseconds(double value) const { return Add(TimeSpan::FromMilliseconds(value)); }
DateTime DateTime::AddSeconds(double value) const { return Add(TimeSpan::FromSeconds(value)); }
DateTime DateTime::AddMinutes(double value) const { return Add(TimeSpan::FromMinutes(value)); }
DateTime DateTime::AddHours(double value) const { return Add(TimeSpan::FromHours(value)); }
DateTime DateTime::AddDays(double value) const { return Add(TimeSpan::FromDays(value)); }

// Works on a running month number, year * 12 + month - 1. 31 January 2024 plus one month is 24289,
// which splits into year 2024 and month 2, and the day is cut to 29. Because of that cut, adding
// and then subtracting the same months may not lead back to the start.
DateTime DateTime::AddMonths(int months) const {
    Civil c = CivilOfTicks(ticks_);
    // The 64-bit type keeps a very large month count from overflowing before the range check on
    // the year.
    int64_t index = static_cast<int64_t>(c.year) * 12 + (c.month - 1) + months;
    int64_t year = FloorDiv(index, 12);
    // Saturation gives the exact end of the range, so the time of day is lost here, while the
    // normal path below keeps it.
    if (year < 1) return DateTime(MinTicks, kind_);
    if (year > 9999) return DateTime(MaxTicks, kind_);
    int month = static_cast<int>(index - year * 12) + 1;
    int day = std::min(static_cast<int>(c.day), DaysInMonth(static_cast<int>(year), month));
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + DaysToUnixEpoch;
    return DateTime(days * TicksPerDay + ticks_ % TicksPerDay, kind_);
}

// ---- time zones ----------------------------------------------------------------------------------------------

int64_t DateTime::LocalOffsetTicksAtUtc(int64_t utcTicks) {
    // localtime_r need not re-read TZ by itself, so tzset has to come first for a changed zone to
    // take effect.
    tzset();
    // Flooring puts one tick before 1970 into second -1; truncation would move it to second 0.
    std::time_t seconds = static_cast<std::time_t>(FloorDiv(utcTicks - UnixEpochTicks, TicksPerSecond));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return 0;
    // tm_gmtoff is in seconds east of UTC and already includes daylight saving time at that
    // instant.
    return static_cast<int64_t>(local.tm_gmtoff) * TicksPerSecond;
}

int64_t DateTime::LocalOffsetTicksAtWallTime(int64_t localTicks) {
    tzset();
    Civil c = CivilOfTicks(localTicks);
    int64_t secondOfDay = localTicks % TicksPerDay / TicksPerSecond;
    std::tm wall{};
    wall.tm_year = c.year - 1900;
    wall.tm_mon = static_cast<int>(c.month) - 1;
    wall.tm_mday = static_cast<int>(c.day);
    wall.tm_hour = static_cast<int>(secondOfDay / 3600);
    wall.tm_min = static_cast<int>(secondOfDay / 60 % 60);
    wall.tm_sec = static_cast<int>(secondOfDay % 60);
    // Leaves it to mktime to find out whether daylight saving time applies. For a wall time that a
    // clock change repeats or skips, the C library's choice decides the offset.
    wall.tm_isdst = -1;
    std::time_t utc = mktime(&wall);
    // mktime returns -1 on failure, but also for the last second before 1970 UTC. Both cases look
    // the offset up as if the wall ticks were UTC.
    if (utc == static_cast<std::time_t>(-1)) return LocalOffsetTicksAtUtc(localTicks);
    // Counts the wall time as though it were UTC; what it has over the true instant is the offset.
    // 12:00 at UTC+2 is 10:00 UTC, leaving 7200 seconds. The original ticks are used because
    // mktime may normalise the fields in `wall`.
    int64_t wholeWallSeconds = FloorDiv(localTicks - UnixEpochTicks, TicksPerSecond);
    return (wholeWallSeconds - static_cast<int64_t>(utc)) * TicksPerSecond;
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(Clamp(ticks_ - LocalOffsetTicksAtWallTime(ticks_)), DateTimeKind::Utc);
}

// An unspecified date is read the opposite way in ToUniversalTime. At UTC+2, an unspecified 12:00
// becomes 14:00 here but 10:00 there, so set the kind before converting.
DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(Clamp(ticks_ + LocalOffsetTicksAtUtc(ticks_)), DateTimeKind::Local);
}

TimeSpan DateTime::GetUtcOffset() const {
    if (kind_ == DateTimeKind::Utc) return TimeSpan::Zero;
    return TimeSpan(LocalOffsetTicksAtWallTime(ticks_));
}

std::chrono::system_clock::time_point DateTime::ToSystemClock() const {
    int64_t utc = ToUniversalTime().ticks_;
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(TimeSpan::Ticks100ns(utc - UnixEpochTicks)));
}

DateTime DateTime::FromSystemClock(std::chrono::system_clock::time_point time, DateTimeKind kind) {
    auto sinceEpoch = std::chrono::duration_cast<TimeSpan::Ticks100ns>(time.time_since_epoch()).count();
    // The instant is first built as UTC because ToLocalTime would return a date already marked
    // local unchanged. Any kind other than Local just relabels the UTC fields.
    DateTime utc(Clamp(SaturatingAdd(UnixEpochTicks, sinceEpoch)), DateTimeKind::Utc);
    if (kind == DateTimeKind::Local) return utc.ToLocalTime();
    return utc.SpecifyKind(kind);
}

double DateTime::ToUnixTimeMilliseconds() const {
    // Divides as a double so that the half millisecond survives until the rounding: 5000 ticks are
    // 0.5 ms and give 0, 15000 ticks are 1.5 ms and give 2.
    double ms = static_cast<double>(ToUniversalTime().ticks_ - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    return std::nearbyint(ms);
}

DateTime DateTime::FromUnixTimeMilliseconds(double milliseconds) {
    return DateTime(UnixEpochTicks, DateTimeKind::Utc).Add(TimeSpan::FromMilliseconds(milliseconds));
}

// ---- binary form ---------------------------------------------------------------------------------------------

int64_t DateTime::ToBinary() const {
    if (kind_ == DateTimeKind::Local) {
        // Storing UTC ticks keeps the instant when the value is read back in another zone; the
        // wall time shown then follows the reader's zone.
        int64_t stored = ticks_ - LocalOffsetTicksAtWallTime(ticks_);
        // Just after year 1, a zone east of UTC makes this negative: local tick 0 at UTC+2 is two
        // hours below zero. Adding 2^62 keeps the sign out of the kind bits, and TryFromBinary
        // takes it off again.
        if (stored < 0) stored += BinaryTicksCeiling;
        return static_cast<int64_t>(static_cast<uint64_t>(stored) | BinaryLocalMask);
    }
    return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | (static_cast<uint64_t>(kind_) << 62));
}

bool DateTime::TryFromBinary(int64_t data, DateTime& out, std::string* error) {
    static constexpr const char* kBadBinary =
        "The binary data must result in a DateTime with ticks between DateTime.MinValue.Ticks and "
        "DateTime.MaxValue.Ticks.";
    // Unsigned, so that shifting down the kind bits later brings in zeros instead of copies of the
    // sign bit.
    uint64_t bits = static_cast<uint64_t>(data);
    // Tests bit 63 alone, so the kind bits 10 and 11 both read as a local date.
    if ((bits & BinaryLocalMask) != 0) {
        int64_t ticks = data & BinaryTicksMask;
        // Negative UTC ticks of an instant just after year 1 were stored wrapped around the ceiling.
        if (ticks > BinaryTicksCeiling - TicksPerDay) ticks -= BinaryTicksCeiling;
        int64_t offset = 0;
        // An instant outside the range borrows the offset of the nearest valid one, since adding
        // the offset may still bring it back into range.
        if (ticks < MinTicks) {
            offset = LocalOffsetTicksAtUtc(MinTicks);
        } else if (ticks > MaxTicks) {
            offset = LocalOffsetTicksAtUtc(MaxTicks);
        } else {
            offset = LocalOffsetTicksAtUtc(ticks);
        }
        ticks += offset;
        // A result still below zero moves one day on and keeps its time of day. Local tick 0
        // stored at UTC+2 and read in a UTC zone is -2 h, which becomes 22:00 on the first day.
        if (ticks < 0) ticks += TicksPerDay;
        if (ticks < MinTicks || ticks > MaxTicks) {
            if (error != nullptr) *error = kBadBinary;
            return false;
        }
        out = DateTime(ticks, DateTimeKind::Local);
        return true;
    }
    int64_t ticks = data & BinaryTicksMask;
    if (ticks > MaxTicks) {
        if (error != nullptr) *error = kBadBinary;
        return false;
    }
    // Bit 63 is clear on this path, so the shift gives 0 or 1: Unspecified or Utc.
    out = DateTime(ticks, static_cast<DateTimeKind>(bits >> 62));
    return true;
}

// ---- texts ---------------------------------------------------------------------------------------------------

bool DateTime::TryParseTicks(std::string_view text, DateTime& out) {
    text = engine::Ascii::Trim(text);
    // MaxTicks has 19 digits. Leading zeros count toward this limit too.
    if (text.empty() || text.size() > 19) return false;
    int64_t ticks = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        // Checks before multiplying, so the sum can't overflow. After the first 18 digits of
        // MaxTicks, a final 9 just meets the limit and passes.
        if (ticks > (MaxTicks - (c - '0')) / 10) return false;
        ticks = ticks * 10 + (c - '0');
    }
    out = DateTime(ticks, DateTimeKind::Unspecified);
    return true;
}

// The F letters drop trailing zeros, and the point as well when the fraction is zero.
std::string DateTime::ToIsoString() const { return ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK"); }

// Reads the date, an optional time and an optional zone in order, and checks the field ranges only
// afterwards. A malformed text and an impossible date such as 30 February thus give different
// reasons.
bool DateTime::TryParseIso(std::string_view text, DateTime& out, std::string* error) {
    auto fail = [error](const char* why) {
        if (error != nullptr) *error = why;
        return false;
    };
    text = engine::Ascii::Trim(text);
    size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadNumber(text, pos, 4, 4, year) || !Expect(text, pos, '-') || !ReadNumber(text, pos, 2, 2, month) ||
        !Expect(text, pos, '-') || !ReadNumber(text, pos, 2, 2, day)) {
        return fail("String was not recognized as a valid DateTime.");
    }
    int64_t fraction = 0;
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == 't' || text[pos] == ' ')) {
        ++pos;
        if (!ReadNumber(text, pos, 2, 2, hour) || !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, 2, minute)) {
            return fail("String was not recognized as a valid DateTime.");
        }
        if (Expect(text, pos, ':')) {
            if (!ReadNumber(text, pos, 2, 2, second)) return fail("String was not recognized as a valid DateTime.");
            if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
                ++pos;
                size_t start = pos;
                while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                    // Digits past the seventh are below one tick and dropped.
                    if (pos - start < 7) fraction = fraction * 10 + (text[pos] - '0');
                    ++pos;
                }
                if (pos == start) return fail("String was not recognized as a valid DateTime.");
                // Scales a short fraction to seven digits, which is ticks: ".5" is read as 5 and
                // multiplied six times to 5,000,000, half a second.
                for (size_t i = std::min<size_t>(pos - start, 7); i < 7; ++i) fraction *= 10;
            }
        }
    }
    bool hasZone = false;
    bool isUtc = false;
    int64_t offsetTicks = 0;
    if (pos < text.size() && (text[pos] == 'Z' || text[pos] == 'z')) {
        hasZone = true;
        isUtc = true;
        ++pos;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        bool negative = text[pos] == '-';
        ++pos;
        int offsetHours = 0, offsetMinutes = 0;
        if (!ReadNumber(text, pos, 2, 2, offsetHours)) return fail("String was not recognized as a valid DateTime.");
        if (Expect(text, pos, ':')) {
            if (!ReadNumber(text, pos, 2, 2, offsetMinutes)) {
                return fail("String was not recognized as a valid DateTime.");
            }
        } else {
            // Accepts the forms without a colon, "+02" and "+0230"; with no digits left, the
            // minutes stay 0.
            ReadNumber(text, pos, 0, 2, offsetMinutes);
        }
        if (offsetHours > 14 || offsetMinutes > 59) return fail("The UTC offset is out of range.");
        offsetTicks = (offsetHours * 60 + offsetMinutes) * TimeSpan::TicksPerMinute * (negative ? -1 : 1);
        hasZone = true;
    }
    // Whatever is left unread makes the whole text invalid, including digits beyond a field's
    // maximum.
    if (pos != text.size()) return fail("String was not recognized as a valid DateTime.");
    DateTime wall;
    if (!TryCreate(year, month, day, hour, minute, second, 0, DateTimeKind::Unspecified, wall)) {
        return fail("The DateTime represented by the string is out of range.");
    }
    // Can't pass MaxTicks: the fraction is below one second and the latest wall time ends in
    // 23:59:59.
    int64_t ticks = wall.ticks_ + fraction;
    if (!hasZone) {
        out = DateTime(ticks, DateTimeKind::Unspecified);
        return true;
    }
    // The offset is what local time is ahead of UTC, so it is subtracted: 12:00+05:30 is 06:30
    // UTC.
    int64_t utc = ticks - offsetTicks;
    if (utc < MinTicks || utc > MaxTicks) return fail("The DateTime represented by the string is out of range.");
    if (isUtc) {
        out = DateTime(utc, DateTimeKind::Utc);
        return true;
    }
    // The text's own offset is not kept; the date takes the process's zone at that instant.
    // Out-of-range results are refused here, whereas ToLocalTime would clamp them.
    int64_t local = utc + LocalOffsetTicksAtUtc(utc);
    if (local < MinTicks || local > MaxTicks) return fail("The DateTime represented by the string is out of range.");
    out = DateTime(local, DateTimeKind::Local);
    return true;
}

std::string DateTime::ToString(std::string_view format) const {
    format = ExpandStandardFormat(format);
    Civil c = CivilOfTicks(ticks_);
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        char ch = format[i];
        // Counts equal letters in a row, as the length of the run selects the form of the field.
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == ch) ++run;
        switch (ch) {
            case 'y':
                if (run == 2) {
                    Append2(out, c.year % 100);
                } else if (run == 1) {
                    out += std::to_string(c.year % 100);
                } else {
                    char buf[16];
                    // The run is a minimum width: year 987 prints as "0987" for yyyy, and 2024
                    // stays "2024" for yyy.
                    std::snprintf(buf, sizeof buf, "%0*d", static_cast<int>(run), c.year);
                    out += buf;
                }
                break;
            case 'M':
                if (run >= 4) out += kMonthNames[c.month - 1];
                else if (run == 3) out += std::string_view(kMonthNames[c.month - 1]).substr(0, 3);
                else if (run == 2) Append2(out, static_cast<int>(c.month));
                else out += std::to_string(c.month);
                break;
            case 'd':
                if (run >= 4) out += kDayNames[static_cast<int>(DayOfWeek())];
                else if (run == 3) out += std::string_view(kDayNames[static_cast<int>(DayOfWeek())]).substr(0, 3);
                else if (run == 2) Append2(out, static_cast<int>(c.day));
                else out += std::to_string(c.day);
                break;
            case 'H':
                if (run >= 2) Append2(out, Hour());
                else out += std::to_string(Hour());
                break;
            case 'h': {
                // Hours 0 and 12 both show as 12, and 13 shows as 1.
                int h12 = Hour() % 12 == 0 ? 12 : Hour() % 12;
                if (run >= 2) Append2(out, h12);
                else out += std::to_string(h12);
                break;
            }
            case 'm':
                if (run >= 2) Append2(out, Minute());
                else out += std::to_string(Minute());
                break;
            case 's':
                if (run >= 2) Append2(out, Second());
                else out += std::to_string(Second());
                break;
            case 'f':
            case 'F': {
                // The cap also shortens the step at the end of the loop, so an eighth letter
                // starts a new group.
                run = std::min<size_t>(run, 7);
                char buf[16];
                std::snprintf(buf, sizeof buf, "%07d", static_cast<int>(ticks_ % TicksPerSecond));
                // Takes leading digits, so the fraction is cut and not rounded: 1,239,999 ticks
                // print as "123" for fff.
                std::string digits(buf, run);
                if (ch == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // ".FFF" loses its point when nothing is left to show.
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't':
                out += run >= 2 ? (Hour() < 12 ? "AM" : "PM") : (Hour() < 12 ? "A" : "P");
                break;
            case 'K':
                // An unspecified date matches neither branch and prints no zone.
                if (kind_ == DateTimeKind::Utc) out += 'Z';
                else if (kind_ == DateTimeKind::Local) out += OffsetText(GetUtcOffset().Ticks(), 3);
                break;
            case 'z':
                out += OffsetText(GetUtcOffset().Ticks(), static_cast<int>(std::min<size_t>(run, 3)));
                break;
            case '\'':
            case '"': {
                // Looks for the closing quote and ignores the run length, so a pair of adjacent
                // quotes is an empty text. Without a closing quote, the rest of the format is
                // literal.
                size_t end = format.find(ch, i + 1);
                if (end == std::string_view::npos) end = format.size();
                out += format.substr(i + 1, end - i - 1);
                i = end + 1;
                continue;
            }
            case '\\':
                // A backslash at the very end of the format prints nothing.
                if (i + 1 < format.size()) out += format[i + 1];
                i += 2;
                continue;
            default:
                out.append(run, ch);
                break;
        }
        i += run;
    }
    return out;
}

// Shares its digit readers with TryParseIso but takes the month first and accepts one-digit
// months, days and hours. The year needs four digits, and the final field check is left to
// TryCreate.
bool DateTime::TryParseGeneral(std::string_view text, DateTime& out) {
    text = engine::Ascii::Trim(text);
    size_t pos = 0;
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!ReadNumber(text, pos, 1, 2, month) || !Expect(text, pos, '/') || !ReadNumber(text, pos, 1, 2, day) ||
        !Expect(text, pos, '/') || !ReadNumber(text, pos, 4, 4, year)) {
        return false;
    }
    if (pos < text.size()) {
        if (!Expect(text, pos, ' ')) return false;
        while (pos < text.size() && text[pos] == ' ') ++pos;
        if (!ReadNumber(text, pos, 1, 2, hour) || !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, 2, minute)) {
            return false;
        }
        // Without a second colon the seconds stay 0; with one, two digits must follow.
        if (Expect(text, pos, ':') && !ReadNumber(text, pos, 2, 2, second)) return false;
        while (pos < text.size() && text[pos] == ' ') ++pos;
        if (pos < text.size()) {
            std::string_view designator = text.substr(pos);
            bool pm = designator == "PM" || designator == "pm";
            bool am = designator == "AM" || designator == "am";
            if (!pm && !am) return false;
            if (hour < 1 || hour > 12) return false;
            // Maps 12 AM to 0, 12 PM to 12 and 1 PM to 13. Without a designator, the hour is taken
            // on the 24-hour clock.
            hour = hour % 12 + (pm ? 12 : 0);
        }
    }
    return TryCreate(year, month, day, hour, minute, second, 0, DateTimeKind::Unspecified, out);
}

}  // namespace Zorv
