// What the music costs the mixer's thread, per second of music heard. A level's track fed the way the mixer
// feeds it (1,024-frame requests, back to back and 23 ms apart in real time as a sound card asks for them), and
// the whole mixer on SDL's dummy driver. Time = CPU of the feeding thread per second of music; worst_fill_us =
// the dearest single request (it must stay far below the 23 ms a request may take).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MusicStream.h"
#include "engine/audio/Voice.h"
#include "engine/core/Log.h"

namespace {

constexpr int kRate = 44100;
constexpr int kRequestFrames = 1024;
constexpr int kFrameBytes = 4;
// The requests of one second of music.
constexpr int kRequestsPerSecond = (kRate + kRequestFrames - 1) / kRequestFrames;
const char* const kLevelTrack = "Farm12.ogg";
const char* const kMapTrack = "Map.ogg";

std::string MusicPath(const char* name) { return std::string(PLINKORY_SOURCE_DIR) + "/assets/Music/" + name; }

engine::MusicStream::Bytes ReadTrack(const char* name) {
    std::ifstream in(MusicPath(name), std::ios::binary);
    return std::make_shared<const std::vector<uint8_t>>(std::istreambuf_iterator<char>(in),
                                                        std::istreambuf_iterator<char>());
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A level's track plays at half volume: the mixer scales it as it copies it out.
constexpr int kLevelVolume = 64;

void BM_MusicStreamAsTheMixerAsks(benchmark::State& state) {
    const auto pause = std::chrono::milliseconds(state.range(0));
    const auto bytes = ReadTrack(kLevelTrack);
    engine::MusicStream stream(bytes, kRate, AUDIO_S16SYS, 2, true);
    if (!stream.Ok()) return state.SkipWithError("the level's track does not stream");
    std::vector<uint8_t> out(kRequestFrames * kFrameBytes);
    double worst = 0.0;
    for (auto _ : state) {
        double spent = 0.0;
        for (int i = 0; i < kRequestsPerSecond; ++i) {
            const double before = ThreadCpuSeconds();
            stream.FillScaled(out.data(), static_cast<int>(out.size()), kLevelVolume);
            const double took = ThreadCpuSeconds() - before;
            spent += took;
            worst = std::max(worst, took);
            benchmark::DoNotOptimize(out.data());
            if (pause.count() > 0) std::this_thread::sleep_for(pause);
        }
        state.SetIterationTime(spent);
    }
    state.counters["worst_fill_us"] = worst * 1e6;
}
BENCHMARK(BM_MusicStreamAsTheMixerAsks)
    ->ArgName("pause_ms")
    ->Arg(0)
    ->Arg(23)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(12);

// CPU seconds of this process's threads whose name starts with `prefix`, read from each thread's own CPU clock
// (the clock ticks in /proc's stat are 10 ms, too coarse for a thread that runs half a percent of the time).
double ThreadsCpuSeconds(const std::string& prefix) {
    double total = 0.0;
    DIR* dir = opendir("/proc/self/task");
    if (dir == nullptr) return 0.0;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        std::ifstream in(std::string("/proc/self/task/") + entry->d_name + "/comm");
        std::string name;
        std::getline(in, name);
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        // The kernel's clock id of a thread's CPU time, as glibc's pthread_getcpuclockid makes it from the id.
        const auto tid = static_cast<clockid_t>(std::stol(entry->d_name));
        const clockid_t clock = static_cast<clockid_t>((~tid) * 8) | 6;
        timespec t{};
        if (clock_gettime(clock, &t) == 0) {
            total += static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
        }
    }
    closedir(dir);
    return total;
}

// The whole mixer thread on the dummy driver, which asks for its pieces in real time like a sound card: with
// nothing playing (what the mixer itself costs), with the level's track, with the level's track while the
// map's track it faded out from goes on muted (as in a level entered from the map), and (tracks:3) with the
// level's track under a looping sound on the channel before it, which mixes the track at its own channel.
void BM_MixerThread(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::AudioSystem audio;
    engine::AudioConfig config;
    config.driver = "dummy";
    if (!audio.Init(config)) return state.SkipWithError("no mixer on the dummy driver");
    auto level = audio.LoadClip(MusicPath(kLevelTrack));
    auto map = audio.LoadClip(MusicPath(kMapTrack));
    if (!level || !map || !level->Streamed()) return state.SkipWithError("the tracks do not stream");
    engine::Voice sound(audio);
    engine::Voice heard(audio);
    engine::Voice faded(audio);
    for (engine::Voice* voice : {&heard, &faded}) voice->SetLoop(true);
    heard.SetClip(level);
    faded.SetClip(map);
    const int tracks = static_cast<int>(state.range(0));
    if (tracks == 3) {
        sound.SetClip(audio.LoadClip(std::string(PLINKORY_SOURCE_DIR) + "/assets/Sounds/birdFlying.wav"));
        sound.SetLoop(true);
        sound.Play();
        sound.SetVolume(0.5f);
    }
    if (tracks == 2) {
        faded.Play();
        faded.SetVolume(0.0f);
    }
    if (tracks >= 1) {
        heard.Play();
        heard.SetVolume(0.6f);
    }
    const auto window = std::chrono::seconds(10);
    for (auto _ : state) {
        const double before = ThreadsCpuSeconds("SDLAudio");
        std::this_thread::sleep_for(window);
        const double spent = ThreadsCpuSeconds("SDLAudio") - before;
        state.SetIterationTime(spent / static_cast<double>(window.count()));
    }
    audio.Shutdown();
}
BENCHMARK(BM_MixerThread)
    ->ArgName("tracks")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
