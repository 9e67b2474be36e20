#pragma once
// platform::SystemFacts: the hardware facts the backend's device record describes (model, name, kind of device,
// processor count, memory, display refresh rate). The desktop answers come from SDL and the host's uname; a test
// installs fixed facts so that records come out the same on every machine.
#include <optional>
#include <string>

namespace platform {

struct SystemFacts {
    std::string deviceModel;
    std::string deviceName;
    /// The engine's kind of device: "Handheld", "Desktop", "Console" or "Unknown".
    std::string deviceType;
    int processorCount = 0;
    int systemMemoryMB = 0;
    int refreshRateHz = 0;

    /// The installed facts, else those of this machine (read once).
    static SystemFacts Current();
    /// Installs fixed facts; none goes back to this machine's.
    static void SetForTests(std::optional<SystemFacts> facts);
};

}  // namespace platform
