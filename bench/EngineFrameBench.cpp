// One engine frame with 10,000 live components and 1,000 step sequences. Goal: at most 1 ms of CPU per frame.
#include <benchmark/benchmark.h>

#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/StepScheduler.h"
#include "engine/core/Steps.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/Host.h"

namespace {

constexpr int COMPONENTS = 10'000;
constexpr int SEQUENCES = 1'000;
constexpr int COMPONENTS_PER_OBJECT = 4;

class Spinner : public engine::Component {
public:
    float angle = 0.0f;

    engine::Steps EveryFrame() {
        for (;;) {
            co_await engine::NextFrame{};
            angle += 1.0f;
        }
    }
    engine::Steps Sleeping() { co_await engine::Seconds{1e9}; }

protected:
    void Update() override { angle += engine::Time::deltaTime(); }
};

// Builds the world; `resumeEveryFrame` makes every sequence wake each frame (the worst case) instead of sleeping.
void Populate(bool resumeEveryFrame) {
    int made = 0;
    int started = 0;
    while (made < COMPONENTS) {
        engine::GameObject* go = engine::GameObject::Create("Spinner");
        for (int i = 0; i < COMPONENTS_PER_OBJECT && made < COMPONENTS; ++i, ++made) {
            auto* s = go->AddComponent<Spinner>();
            if (started < SEQUENCES && made % (COMPONENTS / SEQUENCES) == 0) {
                s->StartSteps(resumeEveryFrame ? s->EveryFrame() : s->Sleeping());
                ++started;
            }
        }
    }
}

// The whole loop iteration of the headless host, rendering included (software renderer, 540x960 clear).
void BM_EngineFrame(benchmark::State& state) {
    engine::testing::Host host;
    Populate(state.range(0) != 0);
    host.Step(2);
    for (auto _ : state) host.Step();
    state.counters["components"] = engine::World::ComponentCount();
    state.counters["sequences"] = engine::StepScheduler::ActiveCount();
}
BENCHMARK(BM_EngineFrame)->Arg(0)->Arg(1)->ArgName("resumeEveryFrame")->Unit(benchmark::kMicrosecond);

// Only the object and sequence phases (what the engine core itself costs per frame).
void BM_ObjectPhases(benchmark::State& state) {
    engine::testing::Host host;
    Populate(state.range(0) != 0);
    host.Step(2);
    for (auto _ : state) {
        engine::Time::BeginFrame(1.0 / 60.0);
        engine::World::RunStart();
        engine::World::RunUpdate();
        engine::StepScheduler::RunStepPhase();
        engine::DelayedCalls::Run();
        engine::World::RunLateUpdate();
        engine::StepScheduler::RunEndOfFramePhase();
        engine::World::RunDestroyPhase();
    }
}
BENCHMARK(BM_ObjectPhases)->Arg(0)->Arg(1)->ArgName("resumeEveryFrame")->Unit(benchmark::kMicrosecond);

}  // namespace
