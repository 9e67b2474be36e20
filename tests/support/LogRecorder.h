#pragma once
// Records every engine log line while alive, at every level, with the console quiet; the previous minimum level
// comes back at the end of the scope. Tests read what the code under test said.
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

class LogRecorder {
public:
    LogRecorder() {
        engine::Log::SetConsole(false);
        engine::Log::SetStackTraceCapture(false);
        previousMin_ = engine::Log::MinLevel();
        engine::Log::SetMinLevel(engine::LogLevel::Debug);
        id_ = engine::Log::AddListener([this](const engine::LogEntry& entry) {
            std::lock_guard lock(mutex_);
            entries_.push_back(entry);
        });
    }
    ~LogRecorder() {
        engine::Log::RemoveListener(id_);
        engine::Log::SetMinLevel(previousMin_);
    }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::vector<engine::LogEntry> Entries() const {
        std::lock_guard lock(mutex_);
        return entries_;
    }
    /// Texts of one level, in order.
    std::vector<std::string> Texts(engine::LogLevel level) const {
        std::vector<std::string> out;
        for (const auto& e : Entries()) {
            if (e.level == level) out.push_back(e.text);
        }
        return out;
    }
    std::vector<std::string> Errors() const { return Texts(engine::LogLevel::Error); }
    /// Texts of warning level and above, in order.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const auto& e : Entries()) {
            if (e.level >= engine::LogLevel::Warning) out.push_back(e.text);
        }
        return out;
    }
    size_t Count() const { return Entries().size(); }
    /// Lines of any level that contain `fragment`.
    int Count(const std::string& fragment) const {
        int n = 0;
        for (const auto& e : Entries()) n += e.text.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }
    /// Lines of `level` that contain `fragment`.
    int Count(engine::LogLevel level, const std::string& fragment = {}) const {
        int n = 0;
        for (const auto& text : Texts(level)) n += text.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }
    bool Contains(const std::string& fragment) const { return Count(fragment) > 0; }
    void Clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<engine::LogEntry> entries_;
    int id_ = 0;
    engine::LogLevel previousMin_ = engine::LogLevel::Info;
};

}  // namespace testsupport
