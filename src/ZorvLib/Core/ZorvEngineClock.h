#pragma once
// Plugs the engine's wall clock (engine::Clock, which tests and the tester tools offset or freeze) into
// Zorv::DateTime, so that DateTime::UtcNow and Now follow it. Installed when the program starts and again at every
// App start; installing twice is harmless.
namespace Zorv {

class ZorvEngineClock {
public:
    ZorvEngineClock() = delete;

    /// Makes engine::Clock::UtcNow the device clock of DateTime.
    static void Install();
};

}  // namespace Zorv
