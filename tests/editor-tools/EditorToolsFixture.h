#pragma once
// What the developer-helper tests share: a headless Host over the real assets (fresh world, data folder and store,
// statics of a new run), every log line recorded, the device clock frozen at a known local instant, and a scratch
// folder removed at the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "ZorvLib/Core/ZorvEngineClock.h"
#include "engine/core/Clock.h"
#include "engine/testing/Host.h"
#include "support/LogRecorder.h"
#include "support/ResetGameStatics.h"

namespace editor_test {

inline engine::testing::HostOptions RealAssets() {
    engine::testing::HostOptions options;
    options.assetsDir = PLINKORY_ASSETS_DIR;
    return options;
}

/// A folder of its own under the system's temporary folder, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("plinkory-editor-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class EditorTest : public ::testing::Test {
protected:
    /// 2024-03-10 12:00:00 UTC.
    static constexpr int64_t START_UTC_MS = 1'710'072'000'000;

    EditorTest() : host(RealAssets()) {
        testsupport::ResetGameStatics();
        Zorv::ZorvEngineClock::Install();
        engine::Clock::FreezeAtMs(START_UTC_MS);
    }
    ~EditorTest() override { testsupport::ResetGameStatics(); }

    testsupport::LogRecorder log;
    engine::testing::Host host;
    ScratchFolder scratch;
};

}  // namespace editor_test
