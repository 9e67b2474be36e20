// The bubble board's cost on the largest board a level file holds (11 x 30 cells), played through the level
// controller as the solver plays it (the level handed over whole): resolving one shot from its landing to a still
// board (per shot and per frame), the busiest frames, one frame of flight, copying a running level for
// look-ahead, and a whole level. Goals: under 0.2 ms a frame; a level well under 10 ms so that a solver can play
// thousands; no allocation in flight; a copy that grows its pool without reallocating it.
//
// CPU time, median of 3, both binaries run back to back on the same loaded machine (before: the separate headless
// copy of the controller, BoardSession; after: the one level controller):
//
//   benchmark                              before      after
//   ResolveShotLargestBoard/frame_stepped  184 us      130 us     (148 frames; 40 popped, 276 dropped)
//   ResolveShotLargestBoard/instant        117 us      116 us
//   BusiestFramesLargestBoard/0 1 2        2.4 28.3 7.5 us   2.5 28.5 7.3 us
//   FlightFrameLargestBoard                1.7 us      1.8 us
//   CopySessionLargestBoard                3.8 us      4.1 us
//   HeadlessLevel (30 shots)               0.20 ms     0.28 ms    (1,026 frames before, 3,226 after: the
//                                                                 controller plays the start phases too)
#include <benchmark/benchmark.h>

#include "Orbline/Scripts/Gameplay/Board/BoardGeometry.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

constexpr int kRows = 30;

/// Every cell filled; a column of 2s at x 5 climbs to a ceiling row of 2s, so one 2 under the column pops 40 and
/// lets all the rest (some 290 bubbles) fall.
BoardLayout LargestBoard() {
    BoardLayout layout;
    layout.rows.assign(kRows, {});
    for (int k = 0; k < kRows; ++k)
        for (int x = 0; x < BoardLayout::RowCells(-k, false); ++x)
            layout.rows[k][x] = (k == 0 || x == 5) ? 2 : 3 + (x + k) % 4;
    return layout;
}

GameplayControllerDef Def(int shots) {
    LevelSetup setup;
    setup.layout = LargestBoard();
    setup.shots = shots;
    setup.birds = 0;
    GameplayControllerDef def;
    def.setup = std::move(setup);
    return def;
}

/// A level at the frame before its shot lands under the column.
GameplayController ReadyToLand() {
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    engine::Random::Seed(1);
    GameplayController session(Def(10));
    session.Start();
    session.RunUntilStill(true);
    BubbleBoard& board = session.board();
    const BoardVec2 under = board.position + board.CellPosition(5, -kRows + 1) - BoardVec2{0.0f, 0.6f};
    session.Shoot(under, 2);
    GameplayController probe(session);
    int frames = 0;
    while (probe.board().stats.shotsLanded == 0 && frames < 400) {
        probe.StepFrame();
        ++frames;
    }
    for (int i = 1; i < frames; ++i) session.StepFrame();
    return session;
}

void BM_ResolveShotLargestBoard(benchmark::State& state, bool instant) {
    const GameplayController ready = ReadyToLand();
    const auto random = engine::Random::Engine();
    int frames = 0;
    int popped = 0;
    int dropped = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameplayController session(ready);
        engine::Random::Engine() = random;
        const int start = session.frame();
        state.ResumeTiming();
        session.RunUntilStill(instant);
        benchmark::DoNotOptimize(session.CurrentScore);
        state.PauseTiming();
        frames = session.frame() - start;
        popped = session.board().stats.popped;
        dropped = session.board().stats.dropped;
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["popped"] = popped;
    state.counters["dropped"] = dropped;
    // Time per frame of the shot's resolution (the frames are the same in both modes; instant skips idle ones).
    state.counters["per_frame"] =
        benchmark::Counter(frames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_ResolveShotLargestBoard, frame_stepped, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ResolveShotLargestBoard, instant, true)->Unit(benchmark::kMicrosecond);

void BM_BusiestFramesLargestBoard(benchmark::State& state) {
    // The single frames of that shot that do the most: 0 its landing, 1 its resolution (40 pops, the drop pass
    // letting 276 fall), 2 the controller starting 316 pop and fall sequences.
    GameplayController ready = ReadyToLand();
    for (int i = 0; i < state.range(0); ++i) ready.StepFrame();
    const auto random = engine::Random::Engine();
    for (auto _ : state) {
        state.PauseTiming();
        GameplayController session(ready);
        engine::Random::Engine() = random;
        state.ResumeTiming();
        session.StepFrame();
        benchmark::DoNotOptimize(session.board().stats.popped);
    }
}
BENCHMARK(BM_BusiestFramesLargestBoard)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_FlightFrameLargestBoard(benchmark::State& state) {
    // One frame of a shot flying up the left side of the full board, watched against its lowest rows.
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    engine::Random::Seed(1);
    GameplayController base(Def(10));
    base.Start();
    base.RunUntilStill(true);
    const float lowest = base.board().lowestBubblePos;
    for (auto _ : state) {
        state.PauseTiming();
        GameplayController session(base);
        const int shot = session.LaunchBubble(3, {-1.9f, lowest - 0.3f}, {0.0f, 0.001f}, {-1.9f, 3.0f});
        state.ResumeTiming();
        session.StepFrame();
        benchmark::DoNotOptimize(session.board().bubble(shot).position);
    }
}
BENCHMARK(BM_FlightFrameLargestBoard)->Unit(benchmark::kMicrosecond);

void BM_CopySessionLargestBoard(benchmark::State& state) {
    // A look-ahead copy of a level on the largest board, then its first frame (which must not grow the pool).
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    engine::Random::Seed(1);
    GameplayController base(Def(10));
    base.Start();
    base.RunUntilStill(true);
    for (auto _ : state) {
        GameplayController copy(base);
        copy.StepFrame();
        benchmark::DoNotOptimize(copy.frame());
    }
}
BENCHMARK(BM_CopySessionLargestBoard)->Unit(benchmark::kMicrosecond);

void BM_HeadlessLevel(benchmark::State& state) {
    // A level of 30 shots on the largest board, aimed over a fixed fan, resolved in instant mode.
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    int frames = 0;
    int shots = 0;
    for (auto _ : state) {
        engine::Random::Seed(3);
        GameplayController session(Def(30));
        session.Start();
        session.RunUntilStill(true);
        shots = 0;
        for (int i = 0; i < 30 && session.result() == LevelResult::Open; ++i) {
            const float x = -2.0f + 4.0f * static_cast<float>((i * 7) % 30) / 29.0f;
            if (!session.Shoot({x, 2.0f})) break;
            session.RunUntilStill(true);
            ++shots;
        }
        frames = session.frame();
        benchmark::DoNotOptimize(session.CurrentScore);
    }
    state.counters["shots"] = shots;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_HeadlessLevel)->Unit(benchmark::kMillisecond);

}  // namespace
