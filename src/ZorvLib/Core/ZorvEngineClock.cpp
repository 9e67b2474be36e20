#include "ZorvLib/Core/ZorvEngineClock.h"

#include "ZorvLib/Core/DateTime.h"
#include "engine/core/Clock.h"

namespace Zorv {
namespace {

// Dates read before the first App starts (static set-up, tools) already see the engine's clock.
const bool installedAtStart = [] {
    ZorvEngineClock::Install();
    return true;
}();

}  // namespace

void ZorvEngineClock::Install() {
    (void)installedAtStart;
    DateTime::SetClockSource([] { return engine::Clock::UtcNow(); });
}

}  // namespace Zorv
