#pragma once
// The fixture of the backend tests: a game process on a data folder of its own (restartable over what it saved),
// the device clock frozen, a test device with an advertising id, online, every log line recorded, and a loopback
// backend that shares the shipped cipher settings and knows this game and its password. Launch() runs the
// transport's start as the launch sequence does; Restart() quits and starts again over the same folder.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DravikAPI/API/Core/DravikAPI.h"
#include "DravikAPI/API/Manager/DravikAPIUserDeviceManager.h"
#include "DravikAPI/Setting/DravikAPISetting.h"
#include "Marrowby/ConfigDownloader.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvIdentifiers.h"
#include "ZorvLib/Core/ZorvNetworkStatus.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include "ZorvLib/Core/ZorvServiceAddress.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/net/Http.h"
#include "engine/testing/Host.h"
#include "foundation/TestScopes.h"
#include "platform/device/Device.h"
#include "platform/device/SystemFacts.h"
#include "platform/device/TestDevice.h"
#include "support/AnsweredFrames.h"
#include "support/GameHost.h"
#include "support/LoopbackBackend.h"

namespace backend_test {

namespace fs = std::filesystem;

/// A component that starts calls as the backend's managers do, and hears their outcomes ("ok <body>", "failed
/// <error>").
class ApiCaller : public engine::Component {
public:
    void Call(const std::string& url, const std::string& json) {
        engine::Ref<ApiCaller> self(this);
        StartSteps(Zorv::Dravik::API::DravikAPI::CallGlobalLambdaProxy(
            url, json, [self](bool success, const std::string& text) {
                if (self) self->outcomes.push_back((success ? "ok " : "failed ") + text);
            }));
    }
    std::vector<std::string> outcomes;
};

class BackendFixture : public ::testing::Test {
protected:
    /// 2024-03-10 12:00:00 UTC.
    static constexpr int64_t START_UTC_MS = 1'710'072'000'000;
    static constexpr int FPS = 60;
    static constexpr const char* GAME_ID = "plinkory-test";
    static constexpr const char* PASSWORD = "pw-Zq9-s3cr3t";
    static constexpr const char* API_KEY = "key-Hk2-s3cr3t";
    static constexpr const char* ADV_ID = "6f1c2a9e-5b7d-4e3f-9a1b-2c3d4e5f6a7b";
    static constexpr const char* SYNC = "/UserDeviceSyncAPI/";

    /// The host is tiny unless a test wants to look at screens.
    explicit BackendFixture(int width = 64, int height = 48) : backend_(Secrets()), width_(width), height_(height) {
        setenv("no_proxy", "127.0.0.1", 1);
        setenv("NO_PROXY", "127.0.0.1", 1);
        backend_.AddGame(GAME_ID, PASSWORD);
        EXPECT_TRUE(backend_.Start());
        backend_.SetNowMs(START_UTC_MS);
        char pattern[] = "/tmp/plinkory-backend-XXXXXX";
        if (mkdtemp(pattern) == nullptr) ADD_FAILURE() << "no temporary folder";
        folder_ = pattern;
        StartProcess(START_UTC_MS);
    }
    ~BackendFixture() override {
        StopProcess();
        engine::Clock::Reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    static testsupport::LoopbackBackend::Secrets Secrets() {
        auto secrets = testsupport::LoopbackBackend::SecretsFromAssets();
        EXPECT_TRUE(secrets.has_value()) << "the shipped cipher settings must be usable";
        return secrets.value_or(testsupport::LoopbackBackend::Secrets{});
    }

    /// The transport's start, as the launch sequence's fourth batch runs it, with the device answering its id.
    void Launch(const std::string& advertisingId = ADV_ID) {
        Zorv::Dravik::API::DravikAPI::Instance()->Initialize();
        if (!advertisingId.empty()) device_->AnswerAdvertisingId(advertisingId, true, "");
    }

    /// The app quits (its pause and quit hooks save) and starts again over the same folder; the clock goes on.
    void Restart() {
        const int64_t now = engine::Clock::UtcNowMs();
        StopProcess();
        StartProcess(now);
    }

    /// The app goes to the background and comes back.
    void PauseAndResume() {
        host_->FocusLost();
        host_->Step();
        host_->FocusGained();
        host_->Step();
    }

    /// Runs frames for `seconds` of the fixed step, each after the replies in flight have come.
    void StepSeconds(double seconds) { testsupport::StepSecondsAnswered(*host_, seconds, FPS); }
    /// Runs frames until nothing is in flight.
    void Settle(int maxFrames = 600) { testsupport::SettleReplies(*host_, maxFrames); }
    /// Moves the device clock and the backend's.
    void AdvanceHours(double hours) {
        engine::Clock::Advance(std::chrono::milliseconds(static_cast<int64_t>(std::llround(hours * 3'600'000.0))));
        backend_.SetNowMs(engine::Clock::UtcNowMs());
    }

    /// Lines of one level that contain `fragment`.
    int Count(engine::LogLevel level, const std::string& fragment) const {
        int n = 0;
        for (const auto& text : log.Texts(level)) n += text.find(fragment) != std::string::npos;
        return n;
    }

    static Zorv::Dravik::API::DravikAPIUserDeviceManager& Devices() {
        return *Zorv::Dravik::API::DravikAPIUserDeviceManager::Instance();
    }
    static const Zorv::ConfigDownloader::Config& Config() { return Zorv::ConfigDownloader::Instance()->config; }

    static Zorv::Dravik::DravikAPISetting Setting(const std::string& baseUrl) {
        Zorv::Dravik::DravikAPISetting setting;
        setting.gameId = std::string(" ") + GAME_ID + "\t";
        setting.apiKey = API_KEY;
        setting.password = std::string(PASSWORD) + " ";
        setting.apiBaseUrl = baseUrl;
        return setting;
    }

    engine::testing::Host& host() { return *host_; }
    testsupport::LoopbackBackend& backend() { return backend_; }
    const testsupport::LoopbackBackend& backend() const { return backend_; }
    platform::TestDevice& device() { return *device_; }
    foundation_test::LogRecorder log;

private:
    void StartProcess(int64_t nowMs) {
        host_ = testsupport::StartGameHost(folder_, width_, height_, nowMs);
        // The launch reads the timer table long before the transport starts.
        Zorv::ZorvEventManager::Instance()->Initialize();
        device_ = std::make_shared<platform::TestDevice>();
        device_->trackingStatus = platform::TrackingStatus::Denied;
        device_->deviceUniqueIdentifier = "device-0042";
        platform::Device::SetCurrent(device_);
        platform::SystemFacts facts;
        facts.deviceModel = "Pixel 7";
        facts.deviceName = "Kim's phone";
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
        Zorv::Dravik::DravikAPISetting::UseForTests(Setting(backend_.BaseUrl()));
        Zorv::Dravik::API::DravikAPI::clientTimeoutSeconds = 2;
    }
    void StopProcess() {
        host_.reset();
        engine::Http::Shutdown();
        platform::Device::SetCurrent(nullptr);
        platform::SystemFacts::SetForTests(std::nullopt);
        Zorv::ZorvNetworkStatus::SetSource({});
    }

    testsupport::LoopbackBackend backend_;
    int width_;
    int height_;
    fs::path folder_;
    std::unique_ptr<engine::testing::Host> host_;
    std::shared_ptr<platform::TestDevice> device_;
};

}  // namespace backend_test
