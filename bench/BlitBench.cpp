// The pixel loops of a changed frame, on their own: a dirty rectangle's share of a screen-wide backdrop, a
// character's turned parts and its kept turns, blended into a 540x960 surface. Each runs hot (back to back) and
// cold (32 MB walked between iterations, as the rest of a 16 ms frame gap does to the caches); the time is of
// the blending alone.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/gfx/SoftwareBlitter.h"

namespace {

using engine::SoftwareBlitter;
using engine::TurnedPicture;

constexpr int kWidth = 540, kHeight = 960;
// About the fox's idle rectangle.
constexpr int kRectX = 200, kRectY = 500, kRectW = 110, kRectH = 100;

SDL_Surface* Noise(int w, int h, std::mt19937& random, bool margin) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* p = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint32_t v = random();
            const int pick = static_cast<int>(random() % 4);
            if (pick == 0) v &= 0x00FFFFFF;
            if (pick == 1) v |= 0xFF000000;
            if (margin && (x < w / 6 || x >= w - w / 5 || y < h / 7 || y >= h - h / 4)) v &= 0x00FFFFFF;
            p[static_cast<size_t>(y) * (s->pitch / 4) + x] = v;
        }
    }
    return s;
}

// Walks a buffer larger than the last-level cache, as everything else in a frame gap does.
void Cool() {
    static std::vector<uint8_t> walk(32u << 20);
    for (size_t i = 0; i < walk.size(); i += 64) walk[i] = static_cast<uint8_t>(walk[i] + 1);
    benchmark::DoNotOptimize(walk.data());
}

struct Scene {
    Scene() {
        std::mt19937 random(7);
        screen = Noise(kWidth, kHeight, random, false);
        backdrop = Noise(kWidth, kHeight, random, false);
        for (int i = 0; i < 8; ++i) parts.push_back(Noise(40 + i * 4, 36 + i * 3, random, true));
        kept.resize(4);
        for (int i = 0; i < 4; ++i) SoftwareBlitter::Turn(parts[static_cast<size_t>(i)], 17.0 + i * 20, 20, 20, false, false, nullptr, kept[static_cast<size_t>(i)]);
    }
    ~Scene() {
        SDL_FreeSurface(screen);
        SDL_FreeSurface(backdrop);
        for (SDL_Surface* p : parts) SDL_FreeSurface(p);
    }
    SDL_Surface* screen = nullptr;
    SDL_Surface* backdrop = nullptr;
    std::vector<SDL_Surface*> parts;
    std::vector<TurnedPicture> kept;
};

enum class Work { Backdrop, TurnedParts, KeptTurns, Turning };

void Draw(Scene& scene, Work work, float angle) {
    switch (work) {
        case Work::Backdrop:
            SoftwareBlitter::Blend(scene.backdrop, kRectX, kRectY, kRectW, kRectH, scene.screen, kRectX, kRectY, kRectX,
                                   kRectY, kRectW, kRectH);
            break;
        case Work::TurnedParts:
            for (size_t i = 0; i < scene.parts.size(); ++i) {
                const int n = static_cast<int>(i);
                SoftwareBlitter::BlendTurned(scene.parts[i], scene.screen, kRectX + n * 5, kRectY + n * 3, angle + n * 9.0f,
                                             20, 20, false, false, kRectX, kRectY, kRectW, kRectH);
            }
            break;
        case Work::KeptTurns:
            for (size_t i = 0; i < scene.kept.size(); ++i) {
                SoftwareBlitter::BlendTurned(scene.kept[i], scene.screen, kRectX + static_cast<int>(i) * 9, kRectY + 10,
                                             kRectX, kRectY, kRectW, kRectH);
            }
            break;
        case Work::Turning:
            for (size_t i = 0; i < scene.kept.size(); ++i) {
                SoftwareBlitter::Turn(scene.parts[i], angle + static_cast<float>(i), 20, 20, false, false, nullptr,
                                      scene.kept[i]);
            }
            break;
    }
}

void BM_Blit(benchmark::State& state) {
    const auto work = static_cast<Work>(state.range(0));
    const bool cold = state.range(1) != 0;
    Scene scene;
    float angle = 10.0f;
    for (auto _ : state) {
        if (cold) Cool();
        angle += 0.37f;
        const auto start = std::chrono::steady_clock::now();
        Draw(scene, work, angle);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
// Hot runs as long as the library likes; cold ones a fixed count, each walk costing milliseconds.
void BlitWork(benchmark::internal::Benchmark* b, int cold) {
    for (Work w : {Work::Backdrop, Work::TurnedParts, Work::KeptTurns, Work::Turning}) b->Args({static_cast<int>(w), cold});
}
BENCHMARK(BM_Blit)
    ->ArgNames({"work", "cold"})
    ->Apply([](benchmark::internal::Benchmark* b) { BlitWork(b, 0); })
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Blit)
    ->ArgNames({"work", "cold"})
    ->Apply([](benchmark::internal::Benchmark* b) { BlitWork(b, 1); })
    ->Iterations(400)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
