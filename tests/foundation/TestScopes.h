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
#include "engine/core/Log.h"

namespace foundation_test {

/// Records every engine log entry while alive; console output is silenced.
class LogRecorder {
public:
    LogRecorder() {
        engine::Log::SetConsole(false);
        engine::Log::SetStackTraceCapture(false);
        previousMin_ = engine::Log::MinLevel();
        previousZorv_ = ZorvLog::loggingLevel;
        engine::Log::SetMinLevel(engine::LogLevel::Debug);
        id_ = engine::Log::AddListener([this](const engine::LogEntry& entry) {
            std::lock_guard lock(mutex_);
            entries_.push_back(entry);
        });
    }
    ~LogRecorder() {
        engine::Log::RemoveListener(id_);
        engine::Log::SetMinLevel(previousMin_);
        ZorvLog::loggingLevel = previousZorv_;
    }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::vector<engine::LogEntry> Entries() const {
        std::lock_guard lock(mutex_);
        return entries_;
    }
    std::vector<std::string> Texts(engine::LogLevel level) const {
        std::vector<std::string> texts;
        for (const auto& entry : Entries()) {
            if (entry.level == level) texts.push_back(entry.text);
        }
        return texts;
    }
    std::vector<std::string> Errors() const { return Texts(engine::LogLevel::Error); }
    size_t Count() const { return Entries().size(); }
    /// Whether any entry's text contains `fragment`.
    bool Contains(const std::string& fragment) const {
        for (const auto& entry : Entries()) {
            if (entry.text.find(fragment) != std::string::npos) return true;
        }
        return false;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<engine::LogEntry> entries_;
    int id_ = 0;
    engine::LogLevel previousMin_ = engine::LogLevel::Info;
    int previousZorv_ = ZorvLog::LEVEL_INFO;
};

/// Sets TZ (POSIX rule such as "EET-2" for UTC+2, or "UTC0") for the scope.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous_) setenv("TZ", previous_->c_str(), 1);
        else unsetenv("TZ");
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
