#pragma once
// Small scopes the foundation tests share: a log recorder, a pinned time zone, a frozen device clock and a
// pinned number culture. Each restores what it changed.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/NumberCulture.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "support/LogRecorder.h"
#include "engine/core/Log.h"

namespace foundation_test {

/// Records every engine log entry while alive; console output is silenced.
class LogRecorder : public testsupport::LogRecorder {
public:
    LogRecorder() : previousZorv_(ZorvLog::loggingLevel) {}
    ~LogRecorder() { ZorvLog::loggingLevel = previousZorv_; }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

private:
    int previousZorv_ = ZorvLog::LEVEL_INFO;
};

/// The system's own zone, spelled so that TZ can stay defined: adding a variable to the environment while SDL's
/// threads read it can crash them, so TZ is defined once, before main, and only ever replaced afterwards.
inline constexpr const char* SYSTEM_ZONE = ":/etc/localtime";
inline const bool tzDefinedBeforeMain = [] { return std::getenv("TZ") != nullptr || setenv("TZ", SYSTEM_ZONE, 0) == 0; }();

/// Sets TZ (POSIX rule such as "EET-2" for UTC+2, or "UTC0") for the scope.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        setenv("TZ", previous_ ? previous_->c_str() : SYSTEM_ZONE, 1);
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> previous_;
};

/// Freezes the device clock at a UTC instant for the scope.
class ScopedClock {
public:
    explicit ScopedClock(const Zorv::DateTime& utc) { Set(utc); }
    ~ScopedClock() { Zorv::DateTime::SetClockSource({}); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
    void Set(const Zorv::DateTime& utc) {
        auto instant = utc.ToSystemClock();
        Zorv::DateTime::SetClockSource([instant] { return instant; });
    }
};

/// Pins the number culture for the scope.
class ScopedCulture {
public:
    explicit ScopedCulture(const char* name) : previous_(Zorv::NumberCulture::Current()) {
        Zorv::NumberCulture::SetCurrent(Zorv::NumberCulture::FromName(name));
    }
    ~ScopedCulture() { Zorv::NumberCulture::SetCurrent(previous_); }
    ScopedCulture(const ScopedCulture&) = delete;
    ScopedCulture& operator=(const ScopedCulture&) = delete;

private:
    Zorv::NumberCulture previous_;
};

}  // namespace foundation_test
