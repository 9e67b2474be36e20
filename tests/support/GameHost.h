#pragma once
// A game process as the manager tests start it: statics reset, a headless host on the given data folder, the
// game's clock frozen at a moment, debug logging, the throttled tick and the English text table.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "ZorvLib/Core/ZorvEngineClock.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "engine/core/Clock.h"
#include "engine/testing/Host.h"
#include "support/ResetGameStatics.h"

namespace testsupport {

inline std::unique_ptr<engine::testing::Host> StartGameHost(const std::filesystem::path& dataDir, int width,
                                                            int height, int64_t nowMs) {
    ResetGameStatics();
    engine::testing::HostOptions options;
    options.width = width;
    options.height = height;
    options.dataDir = dataDir.string();
    auto host = std::make_unique<engine::testing::Host>(options);
    Zorv::ZorvEngineClock::Install();
    engine::Clock::FreezeAtMs(nowMs);
    ZorvLog::SetLoggingLevel(ZorvLog::LoggingLevel::DEBUG);
    Zorv::ZorvUpdateManager::Instance()->Initialize();
    TextStrings::Instance()->Initialize("EN");
    return host;
}

}  // namespace testsupport
