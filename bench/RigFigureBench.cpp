// One figure's frame: Advance and Submit of one SkeletonAnimation, the way a level's figures cost the main
// thread. Back to back (hot) and 16 ms apart (cold, as the paced game runs them: what a frame touches is then
// out of the caches). Figures: the fox idling tense on screen, a walker crossing the screen, a walker still off
// screen and a flyer waiting off screen.
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <thread>

#include "engine/components/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/RenderQueue.h"
#include "engine/render/Camera.h"
#include "engine/testing/Host.h"

namespace {

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Figure {
    const char* rig;
    const char* animation;
    engine::Vec2 from;
    float scale;
    float speed;  // world units a second along x
};

const Figure kFigures[] = {
    {"Players/Fox", "NormalTense", {0.0f, -2.0f}, 1.0f, 0.0f},
    {"Animals/AniObsolete1", "Walk", {-2.0f, -4.1f}, 0.5f, 0.711f},
    {"Animals/AniObsolete1", "Walk", {-9.0f, -4.1f}, 0.5f, 0.0f},
    {"Animals/AniBlueBird", "Flying", {-9.0f, 1.0f}, 0.45f, 0.0f},
};

void BM_RigFigureFrame(benchmark::State& state) {
    const Figure& f = kFigures[state.range(0)];
    const auto pause = std::chrono::milliseconds(state.range(1));
    engine::testing::Host host;
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->SetCullingMask(0);  // only the bench's queue draws the figure
    auto* figure = engine::GameObject::Create("Figure")->AddComponent<engine::SkeletonAnimation>();
    figure->SetRig(f.rig);
    figure->SetAnimation(0, f.animation, true);
    figure->transform()->SetLocalScale(engine::Vec3{f.scale, f.scale, 1.0f});
    figure->transform()->SetPosition(engine::Vec3{f.from.x, f.from.y, 0.0f});
    host.Step();
    camera->Sync();
    engine::RenderQueue queue;
    float x = f.from.x;
    int submitted = 0;
    for (auto _ : state) {
        if (pause.count() > 0) std::this_thread::sleep_for(pause);
        const double t0 = ThreadCpuSeconds();
        x += f.speed / 60.0f;
        if (x > 2.0f) x = -2.0f;
        if (f.speed != 0.0f) figure->transform()->SetPosition(engine::Vec3{x, f.from.y, 0.0f});
        figure->Advance(1.0f / 60.0f);
        submitted += figure->Submit(queue, *camera);
        queue.Discard();
        state.SetIterationTime(ThreadCpuSeconds() - t0);
    }
    state.counters["sprites"] = static_cast<double>(submitted) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RigFigureFrame)
    ->ArgsProduct({{0, 1, 2, 3}, {0}})
    ->ArgNames({"figure", "pause_ms"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0);
BENCHMARK(BM_RigFigureFrame)
    ->ArgsProduct({{0, 1, 2, 3}, {16}})
    ->ArgNames({"figure", "pause_ms"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300);

}  // namespace
