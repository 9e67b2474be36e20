/*
 * Filters, formats and delivers log records. A record that passes the minimum level is stamped,
 * escaped and cut into one line, which goes to stderr and the log file under a single mutex; the
 * listeners then get the raw entry once that mutex is released. All settings sit in one shared
 * sink guarded by the mutex, except the minimum level, which is atomic so that dropped records
 * take no lock.
 */
#include "engine/core/Log.h"

#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <vector>

#include "engine/core/Ascii.h"

namespace engine {
namespace {

struct Sink {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool console = true;
    bool stackTraces = true;
    int nextListenerId = 1;
    std::vector<std::pair<int, Log::Listener>> listeners;
};

// Built on first use, so code that logs during static initialisation finds a ready sink; the
// language makes that first construction thread-safe.
Sink& TheSink() {
    static Sink sink;
    return sink;
}

std::atomic<int> minLevel{static_cast<int>(LogLevel::Info)};

std::string CaptureStackTrace() {
    void* frames[32];
    int count = backtrace(frames, 32);
    char** symbols = backtrace_symbols(frames, count);
    std::string trace;
    if (symbols == nullptr) return trace;
    // Skip the frames of the logger itself.
    for (int i = 3; i < count; ++i) {
        trace += symbols[i];
        trace += '\n';
    }
    // backtrace_symbols allocates the array and its strings as one block, so a single free
    // releases everything.
    std::free(symbols);
    return trace;
}

std::string Timestamp() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    // The remainder keeps just the part within the current second: 1234567 ms since the epoch
    // gives 567.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    // Times are UTC. gmtime_r fills the caller's own struct, so no static buffer is shared between
    // threads.
    gmtime_r(&t, &tm);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%03d", tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
    return buf;
}

// Length of the well-formed UTF-8 character starting at `at`, or 0 when the byte there starts none.
size_t Utf8Length(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length = 0;
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII. As an
    // example, E2 82 AC has a lead in the three-byte range and two valid continuation bytes, so
    // the answer is 3.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    else return 0;
    // A character cut off by the end of the text counts as malformed, which also keeps the reads
    // below in bounds.
    if (at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    }
    // Overlong forms, surrogates and code points past U+10FFFF.
    const unsigned char second = byte(at + 1);
    // Length is at least 2 here, so the second byte exists. ED A0 80, for instance, would decode
    // to the surrogate U+D800 and is refused because A0 is above 9F.
    if (lead == 0xE0 && second < 0xA0) return 0;
    if (lead == 0xED && second > 0x9F) return 0;
    if (lead == 0xF0 && second < 0x90) return 0;
    if (lead == 0xF4 && second > 0x8F) return 0;
    return length;
}

void AppendHex(std::string& out, unsigned char c) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    out += "\\x";
    out += DIGITS[c >> 4];
    out += DIGITS[c & 0xF];
}

// Escapes what would break a line apart or garble a terminal; `strict` also escapes tabs and backslashes, so that
// the escaped text reads back unambiguously. Answers how many bytes of `text` were taken.
size_t AppendEscaped(std::string& out, std::string_view text, size_t maxBytes, bool strict) {
    size_t at = 0;
    while (at < text.size()) {
        const auto c = static_cast<unsigned char>(text[at]);
        const size_t length = Utf8Length(text, at);
        // The limit counts source bytes, not the longer escaped output. A malformed byte has
        // length 0 but is taken as one, so the loop always advances. With "ab" plus a three-byte
        // character and a limit of 4, it stops at 2, since 2 + 3 exceeds 4.
        if (at + std::max<size_t>(length, 1) > maxBytes) break;
        if (length > 1) {
            out.append(text.substr(at, length));
        } else if (length == 0 || c < 0x20 || c == 0x7F) {
            if (c == '\n') {
                out += "\\n";
            } else if (c == '\r') {
                out += "\\r";
            } else if (c == '\t') {
                out += strict ? "\\t" : "\t";
            } else {
                AppendHex(out, c);
            }
        } else if (strict && c == '\\') {
            out += "\\\\";
        } else {
            out += static_cast<char>(c);
        }
        at += std::max<size_t>(length, 1);
    }
    return at;
}

}  // namespace

std::string Log::Escape(std::string_view text, size_t maxBytes) {
    std::string out;
    const size_t taken = AppendEscaped(out, text, maxBytes, true);
    if (taken < text.size()) out += "... (" + std::to_string(text.size() - taken) + " more bytes)";
    return out;
}

void Log::Write(LogLevel level, std::string_view text) {
    // None needs its own test: its value 10 would pass every threshold. As a threshold, the same
    // value silences everything, because even Exception is only 4.
    if (level == LogLevel::None || static_cast<int>(level) < minLevel.load()) return;
    Sink& sink = TheSink();
    // Listeners receive this full copy of the text, neither escaped nor cut.
    LogEntry entry{level, std::string(text), {}};
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(sink.mutex);
        if (sink.stackTraces && level >= LogLevel::Error) entry.stackTrace = CaptureStackTrace();
        std::string line = Timestamp() + " [" + LevelName(level) + "] ";
        const size_t taken = AppendEscaped(line, entry.text, MAX_LINE_BYTES, false);
        if (taken < entry.text.size()) line += " ... (" + std::to_string(entry.text.size() - taken) + " more bytes)";
        line += '\n';
        if (sink.console) std::fputs(line.c_str(), stderr);
        if (sink.file != nullptr) {
            std::fputs(line.c_str(), sink.file);
            // Flushed per record, so lines already written survive a later crash of the process.
            std::fflush(sink.file);
        }
        // Copied so that the callbacks run without the lock; the mutex is not recursive, and a
        // listener may call AddListener or RemoveListener. One removed after this copy can still
        // be called for this record.
        for (auto& [id, listener] : sink.listeners) listeners.push_back(listener);
    }
    for (auto& listener : listeners) {
        try {
            listener(entry);
        } catch (...) {
            // A failing listener must not take the logger (or the caller) down with it.
        }
    }
}

void Log::SetMinLevel(LogLevel level) { minLevel = static_cast<int>(level); }
LogLevel Log::MinLevel() { return static_cast<LogLevel>(minLevel.load()); }

void Log::SetFile(const std::string& path) {
    Sink& sink = TheSink();
    std::lock_guard lock(sink.mutex);
    if (sink.file != nullptr) std::fclose(sink.file);
    // Append mode keeps the file's earlier content. If opening fails the pointer is null, and
    // Write then skips the file output.
    sink.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void Log::SetConsole(bool on) {
    std::lock_guard lock(TheSink().mutex);
    TheSink().console = on;
}

void Log::SetStackTraceCapture(bool on) {
    std::lock_guard lock(TheSink().mutex);
    TheSink().stackTraces = on;
}

int Log::AddListener(Listener listener) {
    Sink& sink = TheSink();
    std::lock_guard lock(sink.mutex);
    // Ids count up from 1 and are not handed out again after a removal.
    int id = sink.nextListenerId++;
    sink.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    Sink& sink = TheSink();
    std::lock_guard lock(sink.mutex);
    // An unknown id matches nothing and leaves the list as it was.
    std::erase_if(sink.listeners, [id](const auto& entry) { return entry.first == id; });
}

bool Log::ParseLevel(std::string_view text, LogLevel& out) {
    const std::string lower = Ascii::Lower(text);
    static const std::pair<const char*, LogLevel> names[] = {
        {"debug", LogLevel::Debug},  {"0", LogLevel::Debug},     {"info", LogLevel::Info},
        {"1", LogLevel::Info},       {"warning", LogLevel::Warning}, {"warn", LogLevel::Warning},
        {"2", LogLevel::Warning},    {"error", LogLevel::Error},  {"3", LogLevel::Error},
        {"exception", LogLevel::Exception}, {"4", LogLevel::Exception}, {"none", LogLevel::None},
        {"10", LogLevel::None}};
    for (auto& [name, level] : names) {
        // Only a whole match counts, and `out` stays unchanged when none is found.
        if (lower == name) {
            out = level;
            return true;
        }
    }
    return false;
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "DEBUG";
        case LogLevel::Info: return "INFO";
        case LogLevel::Warning: return "WARNING";
        case LogLevel::Error: return "ERROR";
        case LogLevel::Exception: return "EXCEPTION";
        case LogLevel::None: return "NONE";
    }
    // Reached only by a value outside the enumerators, such as 7 cast to LogLevel.
    return "?";
}

}  // namespace engine
