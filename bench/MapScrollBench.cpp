// Scrolling the level map, at level 1 and deep in the map at level 19,990: one whole frame of the headless host
// (the software renderer at 540 x 960) per iteration while the camera sweeps over three screens and back,
// building level buttons as their sections come near. Goal: at most 2 ms of CPU per frame, and no frame that
// builds more than 5 buttons (the counter "most_built_in_a_frame").
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Orbline/Scripts/SceneScript/Map/BranchPairSetup.h"
#include "Orbline/Scripts/SceneScript/Map/LevelButtonParent.h"
#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"
#include "Orbline/Scripts/SceneScript/Map/MapWorld.h"
#include "Scenes/SceneList.h"
#include "ZorvLib/Core/ZorvEngineClock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Presentation.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Host.h"

namespace {

void BM_MapScroll(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    engine::Log::SetConsole(false);
    engine::testing::HostOptions options;
    options.assetsDir = PLINKORY_ASSETS_DIR;
    engine::testing::Host host(options);
    Zorv::ZorvEngineClock::Install();
    LevelSelectController::ResetHandOver();
    MapWorld::buttonsBuilt = 0;
    GlobalData::LoadLevelData(false);
    SceneList::RegisterAll();
    LevelPlayerPrefs::SetMaxUnlockedLevel(level);
    LevelSelectController::LastVisit = level;
    engine::SceneManager::LoadSceneNow(SceneList::MAP);
    host.Step(120);  // the visible sections built, every picture rasterised once

    LevelSelectController* map = LevelSelectController::Instance();
    const float home = BranchPairSetup::Instance->GetLevel(level)->transform()->position().y;
    int frame = 0;
    int most = 0;
    unsigned long long seen = MapWorld::lastBatchFrame;
    for (auto _ : state) {
        // Three screens away from the player's level and back over four seconds, the speed of a brisk fling:
        // up the map from level 1, down it from level 19,990.
        const float phase = static_cast<float>(frame++) / 240.0f * 2.0f * 3.14159265f;
        const float away = 28.0f * (0.5f - 0.5f * std::cos(phase));
        map->MoveCam(level < 10000 ? home + away : home - away);
        host.Step();
        if (MapWorld::lastBatchFrame != seen) {
            seen = MapWorld::lastBatchFrame;
            most = std::max(most, MapWorld::lastBatchCount);
        }
    }
    state.counters["most_built_in_a_frame"] = most;
    state.counters["buttons_built"] = static_cast<double>(MapWorld::buttonsBuilt);
    if (engine::Presentation* p = engine::Presentation::Get()) state.counters["sprites"] = p->lastRender().sprites;
    LevelSelectController::ResetHandOver();
}
BENCHMARK(BM_MapScroll)->Arg(1)->Arg(19990)->ArgName("level")->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
