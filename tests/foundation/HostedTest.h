#pragma once
// The fixture of the foundation tests that need frames: a headless Host (fresh world, time, clock and data
// folder, singleton state of a new run), every log line recorded, the game's log at debug level, and the device
// clock frozen at a known instant so that dates are reproducible.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "TestScopes.h"
#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvEngineClock.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/Clock.h"
#include "engine/testing/Host.h"

namespace foundation_test {

class HostedTest : public ::testing::Test {
protected:
    /// 2024-03-10 12:00:00 UTC.
    static constexpr int64_t START_UTC_MS = 1'710'072'000'000;

    HostedTest() {
        // Another test may have pointed the dates at a clock of its own.
        Zorv::ZorvEngineClock::Install();
        engine::Clock::FreezeAtMs(START_UTC_MS);
        ZorvLog::SetLoggingLevel(ZorvLog::LoggingLevel::DEBUG);
    }
    ~HostedTest() override { ZorvLog::loggingLevel = ZorvLog::LEVEL_INFO; }

    /// Moves the device clock.
    static void Advance(std::chrono::milliseconds delta) { engine::Clock::Advance(delta); }
    static Zorv::DateTime UtcNow() { return Zorv::DateTime::UtcNow(); }

    /// Lines of one level that contain `fragment`.
    int Count(engine::LogLevel level, const std::string& fragment) const {
        int n = 0;
        for (const auto& text : log.Texts(level)) n += text.find(fragment) != std::string::npos;
        return n;
    }

    engine::testing::Host host;
    LogRecorder log;
};

}  // namespace foundation_test
