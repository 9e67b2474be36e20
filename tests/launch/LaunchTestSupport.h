#pragma once
// What the launch tests share: a headless Host on a fresh data folder, every log line recorded with the frame and the
// game time it was written in, a boot scene whose Loader settings each test chooses, placeholder scenes 1 to 5, and
// a stand-in home screen in scene 3 that the launch's home-screen slot finds.
#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "Scenes/LoadingScreen.h"
#include "ZorvLib/Core/ZorvEngineClock.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Starter/Loader.h"
#include "ZorvLib/Starter/LoaderBatches.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/Host.h"

namespace launch_test {

/// The home screen of these tests: counts its enables.
class HomeStandIn : public engine::Component {
public:
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

struct TraceLine {
    engine::LogLevel level;
    std::string text;
    uint64_t frame;
    double gameTime;
};

class LaunchTest : public ::testing::Test {
protected:
    /// 2024-03-10 12:00:00 UTC.
    static constexpr int64_t START_UTC_MS = 1'710'072'000'000;

    struct BootSettings {
        bool forceAddDelay = true;
        ZorvLog::LoggingLevel logging = ZorvLog::LoggingLevel::DEBUG;
    };

    LaunchTest() {
        Zorv::ZorvEngineClock::Install();
        engine::Clock::FreezeAtMs(START_UTC_MS);
        engine::Log::SetConsole(false);
        engine::Log::SetMinLevel(engine::LogLevel::Debug);
        listener = engine::Log::AddListener([this](const engine::LogEntry& entry) {
            std::lock_guard lock(mutex);
            lines.push_back({entry.level, entry.text, engine::Time::frameCount(), engine::Time::timeAsDouble()});
        });
        LoaderBatches::Reset();
        LoaderBatches::Links().findHomeScreen = [] {
            HomeStandIn* home = engine::FindObjectOfType<HomeStandIn>(true);
            return home != nullptr ? home->gameObject() : nullptr;
        };
        engine::SceneRegistry::Clear();
        engine::SceneRegistry::Register(0, "Boot", [this] { BuildBootScene(); });
        for (int index : {1, 2, 4, 5}) {
            engine::SceneRegistry::Register(index, "Scene" + std::to_string(index), [] {});
        }
        engine::SceneRegistry::Register(3, "Home", [] {
            engine::GameObject::Create("HomeCanvas")->AddComponent<HomeStandIn>();
        });
    }

    ~LaunchTest() override {
        engine::Log::RemoveListener(listener);
        engine::Log::SetMinLevel(engine::LogLevel::Info);
        engine::Log::SetConsole(true);
        ZorvLog::loggingLevel = ZorvLog::LEVEL_INFO;
        LoaderBatches::Reset();
        engine::SceneRegistry::Clear();
    }

    /// Loads scene 0 now, as the app does before its first frame.
    void Boot() { engine::SceneManager::LoadSceneNow(0); }

    /// Steps until the Loader is gone; false when it is still there after `maxFrames`.
    bool RunLaunch(int maxFrames = 600) {
        return host.StepUntil([] { return engine::FindObjectOfType<Loader>(true) == nullptr; }, maxFrames);
    }

    std::vector<TraceLine> Lines() const {
        std::lock_guard lock(mutex);
        return lines;
    }

    /// The first line that is exactly `text`; fails the test when there is none.
    TraceLine First(const std::string& text) const {
        for (const TraceLine& line : Lines()) {
            if (line.text == text) return line;
        }
        ADD_FAILURE() << "no log line \"" << text << "\"";
        return {engine::LogLevel::None, {}, 0, 0.0};
    }

    /// Index of the first line that is exactly `text` (-1 when none).
    int IndexOf(const std::string& text) const {
        const std::vector<TraceLine> all = Lines();
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i].text == text) return static_cast<int>(i);
        }
        return -1;
    }

    int CountContaining(engine::LogLevel level, const std::string& fragment) const {
        int n = 0;
        for (const TraceLine& line : Lines()) n += line.level == level && line.text.find(fragment) != std::string::npos;
        return n;
    }

    /// The Loader's trace calls ("Loader: X" -> "X") in the order written, batch and scene lines included.
    std::vector<std::string> TraceCalls() const {
        std::vector<std::string> calls;
        for (const TraceLine& line : Lines()) {
            if (line.level == engine::LogLevel::Debug && line.text.rfind("Loader: ", 0) == 0) {
                calls.push_back(line.text.substr(8));
            }
        }
        return calls;
    }

    /// The boot scene with the settings in `boot`.
    void BuildBootScene() {
        engine::GameObject* overlay = engine::GameObject::Create("LoadingScreen");
        overlay->AddComponent<LoadingScreen>();
        engine::Object::DontDestroyOnLoad(overlay);
        Loader* loader = engine::GameObject::Create("Loader")->AddComponent<Loader>();
        loader->forceAddDelay = boot.forceAddDelay;
        loader->logging = boot.logging;
    }

    BootSettings boot;
    engine::testing::Host host;

private:

    mutable std::mutex mutex;
    std::vector<TraceLine> lines;
    int listener = 0;
};

}  // namespace launch_test
