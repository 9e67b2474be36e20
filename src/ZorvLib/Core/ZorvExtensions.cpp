/*
 * Formats texts, converts prices and steps dates for the helpers that are not templates. The
 * countdown text takes its word for days from a replaceable callback, which is kept behind a mutex
 * so that it can be set and read from different threads.
 */
#include "ZorvLib/Core/ZorvExtensions.h"

#include <mutex>

#include "ZorvLib/Core/NumberText.h"
#include "engine/text/Utf8.h"

using Zorv::DateTime;
using Zorv::NumberText;
using Zorv::TimeSpan;

namespace {

struct DaysSource {
    std::mutex mutex;
    std::function<std::string()> source;
};

DaysSource& Days() {
    static DaysSource days;
    return days;
}

}  // namespace

const Zorv::NumberCulture& ZorvExtensions::CULTURE_DEFAULT() {
    static const Zorv::NumberCulture culture = Zorv::NumberCulture::FromName("en-US");
    return culture;
}

void ZorvExtensions::SetDaysTextSource(std::function<std::string()> source) {
    std::lock_guard lock(Days().mutex);
    Days().source = std::move(source);
}

std::string ZorvExtensions::DaysText() {
    std::function<std::string()> source;
    {
        // Copied under the lock and called after its release, so a source that itself calls
        // SetDaysTextSource cannot deadlock.
        std::lock_guard lock(Days().mutex);
        source = Days().source;
    }
    if (!source) return {};
    try {
        return source();
    } catch (...) {
        // A throwing source costs the word, not the countdown.
        return {};
    }
}

float ZorvExtensions::FromMicro(int64_t priceInMicros) {
    // -1,500,000 gives -1 and -0.5, since quotient and remainder both carry the sign; the sum is
    // -1.5.
    float whole = static_cast<float>(priceInMicros / MICRO);
    float fraction = static_cast<float>(priceInMicros % MICRO) / static_cast<float>(MICRO);
    return whole + fraction;
}

std::string ZorvExtensions::ToLevelString(int value) { return NumberText::Padded(value, 4); }

std::string ZorvExtensions::TruncateMaxLength(std::string_view val, int maxLength) {
    // Clamped before the casts below, where -1 would become a huge size_t and let the whole text
    // through.
    if (maxLength < 0) maxLength = 0;
    if (engine::Utf8::Length(val) <= static_cast<size_t>(maxLength)) return std::string(val);
    return engine::Utf8::Substring(val, 0, static_cast<size_t>(maxLength));
}

std::string ZorvExtensions::ToZorvUtcString(const DateTime& time) { return time.ToString("u"); }
std::string ZorvExtensions::ToZorvString(const DateTime& time) { return time.ToString("s"); }
std::string ZorvExtensions::ToIsoString(const DateTime& dt) { return dt.ToString("s"); }

DateTime ZorvExtensions::EndOfDay(const DateTime& date) {
    return DateTime::FromTicks(date.Date().Ticks() + TimeSpan(0, 23, 59, 59, 999).Ticks(),
                               Zorv::DateTimeKind::Unspecified);
}

DateTime ZorvExtensions::NextDay(const DateTime& from, Zorv::DayOfWeek dayOfWeek) {
    int current = static_cast<int>(from.DayOfWeek());
    int target = static_cast<int>(dayOfWeek);
    // From 3 to 1 this is 1 + 7 - 3 = 5 days; equal values give 7, never 0.
    int days = current < target ? target - current : target + 7 - current;
    return from.AddDays(days);
}

std::string ZorvExtensions::ToZorvString(const TimeSpan& span) {
    // 3 days and 23 hours still prints as 95 hours; from 4 days on, the part of a day is cut off.
    if (span.TotalDays() >= 4) {
        return std::to_string(static_cast<int64_t>(span.TotalDays())) + " " + DaysText();
    }
    if (span.TotalHours() >= 1) {
        return NumberText::Padded(static_cast<int64_t>(span.TotalHours()), 2) + ":" +
               NumberText::Padded(span.Minutes(), 2) + ":" + NumberText::Padded(span.Seconds(), 2);
    }
    return NumberText::Padded(static_cast<int64_t>(span.TotalMinutes()), 2) + ":" +
           NumberText::Padded(span.Seconds(), 2);
}
