#include "tester/TesterTool/LogTail.h"

#include <utility>

namespace tester {

LogTail::~LogTail() { Stop(); }

LogTail& LogTail::Shared() {
    // Never destroyed: a thread may still log while the process ends.
    static LogTail* tail = new LogTail();
    return *tail;
}

void LogTail::Start() {
    std::lock_guard lock(mutex_);
    if (listener_ >= 0) return;
    listener_ = engine::Log::AddListener([this](const engine::LogEntry& entry) { Add(entry.level, entry.text); });
}

void LogTail::Stop() {
    int id = -1;
    {
        std::lock_guard lock(mutex_);
        std::swap(id, listener_);
    }
    if (id >= 0) engine::Log::RemoveListener(id);
}

void LogTail::Add(engine::LogLevel level, std::string text) {
    // One record, one row of the console (stack traces and replies may carry line breaks).
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    if (text.size() > MAX_TEXT_BYTES) {
        // Cut on a character boundary so the console never draws half a UTF-8 sequence.
        size_t cut = MAX_TEXT_BYTES;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.resize(cut);
        text += " ...";
    }
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::move(text)});
    if (lines_.size() > CAPACITY) lines_.pop_front();
    ++version_;
}

void LogTail::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
    ++version_;
}

uint64_t LogTail::Version() const {
    std::lock_guard lock(mutex_);
    return version_;
}

std::vector<LogTailLine> LogTail::Snapshot() const {
    std::lock_guard lock(mutex_);
    return {lines_.begin(), lines_.end()};
}

}  // namespace tester
