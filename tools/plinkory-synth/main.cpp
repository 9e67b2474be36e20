// plinkory-synth: renders every sound effect and music track of the game from the descriptions under
// patches/ (Sounds/*.sfx, Music/*.song) into WAV and OGG files, byte for byte the same on every run.
//
//   plinkory-synth --out assets                 render everything into assets/Sounds and assets/Music
//   plinkory-synth --out assets --check         render and compare with the files there; exit 1 on a difference
//   plinkory-synth --out /tmp/a --only Farm     render only the clips whose path contains "Farm"
//   plinkory-synth ... --verbose                also print each song instrument's level in the dry mix
#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "EffectPatch.h"
#include "EffectRenderer.h"
#include "Mastering.h"
#include "OggVorbis.h"
#include "PatchText.h"
#include "Scripts/Audio/AudioClipNames.h"
#include "Song.h"
#include "SongRenderer.h"
#include "WavFile.h"

namespace fs = std::filesystem;
using namespace synth;

namespace {

constexpr double MUSIC_RMS_DB = -18.0;     // every track is levelled to this loudness
constexpr double MUSIC_CEILING_DB = -1.5;  // the limiter's ceiling before encoding
// The half decibel above the limiter's ceiling is room for the overshoot that lossy coding adds.
constexpr double SHIPPED_PEAK_DB = -1.0;   // no decoded file may peak above this
constexpr float VORBIS_QUALITY = 0.3f;
constexpr int MAX_ENCODE_TRIES = 4;
constexpr unsigned MAX_THREADS = 8;

// Declared apart from its definition to carry the attribute, which lets the compiler check the
// arguments against the format string.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Text beyond 511 characters is cut off, not overrun.
std::string Format(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

// The default paths are relative, so they work only from the repository root.
struct Options {
    fs::path out = "assets";
    fs::path patches = "tools/plinkory-synth/patches";
    std::string only;
    bool check = false;
    bool verbose = false;
};

// One finished file held in memory. `path` has no extension; it serves both to look up the game's
// clip and to build the file name, with `kind` supplying the extension.
struct Output {
    std::string path;
    AudioClipKind kind = AudioClipKind::Effect;
    std::vector<uint8_t> bytes;
    Levels levels;
    double seconds = 0.0;
    int channels = 1;
    int rate = 44100;
};

// Returns nothing after printing the reason, and main then exits with 2. A repeated option takes
// its last value.
std::optional<Options> ParseArguments(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Advances the loop's own index, so the value is not read again as an option. It must be
        // called only for options that take one.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (arg == "--out" || arg == "--patches" || arg == "--only") {
            const std::optional<std::string> v = value();
            if (!v) {
                std::fprintf(stderr, "%s needs a value\n", arg.c_str());
                return std::nullopt;
            }
            if (arg == "--out") options.out = *v;
            else if (arg == "--patches") options.patches = *v;
            else options.only = *v;
        } else if (arg == "--check") {
            options.check = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else {
            std::fprintf(stderr, "usage: plinkory-synth [--out DIR] [--patches DIR] [--only TEXT] [--check] [--verbose]\n");
            return std::nullopt;
        }
    }
    return options;
}

// Resource path of a description: its place under patches/ without the extension ("Music/Farm12").
std::string ResourcePathOf(const fs::path& file, const fs::path& root) {
    fs::path relative = fs::relative(file, root);
    relative.replace_extension();
    return relative.generic_string();
}

// WAV adds no codec overshoot, so the levels are measured on the rendered audio itself, with no
// retry as in MusicOutput.
Output EffectOutput(const RenderedClip& clip) {
    Output out;
    out.path = clip.path;
    out.kind = clip.loop ? AudioClipKind::EffectLoop : AudioClipKind::Effect;
    out.bytes = WavFile::Encode(clip.audio);
    out.levels = Mastering::Measure(clip.audio);
    out.seconds = clip.audio.Seconds();
    out.channels = clip.audio.ChannelCount();
    out.rate = clip.audio.rate;
    return out;
}

// Renders the song once, then masters and encodes it until the decoded peak fits. `log` has two
// roles: with a result it holds the optional level report, and without one it ends with the reason
// for the failure.
std::optional<Output> MusicOutput(const std::string& path, const Song& song, bool verbose, std::string& log) {
    std::map<std::string, double> instrumentLevels;
    AudioBuffer audio = SongRenderer::Render(song, verbose ? &instrumentLevels : nullptr);
    for (const auto& [name, rms] : instrumentLevels) {
        log += Format("  %-22s %-10s %7.1f dB over the song\n", path.c_str(), name.c_str(), Mastering::ToDb(rms));
    }
    const Levels raw = Mastering::Measure(audio);
    // Silence has to stop here, because the gain below divides by the RMS.
    if (raw.rms <= 0.0) {
        log += Format("%s: the song is silent\n", path.c_str());
        return std::nullopt;
    }
    // A song measured 6 dB under the target gets a gain of about 2.
    double gain = Mastering::FromDb(MUSIC_RMS_DB) / raw.rms;
    for (int attempt = 0; attempt < MAX_ENCODE_TRIES; ++attempt) {
        // Each attempt starts again from the unscaled render, so gains do not pile up and the
        // limiter never works on audio it has already limited.
        AudioBuffer levelled = audio;
        Mastering::Scale(levelled, gain);
        Mastering::SoftLimit(levelled, Mastering::FromDb(MUSIC_CEILING_DB));
        // A loop has its ends prepared for the seam and gets no trim or fades, which would be
        // heard as a dip at each repeat.
        if (song.loop) {
            Mastering::MakeLoopEnds(levelled, 0.012, 0.002);
        } else {
            Mastering::TrimTail(levelled, 60.0, 0.5);
            Mastering::FadeIn(levelled, 0.001);
            Mastering::FadeOut(levelled, 0.08);
        }
        Output out;
        out.path = path;
        out.kind = song.loop ? AudioClipKind::MusicLoop : AudioClipKind::MusicJingle;
        out.bytes = OggVorbis::Encode(levelled, VORBIS_QUALITY, path);
        if (out.bytes.empty()) {
            log += Format("%s: OGG Vorbis encoding is not available in this build\n", path.c_str());
            return std::nullopt;
        }
        // Measure what the game will play: the decoded stream, codec overshoot included.
        const std::optional<AudioBuffer> decoded = OggVorbis::Decode(out.bytes);
        if (!decoded) {
            log += Format("%s: the encoded stream does not decode\n", path.c_str());
            return std::nullopt;
        }
        out.levels = Mastering::Measure(*decoded);
        out.seconds = decoded->Seconds();
        out.channels = decoded->ChannelCount();
        out.rate = decoded->rate;
        // The length must survive coding exactly, since extra or lost frames would move the point
        // where a loop joins.
        if (decoded->Frames() != levelled.Frames()) {
            log += Format("%s: decoded %zu frames, encoded %zu\n", path.c_str(), decoded->Frames(), levelled.Frames());
            return std::nullopt;
        }
        const double ceiling = Mastering::FromDb(SHIPPED_PEAK_DB);
        if (out.levels.peak <= ceiling) return out;
        // Lowers the gain by the measured excess and 3% more, because the limiter and codec do not
        // scale peaks in proportion. A peak of 0.93 against a ceiling of about 0.891 multiplies
        // the gain by about 0.93.
        gain *= ceiling / out.levels.peak * 0.97;
    }
    log += Format("%s: cannot keep the decoded peak under %.1f dBFS\n", path.c_str(), SHIPPED_PEAK_DB);
    return std::nullopt;
}

// An error from creating the directory is not checked by itself: the open then fails and the
// result is false.
bool WriteFile(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Nothing means the file could not be opened, which differs from an empty vector for an empty
// file.
std::optional<std::vector<uint8_t>> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// Collects the descriptions, renders them in parallel, merges the results in order, checks them
// against the game's clip table, then writes or compares the files. Exit code 2 means bad
// arguments or no patch directory, and 1 a failure along the way. A failed clip does not stop the
// others from being written.
int main(int argc, char** argv) {
    const std::optional<Options> options = ParseArguments(argc, argv);
    if (!options) return 2;
    if (!fs::is_directory(options->patches)) {
        std::fprintf(stderr, "no descriptions at %s (run from the repository root or pass --patches)\n",
                     options->patches.string().c_str());
        return 2;
    }

    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(options->patches)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".sfx" || ext == ".song")) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order, so sorting is what keeps the output order the same
    // between runs.
    std::sort(files.begin(), files.end());

    // Each description renders on its own (own random source, own buffers), so they run side by side;
    // results are kept in file order, so the output does not depend on which finished first.
    struct Result {
        std::vector<Output> outputs;
        std::string info;
        std::string error;
    };
    std::vector<fs::path> selected;
    for (const fs::path& file : files) {
        const std::string path = ResourcePathOf(file, options->patches);
        // A plain, case-sensitive substring test on the resource path, so "Music/" selects that
        // whole folder.
        if (options->only.empty() || path.find(options->only) != std::string::npos) selected.push_back(file);
    }
    // Sized before the threads start and never resized, so a worker's reference to its slot stays
    // valid.
    std::vector<Result> results(selected.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic increment hands each index to exactly one worker. Workers write only to their
        // own slot, so the results need no lock.
        for (size_t i = next++; i < selected.size(); i = next++) {
            const fs::path& file = selected[i];
            const std::string path = ResourcePathOf(file, options->patches);
            Result& result = results[i];
            try {
                const PatchText text = PatchText::Load(file);
                if (file.extension() == ".sfx") {
                    for (const RenderedClip& clip : EffectRenderer::Render(EffectPatch::Parse(text, path))) {
                        result.outputs.push_back(EffectOutput(clip));
                    }
                } else {
                    std::string log;
                    std::optional<Output> music = MusicOutput(path, Song::Parse(text), options->verbose, log);
                    if (music) {
                        result.outputs.push_back(std::move(*music));
                        result.info = log;
                    } else {
                        result.error = log;
                    }
                }
            } catch (const PatchError& error) {
                // An exception that leaves a thread function ends the whole process, so a bad
                // description is caught here and reported from its slot.
                result.error = error.what();
            }
        }
    };
    std::vector<std::thread> workers;
    // hardware_concurrency may return 0 when the count is unknown; the lower bound still gives one
    // worker.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, MAX_THREADS);
    for (unsigned t = 0; t < threads; ++t) workers.emplace_back(work);
    // The joins must come before the results are read: they guarantee that the workers' writes are
    // complete and visible.
    for (std::thread& worker : workers) worker.join();

    std::vector<Output> outputs;
    bool failed = false;
    for (size_t i = 0; i < results.size(); ++i) {
        std::fputs(results[i].info.c_str(), stdout);
        if (!results[i].error.empty()) std::fprintf(stderr, "%s\n", results[i].error.c_str());
        // A description that yields no clip is a failure even if it left no error text.
        if (results[i].outputs.empty()) failed = true;
        for (Output& out : results[i].outputs) outputs.push_back(std::move(out));
    }

    // The game's clip table is the list of what must exist: nothing more, nothing less, each of its kind.
    std::set<std::string> made;
    for (const Output& out : outputs) {
        made.insert(out.path);
        const AudioClipEntry* clip = AudioClipNames::Find(out.path);
        if (clip == nullptr) {
            std::fprintf(stderr, "%s: the game has no clip of this name (add it to AudioClipNames)\n", out.path.c_str());
            failed = true;
        } else if (clip->kind != out.kind) {
            std::fprintf(stderr, "%s: rendered as %s, the game expects %s\n", out.path.c_str(),
                         std::string(AudioClipNames::KindName(out.kind)).c_str(),
                         std::string(AudioClipNames::KindName(clip->kind)).c_str());
            failed = true;
        }
    }
    // With --only most clips may be left out on purpose, so missing ones count only in a full run.
    if (options->only.empty()) {
        for (const AudioClipEntry& clip : AudioClipNames::All()) {
            if (made.count(std::string(clip.path)) == 0) {
                std::fprintf(stderr, "%s: no description makes this clip\n", std::string(clip.path).c_str());
                failed = true;
            }
        }
    }

    // The column widths must match those of the row format below.
    std::printf("%-24s %-11s %-13s %8s %9s %9s %9s\n", "clip", "kind", "format", "seconds", "peak dB", "RMS dB", "bytes");
    size_t totalBytes = 0;
    int differences = 0;
    for (const Output& out : outputs) {
        const fs::path file = options->out / (out.path + "." + std::string(AudioClipNames::Extension(out.kind)));
        const std::string format = Format("%.1f kHz %s", out.rate / 1000.0, out.channels == 1 ? "mono" : "stereo");
        std::printf("%-24s %-11s %-13s %8.2f %9.2f %9.2f %9zu\n", out.path.c_str(),
                    std::string(AudioClipNames::KindName(out.kind)).c_str(), format.c_str(), out.seconds,
                    Mastering::ToDb(out.levels.peak), Mastering::ToDb(out.levels.rms), out.bytes.size());
        totalBytes += out.bytes.size();
        // Check mode writes nothing. A file that is missing or cannot be opened counts as a
        // difference, just like one with other bytes.
        if (options->check) {
            const std::optional<std::vector<uint8_t>> existing = ReadFile(file);
            if (!existing || *existing != out.bytes) {
                std::fprintf(stderr, "%s differs from what the descriptions make\n", file.string().c_str());
                ++differences;
            }
        } else if (!WriteFile(file, out.bytes)) {
            std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
            failed = true;
        }
    }
    std::printf("%zu clips, %.2f MB\n", outputs.size(), static_cast<double>(totalBytes) / (1024.0 * 1024.0));
    if (differences > 0) failed = true;
    return failed ? 1 : 0;
}
