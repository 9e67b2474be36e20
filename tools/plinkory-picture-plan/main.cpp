// Writes the picture plan a fresh install starts with (assets/Settings/pictures.txt):
//   plinkory-picture-plan [--assets DIR] [--out FILE] [--entries N] [--frames N]
// A fresh game in the default window, headless, goes from the map into level 1 several times (the decorative
// animal is drawn at random each time) and runs the level's first frames; whatever the game scene rasterised
// becomes the plan, to be prepared while the home screen or the map shows. Run it again when the game scene's
// pictures change; the map tests say when the shipped plan no longer covers level 1.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scenes/SceneList.h"
#include "Scripts/ItemManager.h"
#include "Scripts/Music/BgMusicManager.h"
#include "Scripts/UnlockManager.h"
#include "engine/core/Log.h"
#include "engine/gfx/TextureCache.h"
#include "engine/render/PicturePlan.h"
#include "engine/render/Presentation.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Host.h"

namespace {

// Frames the map shows before each entry: the player looks at it before picking a level.
constexpr int MAP_FRAMES = 60;
// Entries in a row that rasterise nothing new before the animals count as all seen.
constexpr int SETTLED_ENTRIES = 6;

int Usage() {
    std::cerr << "usage: plinkory-picture-plan [--assets DIR] [--out FILE] [--entries N] [--frames N]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = PLINKORY_ASSETS_DIR;
    std::string out;
    int entries = 40;
    int frames = 30;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--assets" && hasValue) {
            assets = argv[++i];
        } else if (arg == "--out" && hasValue) {
            out = argv[++i];
        } else if (arg == "--entries" && hasValue) {
            entries = std::atoi(argv[++i]);
        } else if (arg == "--frames" && hasValue) {
            frames = std::atoi(argv[++i]);
        } else {
            return Usage();
        }
    }
    if (entries < 1 || frames < 1) return Usage();
    const std::filesystem::path shipped = std::filesystem::path(assets) / engine::PicturePlan::SHIPPED_FILE;
    if (out.empty()) out = shipped.string();
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    SDL_setenv("SDL_RENDER_DRIVER", "software", 0);

    engine::testing::HostOptions options;
    options.assetsDir = assets;
    // A fresh data folder, and the shipped plan put aside: the plan records what the scene makes itself.
    const std::filesystem::path aside = shipped.string() + ".old";
    std::error_code ec;
    if (std::filesystem::exists(shipped, ec)) std::filesystem::rename(shipped, aside, ec);
    int status = 0;
    {
        engine::testing::Host host(options);
        SceneList::RegisterAll();
        GlobalData::LoadLevelData(true);
        UnlockManager::Instance()->Initialize();
        ItemManager::Instance();
        BgMusicManager::Create();
        engine::Presentation* presentation = engine::Presentation::Get();
        uint64_t known = 0;
        int settled = 0;
        for (int entry = 0; entry < entries && settled < SETTLED_ENTRIES; ++entry) {
            engine::SceneManager::LoadSceneNow(SceneList::MAP);
            host.Step(MAP_FRAMES);
            GlobalData::SetCurrentLevel(1);
            LevelPlayerPrefs::SetUnlock(1);
            ItemManager::Lifes = 5;
            engine::SceneManager::LoadSceneNow(SceneList::GAME);
            host.Step(frames);
            const uint64_t decoded = presentation->textures().DecodeCount();
            settled = decoded == known ? settled + 1 : 0;
            known = decoded;
        }
        if (!presentation->pictures().WriteShipped(out, SceneList::GAME, {SceneList::HOME, SceneList::MAP},
                                                   presentation->screenWidth(), presentation->screenHeight())) {
            status = 1;
        }
    }
    // The old plan comes back unless a new one took its place.
    if (std::filesystem::exists(aside, ec)) {
        if (status != 0 || !std::filesystem::equivalent(out, shipped, ec)) {
            std::filesystem::rename(aside, shipped, ec);
        } else {
            std::filesystem::remove(aside, ec);
        }
    }
    if (status == 0) std::cout << out << " written\n";
    return status;
}
