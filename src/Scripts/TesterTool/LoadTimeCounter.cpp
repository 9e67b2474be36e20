/*
 * Logs the real time between two calls; a second StartTime restarts the measurement, while
 * StopTime leaves the start in place.
 */
#include "Scripts/TesterTool/LoadTimeCounter.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

void LoadTimeCounter::StartTime() {
    engine::Log::Warning("--Start----");
    start = engine::Time::realtimeSinceStartup();
}

void LoadTimeCounter::StopTime() {
    engine::Log::Warning(fmt::format("Time taken = {}", engine::Time::realtimeSinceStartup() - start));
}
