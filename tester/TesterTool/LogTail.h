#pragma once
// The last lines of the engine log, kept in memory for the debug console. It listens to the log from the moment it
// is started, holds at most CAPACITY lines (the oldest go first, line breaks inside a record become blanks) and may
// be written from any thread; the console takes a copy only when something changed since its last look.
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace tester {

struct LogTailLine {
    engine::LogLevel level = engine::LogLevel::Info;
    std::string text;
};

class LogTail {
public:
    static constexpr size_t CAPACITY = 2000;
    /// Longer lines are cut here: the console shows lines, not dumps.
    static constexpr size_t MAX_TEXT_BYTES = 1024;

    LogTail() = default;
    ~LogTail();
    LogTail(const LogTail&) = delete;
    LogTail& operator=(const LogTail&) = delete;

    /// The process's tail; Start() makes it listen.
    static LogTail& Shared();

    /// Listens to the engine log (a second call does nothing).
    void Start();
    void Stop();
    void Add(engine::LogLevel level, std::string text);
    void Clear();
    /// Grows with every change; a reader compares it with the value its copy was taken at.
    uint64_t Version() const;
    std::vector<LogTailLine> Snapshot() const;

private:
    mutable std::mutex mutex_;
    std::deque<LogTailLine> lines_;
    uint64_t version_ = 0;
    int listener_ = -1;
};

}  // namespace tester
