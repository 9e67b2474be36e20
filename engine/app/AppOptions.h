#pragma once
// What an App is started with; filled from the command line by CommandLine, or by the test Host.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct AppOptions {
    std::string title = "Plinkory";
    int width = 540;               ///< window size in pixels, portrait by default
    int height = 960;
    bool headless = false;         ///< dummy video/audio, software renderer, fixed step, no pacing
    double fixedStep = 0.0;        ///< seconds per frame when > 0 (headless: 1/60); 0 = real elapsed time
    bool pace = true;              ///< sleep to Time::targetFrameRate between frames (never when headless)
    std::string dataDir;           ///< empty: PLINKORY_DATA_DIR, else SDL_GetPrefPath("Zorv", "Plinkory")
    std::string assetsDir;         ///< empty: PLINKORY_ASSETS_DIR
    int initialScene = 0;          ///< loaded before the first frame when registered; -1 for none
    int frames = -1;               ///< Run() stops after this many frames; -1 runs until quit
    std::string screenshotPath;    ///< when set, the last frame of Run() is saved there as PNG
    std::optional<uint64_t> seed;  ///< seeds engine::Random when set
};

}  // namespace engine
