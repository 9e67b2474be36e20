#pragma once
// The fixture of the network and timer tests: a small headless Host (fresh world, time, clock, data folder and
// singleton state), the update manager up so that throttled managers tick, every log line recorded, the game's log
// at debug level, the device clock frozen at a known instant and the time zone pinned.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvEngineClock.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvNetworkStatus.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/testing/Host.h"
#include "foundation/TestScopes.h"

namespace net_test {

class NetFixture : public ::testing::Test {
protected:
    /// 2024-03-10 12:00:00 UTC.
    static constexpr int64_t START_UTC_MS = 1'710'072'000'000;
    static constexpr int FPS = 60;
    /// How long a reply is waited for before the frame runs anyway (a server that holds its reply on purpose).
    static constexpr int REPLY_WAIT_MS = 5000;

    NetFixture() : zone_("EET-2"), host_(Options()) {
        Zorv::ZorvEngineClock::Install();
        engine::Clock::FreezeAtMs(START_UTC_MS);
        ZorvLog::SetLoggingLevel(ZorvLog::LoggingLevel::DEBUG);
        Zorv::ZorvNetworkStatus::SetSource(
            [] { return Zorv::ZorvNetworkStatus::NetworkReachability::ReachableViaLocalAreaNetwork; });
        Zorv::ZorvUpdateManager::Instance()->Initialize();
    }
    ~NetFixture() override {
        Zorv::ZorvNetworkStatus::SetSource({});
        ZorvLog::loggingLevel = ZorvLog::LEVEL_INFO;
    }

    static engine::testing::HostOptions Options() {
        engine::testing::HostOptions options;
        options.width = 64;
        options.height = 48;
        return options;
    }

    engine::testing::Host& host() { return host_; }
    /// Runs frames for `seconds` of the fixed step.
    void StepSeconds(double seconds) { host_.Step(static_cast<int>(std::lround(seconds * FPS))); }
    /// Runs frames until `done` holds; false after `maxFrames`. Before each frame a request in flight is waited
    /// for in real time, so however slow the server, its reply arrives in the same frame of game time.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            engine::Http::WaitForReply(REPLY_WAIT_MS);
            host_.Step();
        }
        return done();
    }
    /// Runs `frames` frames, each after the replies in flight have come: what a test then finds missing never came.
    void StepAnswered(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::Http::WaitForReply(REPLY_WAIT_MS);
            host_.Step();
        }
    }
    static float RealNow() { return engine::Time::realtimeSinceStartup(); }
    /// Moves the device clock.
    static void Advance(std::chrono::milliseconds delta) { engine::Clock::Advance(delta); }
    static void AdvanceHours(double hours) {
        Advance(std::chrono::milliseconds(static_cast<int64_t>(std::llround(hours * 3'600'000.0))));
    }

    /// Lines of one level that contain `fragment`.
    int Count(engine::LogLevel level, const std::string& fragment) const {
        int n = 0;
        for (const auto& text : log.Texts(level)) n += text.find(fragment) != std::string::npos;
        return n;
    }

private:
    /// A proxy from the environment must not take loopback traffic. Set before the Host exists: once SDL's threads
    /// run, they read the environment, and a setenv that moves it under them crashes the process.
    struct LoopbackWithoutProxy {
        LoopbackWithoutProxy() {
            setenv("no_proxy", "127.0.0.1", 1);
            setenv("NO_PROXY", "127.0.0.1", 1);
        }
    };

    foundation_test::ScopedTimeZone zone_;
    LoopbackWithoutProxy noProxy_;
    engine::testing::Host host_;

protected:
    foundation_test::LogRecorder log;
};

}  // namespace net_test
