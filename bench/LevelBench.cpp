// Entering a level and playing it, in the game scene over the game's own assets, headless: the main thread's
// CPU from the load request to the first frame on screen, coming from the map: a fresh install's first level,
// a returning player's first level in a new process (the data folder of an earlier game, so the map prepares
// the pictures the level showed last time) and a later level in the same process; and one frame of the largest witch board waiting for its shot, split
// into the level's own logic (the object, sequence, tween and physics phases) and building its draw list.
// Goals: an entry at most 20 ms, the logic at most 0.5 ms a frame. Level 1 idling, frame by frame, back to back
// and paced as the game paces it.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"
#include "Scenes/SceneList.h"
#include "Scripts/ItemManager.h"
#include "Scripts/Music/BgMusicManager.h"
#include "Scripts/UnlockManager.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StepScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gfx/TextureCache.h"
#include "engine/render/PicturePlan.h"
#include "engine/render/Presentation.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Host.h"
#include "engine/testing/InputDriver.h"
#include "engine/ui/RectTransform.h"
#include "support/ResetGameStatics.h"

namespace {

// The witch board with the most bubbles.
constexpr int kLargestWitchLevel = 3600;
// Frames the map shows before the player picks a level.
constexpr int kMapFrames = 120;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

class Game {
public:
    /// A game over a fresh data folder, or over `dataDir` (an earlier game's).
    explicit Game(const std::string& dataDir = {}) {
        engine::Log::SetConsole(false);
        testsupport::ResetGameStatics();
        engine::testing::HostOptions options;
        options.dataDir = dataDir;
        host_ = std::make_unique<engine::testing::Host>(options);
        SceneList::RegisterAll();
        GlobalData::LoadLevelData(true);
        UnlockManager::Instance()->Initialize();
        ItemManager::Instance();
        // The home screen makes the music players (and decodes the short jingles) before the map ever shows;
        // a level entry in the game never pays for them.
        BgMusicManager::Create();
    }
    ~Game() {
        host_.reset();
        testsupport::ResetGameStatics();
        engine::Log::SetConsole(true);
    }

    void ShowMap() {
        engine::SceneManager::LoadSceneNow(SceneList::MAP);
        host_->Step(kMapFrames);
        // The player looks at the map for longer than the pictures take to prepare.
        engine::Presentation::Get()->pictures().Finish();
    }
    /// The main thread's CPU seconds from the request to the first frame of `level`.
    double EnterLevel(int level) {
        engine::Random::Seed(0);
        GlobalData::SetCurrentLevel(level);
        LevelPlayerPrefs::SetUnlock(level);
        ItemManager::Lifes = 5;
        const uint64_t decodes = engine::Presentation::Get()->textures().DecodeCount();
        const double start = ThreadCpuSeconds();
        engine::SceneManager::LoadSceneNow(SceneList::GAME);
        host_->Step();
        const double spent = ThreadCpuSeconds() - start;
        pictures_ = engine::Presentation::Get()->textures().DecodeCount() - decodes;
        return spent;
    }
    bool WaitForShot() {
        return host_->StepUntil(
            [] {
                return GameplayControllerComponent::HasInstance() &&
                       GameplayControllerComponent::Instance()->rules() != nullptr &&
                       GameplayControllerComponent::Instance()->rules()->CanShoot();
            },
            6000);
    }
    engine::testing::Host& host() { return *host_; }
    /// Pictures the last entry rasterised itself.
    uint64_t rasterised() const { return pictures_; }

private:
    uint64_t pictures_ = 0;
    std::unique_ptr<engine::testing::Host> host_;
};

enum Entry { FRESH_INSTALL, RETURNING_PLAYER, LATER_LEVEL };

void BM_LevelEntry(benchmark::State& state) {
    const auto entry = static_cast<Entry>(state.range(0));
    std::unique_ptr<Game> game;
    std::filesystem::path kept;
    for (auto _ : state) {
        if (entry != LATER_LEVEL || !game) {
            game.reset();
            if (entry == RETURNING_PLAYER) {
                // An earlier game in the same data folder played the level and went back to the map.
                if (!kept.empty()) std::filesystem::remove_all(kept);
                kept = std::filesystem::temp_directory_path() / ("plinkory-bench-" + std::to_string(::getpid()));
                game = std::make_unique<Game>(kept.string());
                game->ShowMap();
                game->EnterLevel(1);
                game->ShowMap();
                game.reset();
            }
            game = std::make_unique<Game>(kept.string());
            if (entry == LATER_LEVEL) {
                game->ShowMap();
                game->EnterLevel(1);
            }
        }
        game->ShowMap();
        state.SetIterationTime(game->EnterLevel(1));
    }
    state.counters["sprites"] = engine::Presentation::Get()->lastRender().sprites;
    state.counters["rasterised"] = static_cast<double>(game->rasterised());
    state.counters["prepared"] = static_cast<double>(engine::Presentation::Get()->pictures().PreparedCount());
    game.reset();
    if (!kept.empty()) std::filesystem::remove_all(kept);
}
BENCHMARK(BM_LevelEntry)
    ->Arg(FRESH_INSTALL)
    ->Arg(RETURNING_PLAYER)
    ->Arg(LATER_LEVEL)
    ->ArgName("entry")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_LargestBoardFrame(benchmark::State& state) {
    Game game;
    game.ShowMap();
    game.EnterLevel(kLargestWitchLevel);
    game.WaitForShot();
    game.host().Step(60);
    double logic = 0.0, drawList = 0.0;
    for (auto _ : state) {
        const double t0 = ThreadCpuSeconds();
        // The loop's phases as App::RunFrameBody runs them, without the Render hooks.
        engine::Time::BeginFrame(1.0 / 60.0);
        engine::World::RunStart();
        engine::World::RunUpdate();
        engine::StepScheduler::RunStepPhase();
        engine::FrameHooks::Run(engine::FramePhase::Tweens);
        engine::DelayedCalls::Run();
        engine::World::RunLateUpdate();
        engine::FrameHooks::Run(engine::FramePhase::Physics);
        engine::StepScheduler::RunEndOfFramePhase();
        engine::World::RunDestroyPhase();
        const double t1 = ThreadCpuSeconds();
        engine::Presentation::Get()->RenderFrame(false);
        const double t2 = ThreadCpuSeconds();
        logic += t1 - t0;
        drawList += t2 - t1;
        state.SetIterationTime(t2 - t0);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["logic_ms"] = 1e3 * logic / n;
    state.counters["draw_list_ms"] = 1e3 * drawList / n;
    state.counters["sprites"] = engine::Presentation::Get()->lastRender().sprites;
    state.counters["components"] = engine::World::ComponentCount();
}
BENCHMARK(BM_LargestBoardFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// A whole frame of level 1 waiting for the player, drawing included: what idling in a level costs headless.
// Frames back to back keep everything they touch in the caches; frames 16 ms apart, as the paced game runs
// them, find most of it gone, and cost several times as much: the main thread's CPU per frame is the figure.
void BM_LevelIdleFrame(benchmark::State& state) {
    const auto pause = std::chrono::milliseconds(state.range(0));
    Game game;
    game.ShowMap();
    game.EnterLevel(1);
    game.WaitForShot();
    game.host().Step(120);
    // Level 1's aim guide stops time until the player answers it, as a player does before idling.
    if (engine::GameObject* ok = engine::GameObject::Find("GameCanvas/NewBallHelper/Tutorials/Tutorial-Aim/Window/OkButton")) {
        const engine::Rect r = engine::RectTransform::Of(ok)->WorldRect();
        engine::testing::InputDriver(game.host()).Tap({r.x + r.width / 2.0f, r.y + r.height / 2.0f});
        game.host().Step(120);
    }
    long long pixels = 0;
    int unchanged = 0;
    for (auto _ : state) {
        if (pause.count() > 0) std::this_thread::sleep_for(pause);
        const double t0 = ThreadCpuSeconds();
        game.host().Step();
        state.SetIterationTime(ThreadCpuSeconds() - t0);
        const engine::RenderStats& stats = engine::Presentation::Get()->lastRender();
        pixels += stats.dirtyPixels;
        unchanged += stats.unchanged ? 1 : 0;
    }
    const double n = static_cast<double>(state.iterations());
    const engine::RenderStats& last = engine::Presentation::Get()->lastRender();
    state.counters["dirty_px"] = static_cast<double>(pixels) / n;
    state.counters["unchanged"] = unchanged / n;
    state.counters["updates"] = engine::World::UpdateRunCount() + engine::World::LateUpdateRunCount();
    state.counters["sprites"] = last.sprites;
    state.counters["ui_items"] = last.uiItems;
}
BENCHMARK(BM_LevelIdleFrame)->Arg(0)->ArgName("pause_ms")->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_LevelIdleFrame)->Arg(16)->ArgName("pause_ms")->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
