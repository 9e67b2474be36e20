#pragma once
// The engine's log: levelled lines to stderr and, once a data folder is known, to a file in it.
// Thread-safe: any thread may write; listeners are called on the writing thread, outside the sink's lock.
// One record is one line: control characters reach the console and the file escaped, and a record longer than
// MAX_LINE_BYTES is cut there, so text copied from outside cannot forge records or flood the file.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Exception = 4, None = 10 };

struct LogEntry {
    LogLevel level;
    std::string text;
    std::string stackTrace;  ///< filled for Error and Exception when stack capture is on
};

class Log {
public:
    using Listener = std::function<void(const LogEntry&)>;

    /// Longest record text written to the console and the file, in bytes.
    static constexpr size_t MAX_LINE_BYTES = 4096;
    /// Longest piece of outside text `Escape` keeps, in bytes.
    static constexpr size_t MAX_ESCAPED_BYTES = 200;

    /// Outside text (a bad line of a file, a reply) as it may stand inside a log line: backslashes, control
    /// characters and bytes that are not UTF-8 escaped (\\, \n, \t, \xNN), cut after `maxBytes` bytes of the
    /// original (never inside a character) with the count of the bytes left out.
    static std::string Escape(std::string_view text, size_t maxBytes = MAX_ESCAPED_BYTES);

    /// Writes one line when `level` is at least the current minimum level.
    static void Write(LogLevel level, std::string_view text);
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Exception(std::string_view text) { Write(LogLevel::Exception, text); }

    /// Lines below this level are dropped before they reach the sinks or listeners. Default Info.
    static void SetMinLevel(LogLevel level);
    static LogLevel MinLevel();

    /// Also append every line to this file (empty closes it). The app points it at "<data dir>/plinkory.log".
    static void SetFile(const std::string& path);
    /// Whether lines go to stderr (tests may silence it).
    static void SetConsole(bool on);
    /// Whether Error and Exception entries carry a stack trace.
    static void SetStackTraceCapture(bool on);

    /// Adds a listener and returns its id; listeners hear every line that passes the level filter.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    /// Parses "debug", "info", "warning", "error", "exception", "none" (any case) or 0-4, 10.
    static bool ParseLevel(std::string_view text, LogLevel& out);
    static const char* LevelName(LogLevel level);
};

}  // namespace engine
