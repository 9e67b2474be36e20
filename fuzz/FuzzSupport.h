#pragma once
// What every fuzz target shares: one quiet start (log lines are still built, so their escaping is fuzzed too, but
// they go nowhere), and the input as text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzzsupport {

inline void QuietStart() {
    static const bool started = [] {
        engine::Log::SetConsole(false);
        engine::Log::SetStackTraceCapture(false);
        engine::Log::SetMinLevel(engine::LogLevel::Debug);
        return true;
    }();
    (void)started;
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzzsupport
