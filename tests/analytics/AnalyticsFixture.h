#pragma once
// The fixture of the analytics tests: a game process on a data folder of its own (restartable over what it saved),
// the device clock frozen, a test device, online, every log line recorded, and a loopback collector the analytics
// client is configured to post to. Launch() runs what the launch component runs at its creation for analytics
// (local statistics, identifiers, the analytics client, the login reporter); Restart() quits and starts again.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "LoopbackCollector.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvIdentifiers.h"
#include "ZorvLib/Core/ZorvMainThreadDispatcher.h"
#include "ZorvLib/Core/ZorvNetworkStatus.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include "ZorvLib/Core/ZorvServiceAddress.h"
#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalytics.h"
#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalyticsSetting.h"
#include "ZorvLib/Lib/Singletons/ZorvLoginReporter.h"
#include "engine/core/Clock.h"
#include "engine/net/Http.h"
#include "engine/testing/Host.h"
#include "foundation/TestScopes.h"
#include "platform/device/Device.h"
#include "platform/device/SystemFacts.h"
#include "platform/device/TestDevice.h"
#include "support/AnsweredFrames.h"
#include "support/GameHost.h"

namespace analytics_test {

namespace fs = std::filesystem;

class AnalyticsFixture : public ::testing::Test {
protected:
    /// 2024-03-10 12:00:00 UTC.
    static constexpr int64_t START_UTC_MS = 1'710'072'000'000;
    static constexpr int FPS = 60;
    static constexpr const char* ADV_ID = "6f1c2a9e-5b7d-4e3f-9a1b-2c3d4e5f6a7b";
    static constexpr const char* DEVICE_ID = "device-0042";
    static constexpr const char* TRACKING_ID = "UA-424242-1";

    AnalyticsFixture() {
        setenv("no_proxy", "127.0.0.1", 1);
        setenv("NO_PROXY", "127.0.0.1", 1);
        EXPECT_TRUE(collector_.Start());
        char pattern[] = "/tmp/plinkory-analytics-XXXXXX";
        if (mkdtemp(pattern) == nullptr) ADD_FAILURE() << "no temporary folder";
        folder_ = pattern;
        StartProcess(START_UTC_MS);
    }
    ~AnalyticsFixture() override {
        StopProcess();
        engine::Clock::Reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    /// What the launch component runs for analytics at its creation; the device answers its advertising id unless
    /// told not to.
    void Launch(bool answerAdvertisingId = true) {
        Zorv::ZorvMainThreadDispatcher::Instance();
        Zorv::LocalAnalytics::Instance()->Initialize();
        Zorv::ZorvIdentifiers::Instance()->Initialize();
        if (answerAdvertisingId) device_->AnswerAdvertisingId(ADV_ID, true, "");
        Zorv::ZorvGoogleAnalytics::Instance()->Initialize();
        ZorvLoginReporter::Instance()->Initialize();
        host_->Step();
    }

    /// Quits (pause and quit hooks save) and starts again over the same folder, `hoursLater` on the clock.
    void Restart(double hoursLater = 1.0) {
        Settle();
        const int64_t now = engine::Clock::UtcNowMs() + static_cast<int64_t>(std::llround(hoursLater * 3'600'000.0));
        StopProcess();
        StartProcess(now);
    }

    /// Runs frames for `seconds` of the fixed step, each after the replies in flight have come.
    void StepSeconds(double seconds) { testsupport::StepSecondsAnswered(*host_, seconds, FPS); }
    /// Runs frames until nothing is in flight.
    void Settle(int maxFrames = 600) { testsupport::SettleReplies(*host_, maxFrames); }

    /// The device's own network test goes offline (two failed requests), or online again (one that succeeded).
    static void GoOffline() {
        Zorv::ZorvReachability* reach = Zorv::ZorvReachability::Instance();
        for (int i = 0; i < Zorv::ZorvReachability::REQUIRED_OFFLINE_PINGS; ++i) reach->ReportInternetResponse(false);
    }
    static void GoOnline() { Zorv::ZorvReachability::Instance()->ReportInternetResponse(true); }

    static Zorv::ZorvGoogleAnalytics& Analytics() { return *Zorv::ZorvGoogleAnalytics::Instance(); }

    /// The analytics settings pointed at `collectorUrl` (the loopback collector unless given).
    void Configure(const std::string& collectorUrl, const std::string& trackingId = TRACKING_ID) {
        Zorv::ZorvGoogleAnalyticsSetting setting;
        setting.collectorUrl = collectorUrl;
        setting.trackingId = trackingId;
        Zorv::ZorvGoogleAnalyticsSetting::UseForTests(setting);
    }

    engine::testing::Host& host() { return *host_; }
    LoopbackCollector& collector() { return collector_; }
    platform::TestDevice& device() { return *device_; }
    foundation_test::LogRecorder log;

private:
    void StartProcess(int64_t nowMs) {
        host_ = testsupport::StartGameHost(folder_, 64, 48, nowMs);
        Zorv::ZorvEventManager::Instance()->Initialize();
        device_ = std::make_shared<platform::TestDevice>();
        device_->trackingStatus = platform::TrackingStatus::Denied;
        device_->deviceUniqueIdentifier = DEVICE_ID;
        platform::Device::SetCurrent(device_);
        platform::SystemFacts facts;
        facts.deviceModel = "Pixel 7";
        facts.deviceName = "Test phone";
        facts.deviceType = "Handheld";
        facts.processorCount = 8;
        facts.systemMemoryMB = 7680;
        facts.refreshRateHz = 90;
        platform::SystemFacts::SetForTests(facts);
        Zorv::ZorvNetworkStatus::SetSource(
            [] { return Zorv::ZorvNetworkStatus::NetworkReachability::ReachableViaLocalAreaNetwork; });
        Zorv::ZorvReachability* reach = Zorv::ZorvReachability::Instance();
        reach->pingStatus = reach->osStatus = Zorv::ZorvReachability::InternetStatus::Online;
        Zorv::ZorvServiceAddress::AllowLoopbackHttp(true);
        Configure(collector_.BaseUrl());
    }
    void StopProcess() {
        host_.reset();
        engine::Http::Shutdown();
        platform::Device::SetCurrent(nullptr);
        platform::SystemFacts::SetForTests(std::nullopt);
        Zorv::ZorvNetworkStatus::SetSource({});
    }

    LoopbackCollector collector_;
    fs::path folder_;
    std::unique_ptr<engine::testing::Host> host_;
    std::shared_ptr<platform::TestDevice> device_;
};

}  // namespace analytics_test
