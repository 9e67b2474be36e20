#pragma once
// The game's logger: one global level decides what of its lines reaches the engine log.
// A line is written when `loggingLevel` is at most the line's own level; otherwise the call returns before
// building anything. Secrets (tokens, keys, passwords) never go through here.
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"

class ZorvLog {
public:
    enum class LoggingLevel { DEBUG = 0, INFO = 1, WARNING = 2, ERROR = 3, EXCEPTION = 4, NONE = 10 };

    static constexpr int LEVEL_DEBUG = 0;
    static constexpr int LEVEL_INFO = 1;
    static constexpr int LEVEL_WARNING = 2;
    static constexpr int LEVEL_ERROR = 3;
    static constexpr int LEVEL_EXCEPTION = 4;
    static constexpr int LEVEL_NONE = 10;

    /// The current level; INFO until something sets it. Written directly by the launch component.
    static inline int loggingLevel = LEVEL_INFO;

    /// Sets `loggingLevel`. At DEBUG it also opens the engine log's own filter to debug records, which would
    /// otherwise drop them.
    static void SetLoggingLevel(LoggingLevel level);

    /// Debug line (engine debug record).
    static void Dbg(std::string_view message);
    /// Debug line followed directly by the context's text form (see ContextText).
    template <class Context>
    static void Dbg(std::string_view message, const Context& context) {
        if (loggingLevel > LEVEL_DEBUG) return;
        Write(engine::LogLevel::Debug, std::string(message) + ContextText(context));
    }
    /// Notice (engine info record). A context, when given, does not change the text.
    static void Info(std::string_view message);
    template <class Context>
    static void Info(std::string_view message, const Context&) { Info(message); }
    /// Warning record.
    static void Warn(std::string_view message);
    template <class Context>
    static void Warn(std::string_view message, const Context&) { Warn(message); }
    /// Error record (analytics turns these into exception hits while online).
    static void Error(std::string_view message);
    template <class Context>
    static void Error(std::string_view message, const Context&) { Error(message); }
    /// Exception record of a caught failure: its message; the engine adds the stack trace.
    static void Exception(const std::exception& failure);
    static void Exception(std::string_view message);
    template <class Context>
    static void Exception(const std::exception& failure, const Context&) { Exception(failure); }

    /// The text form of a log context: `ToString()` of the object (or of what a pointer or handle points at),
    /// the text itself for strings, and the empty text for null.
    template <class Context>
    static std::string ContextText(const Context& context) {
        if constexpr (std::is_convertible_v<const Context&, std::string_view>) {
            return std::string(std::string_view(context));
        } else if constexpr (std::is_null_pointer_v<Context>) {
            return {};
        } else if constexpr (requires { context.ToString(); }) {
            return std::string(context.ToString());
        } else if constexpr (requires { context->ToString(); static_cast<bool>(context); }) {
            return context ? std::string(context->ToString()) : std::string();
        } else {
            static_assert(sizeof(Context) == 0, "a log context needs a ToString()");
        }
    }

private:
    static void Write(engine::LogLevel level, std::string_view text);
};
