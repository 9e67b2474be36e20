#include "ZorvLib/Core/ZorvLog.h"

void ZorvLog::SetLoggingLevel(LoggingLevel level) {
    loggingLevel = static_cast<int>(level);
    if (level == LoggingLevel::DEBUG && engine::Log::MinLevel() > engine::LogLevel::Debug) {
        engine::Log::SetMinLevel(engine::LogLevel::Debug);
    }
}

void ZorvLog::Write(engine::LogLevel level, std::string_view text) { engine::Log::Write(level, text); }

void ZorvLog::Dbg(std::string_view message) {
    if (loggingLevel > LEVEL_DEBUG) return;
    Write(engine::LogLevel::Debug, message);
}

void ZorvLog::Info(std::string_view message) {
    if (loggingLevel > LEVEL_INFO) return;
    Write(engine::LogLevel::Info, message);
}

void ZorvLog::Warn(std::string_view message) {
    if (loggingLevel > LEVEL_WARNING) return;
    Write(engine::LogLevel::Warning, message);
}

void ZorvLog::Error(std::string_view message) {
    if (loggingLevel > LEVEL_ERROR) return;
    Write(engine::LogLevel::Error, message);
}

void ZorvLog::Exception(const std::exception& failure) {
    if (loggingLevel > LEVEL_EXCEPTION) return;
    Write(engine::LogLevel::Exception, failure.what());
}

void ZorvLog::Exception(std::string_view message) {
    if (loggingLevel > LEVEL_EXCEPTION) return;
    Write(engine::LogLevel::Exception, message);
}
