/*
 * Keeps one switch for the run and, while it is on, sets IsTester in the configuration before each
 * frame. The flag turns the switch on, an App installer adds the per-frame hook, and the hook
 * reads the switch again each time.
 */
#include "tester/RemoteTesterFlag.h"

#include "Marrowby/ConfigDownloader.h"
#include "engine/app/App.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "tester/TesterTools.h"

namespace tester {
namespace {

constexpr const char* FLAG = "--remote-tester";
constexpr const char* INSTALLER = "tester.remote-tester";

// A function-local static is built on first use, so it is ready even if a caller runs during
// static initialization.
bool& Forced() {
    static bool forced = false;
    return forced;
}

// Every frame, because the device sync may put a cached or a newly received configuration in force at any time.
void MarkConfiguration() {
    if (!Forced() || !Zorv::ConfigDownloader::HasInstance()) return;
    Zorv::ConfigDownloader::Config& config = Zorv::ConfigDownloader::Instance()->config;
    // Leaving early here keeps the log to one line per configuration marked instead of one per
    // frame.
    if (config.IsTester) return;
    config.IsTester = true;
    engine::Log::Info("--remote-tester: this device counts as a tester device for this run");
}

}  // namespace

void SetRemoteTester(bool on) {
    // A hook already added in a running App goes idle once this is false, but a configuration it
    // has marked keeps IsTester.
    Forced() = on;
    if (on) {
        engine::App::AddInstaller(INSTALLER, [](engine::App&) {
            engine::FrameHooks::Add(engine::FramePhase::BeforeFrame, MarkConfiguration);
        });
    } else {
        engine::App::RemoveInstaller(INSTALLER);
    }
}

bool RemoteTester() { return Forced(); }

void RegisterRemoteTesterFlags() {
    AddFlag(Flag{FLAG, false, "this run counts the device as a tester device, as the backend marks one (not stored)",
                 [](const std::string&) {
                     SetRemoteTester(true);
                     return std::string();
                 }});
}

}  // namespace tester
