// The shipped sounds and music: every clip the game names exists, loads through SDL_mixer, stays under full
// scale, loops without a click, and the music tracks share one loudness.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Scripts/Audio/AudioClipNames.h"

namespace fs = std::filesystem;

namespace {

// Seconds() divides by this rate, so durations come out right only while the mixer really runs at
// it; SetUpTestSuite asserts that before any clip is measured.
constexpr int DEVICE_RATE = 44100;
// In 16-bit samples 0.891 * 32768 is about 29196.3, so a peak of 29196 passes and 29197 fails.
constexpr double CEILING = 0.891;           // -1 dBFS: no clip may peak above it
constexpr double ZERO = 0.01;               // a loop's first and last samples sit within 1 % of zero
constexpr double LOUDNESS_SPREAD_DB = 1.0;  // music loops stay within this of their average loudness

// The table's paths carry no extension; it is derived from the clip's kind, and the dot is added
// here, so Extension has to return it without one.
fs::path FileOf(const AudioClipEntry& clip) {
    return fs::path(PLINKORY_ASSETS_DIR) / (std::string(clip.path) + "." + std::string(AudioClipNames::Extension(clip.kind)));
}

// A clip as the game will hear it: decoded by SDL_mixer into the device format (16-bit stereo).
struct Decoded {
    // Stays false when the load fails, with samples left empty; Frames(), Seconds() and Peak()
    // then all give 0.
    bool loaded = false;
    std::vector<int16_t> samples;  // interleaved left, right
    size_t Frames() const { return samples.size() / 2; }
    double Seconds() const { return static_cast<double>(Frames()) / DEVICE_RATE; }
    // Widened to int before abs because -32768 has no positive 16-bit counterpart; that sample
    // gives a peak of exactly 1.0.
    double Peak() const {
        int peak = 0;
        for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        return peak / 32768.0;
    }
    // Mean power over both channels together, relative to full scale, hence 10 * log10 and not 20.
    // A constant 16384 is 0.25 of full power, about -6 dB. The max keeps an empty clip from
    // dividing by zero; empty or all-zero samples give minus infinity.
    double RmsDb() const {
        double sum = 0.0;
        for (int16_t s : samples) sum += static_cast<double>(s) * s;
        return 10.0 * std::log10(sum / std::max<size_t>(1, samples.size()) / (32768.0 * 32768.0));
    }
};

// Opens the mixer once for the whole suite. Tests that use Decode must derive from this fixture,
// since the decoded format is whatever the open device has; the plain TEST cases in this file only
// touch the name table or file sizes.
class AudioAssetsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // No sound card needed: the dummy driver decodes and mixes all the same.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // SDL reads the driver variable when audio starts, so it has to be set before this call.
        // The final 0 passed to setenv leaves a driver already chosen in the environment in place.
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_OGG);
        ASSERT_EQ(Mix_OpenAudio(DEVICE_RATE, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
        int rate = 0, channels = 0;
        Uint16 format = 0;
        // The device may open with other values than those requested. Decode reads the raw bytes
        // as interleaved 16-bit stereo at DEVICE_RATE, so a different rate, channel count or
        // format would make the measurements meaningless.
        Mix_QuerySpec(&rate, &format, &channels);
        ASSERT_EQ(rate, DEVICE_RATE);
        ASSERT_EQ(channels, 2);
        ASSERT_EQ(format, AUDIO_S16SYS);
    }
    static void TearDownTestSuite() {
        cache().clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    // Keyed by clip path and shared by the suite's tests. A std::map keeps its elements in place
    // on insertion, so a reference returned by Decode survives later clips being added, until
    // TearDownTestSuite clears the map.
    static std::map<std::string, Decoded>& cache() {
        static std::map<std::string, Decoded> decoded;
        return decoded;
    }
    // Decoding a minute of music is the slow part, so each clip is decoded once for all the tests.
    static const Decoded& Decode(const AudioClipEntry& clip) {
        // The entry is inserted before loading, so a failed load is remembered too, as loaded ==
        // false, and is not tried again.
        auto [it, inserted] = cache().try_emplace(std::string(clip.path));
        if (!inserted) return it->second;
        // Despite its name this call also reads Ogg files, and it converts to the open device's
        // format: a mono effect arrives here as stereo pairs.
        Mix_Chunk* chunk = Mix_LoadWAV(FileOf(clip).string().c_str());
        if (chunk != nullptr) {
            it->second.loaded = true;
            const int16_t* data = reinterpret_cast<const int16_t*>(chunk->abuf);
            // alen counts bytes. One second is 176400 bytes, so 88200 samples or 44100 frames. The
            // samples are copied out because the chunk is freed right after.
            it->second.samples.assign(data, data + chunk->alen / sizeof(int16_t));
            Mix_FreeChunk(chunk);
        }
        return it->second;
    }
};

// The fields and lists the game's code reads clips from; each needs at least one clip in the table.
const std::vector<std::string_view> OWNERS{
    // the sound-effect player's catalogue
    "sfxButton", "sfxBomb", "sfxMagic", "sfxSwap", "sfxTouched", "sfxDrop", "sfxReadyGo", "sfxThrow", "sfxVictory",
    "sfxFailed", "sfxWitchLaughing", "sfxCoins", "sfxPeek", "myPop", "boostAdded", "coinAdded", "fullLife",
    "birdFree", "birdFlying", "birdReached", "dragonEnter", "dragonHit", "dragonDie", "tap", "open", "close",
    // clips that scenes hand to their own sources
    "plusOneSound", "minusOneSound", "cameraClicked", "unlock", "audioSource", "myAudio", "LocalNotificationSound",
    // the background music player and the level themes
    "menuMusic", "mapMusic", "Xmas", "winClips", "bgClipName",
};

}  // namespace

TEST(AudioClipNames, EveryFieldTheGameReadsHasAClip) {
    for (std::string_view owner : OWNERS) EXPECT_FALSE(AudioClipNames::OwnedBy(owner).empty()) << owner;
}

TEST(AudioClipNames, FindsClipsByNameOrPathAndMapsNamesToResourcePaths) {
    struct Case {
        std::string_view asked;
        std::string_view path;
    };
    const Case cases[] = {
        {"Xmas", "Music/Xmas"},            // the Christmas track is asked for by its bare name
        {"Farm12", "Music/Farm12"},        // the level theme's default track
        {"Music/Farm12", "Music/Farm12"},  // a full path passes through
        {"sfxBomb", "Sounds/sfxBomb"},
        {"notif_local", "Sounds/notif_local"},
        {"Players/Leo", "Players/Leo"},    // not a clip: unchanged
    };
    for (const Case& c : cases) EXPECT_EQ(AudioClipNames::ResourcePath(c.asked), c.path) << c.asked;
    EXPECT_EQ(AudioClipNames::Find("Players/Leo"), nullptr);
    EXPECT_EQ(AudioClipNames::Find(""), nullptr);
    // An assertion, not an expectation, because the next line dereferences the result.
    ASSERT_NE(AudioClipNames::Find("birdFlying"), nullptr);
    EXPECT_EQ(AudioClipNames::Find("birdFlying")->kind, AudioClipKind::EffectLoop);
}

TEST(AudioClipNames, ListsKeepTheirOrderAndTheFirstRegionPlaysTheDefaultTrack) {
    const auto wins = AudioClipNames::OwnedBy("winClips");
    ASSERT_EQ(wins.size(), 3u);
    EXPECT_EQ(wins[0]->name, "Win1");
    EXPECT_EQ(wins[2]->name, "Win3");
    const auto regions = AudioClipNames::OwnedBy("bgClipName");
    ASSERT_GE(regions.size(), 2u);
    EXPECT_EQ(regions[0]->name, "Farm12");
    for (const AudioClipEntry* region : regions) EXPECT_EQ(region->kind, AudioClipKind::MusicLoop) << region->name;
}

TEST(AudioClipNames, EffectsLiveUnderSoundsAndMusicUnderMusic) {
    for (const AudioClipEntry& clip : AudioClipNames::All()) {
        const std::string_view folder = AudioClipNames::IsMusic(clip.kind) ? "Music/" : "Sounds/";
        EXPECT_EQ(clip.path.substr(0, folder.size()), folder) << clip.path;
        // Together with the check above, a path must be exactly folder plus name: "Sounds/sfxBomb"
        // splits into "Sounds/" and "sfxBomb".
        EXPECT_EQ(clip.path.substr(folder.size()), clip.name) << clip.path;
    }
}

TEST_F(AudioAssetsTest, EveryClipResolvesToAFileThatLoads) {
    for (const AudioClipEntry& clip : AudioClipNames::All()) {
        const fs::path file = FileOf(clip);
        // A missing file is recorded and the loop moves on, so one run lists every gap.
        if (!fs::is_regular_file(file)) {
            ADD_FAILURE() << "missing " << file;
            continue;
        }
        const Decoded& decoded = Decode(clip);
        EXPECT_TRUE(decoded.loaded) << file << ": " << Mix_GetError();
        EXPECT_GT(decoded.Frames(), 0u) << file;
        if (AudioClipNames::IsMusic(clip.kind)) {
            // Music is opened a second time through the streaming loader, a separate path in
            // SDL_mixer from the whole-file decoding in Decode.
            Mix_Music* music = Mix_LoadMUS(file.string().c_str());
            EXPECT_NE(music, nullptr) << file << ": " << Mix_GetError();
            if (music != nullptr) {
                EXPECT_EQ(Mix_GetMusicType(music), MUS_OGG) << file;
                Mix_FreeMusic(music);
            }
        }
    }
}

TEST_F(AudioAssetsTest, EffectsAreMono16BitWavAndMusicIsStereoVorbis) {
    for (const AudioClipEntry& clip : AudioClipNames::All()) {
        const fs::path file = FileOf(clip);
        if (!AudioClipNames::IsMusic(clip.kind)) {
            SDL_AudioSpec spec;
            Uint8* buffer = nullptr;
            Uint32 length = 0;
            // SDL_LoadWAV reports the file's own format. Decode could not show it, as its samples
            // are already converted to the device's.
            ASSERT_NE(SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &length), nullptr) << file << ": " << SDL_GetError();
            SDL_FreeWAV(buffer);
            EXPECT_EQ(spec.format, AUDIO_S16LSB) << file;
            EXPECT_EQ(spec.channels, 1) << file;
            EXPECT_EQ(spec.freq, 44100) << file;
            continue;
        }
        // The identification header opens the stream: "OggS" page, then "\x01vorbis", version, channels, rate.
        std::ifstream in(file, std::ios::binary);
        // Zero-filled, so a file too short to hold the header fails the comparisons below instead
        // of reading stray bytes.
        std::vector<unsigned char> head(64);
        in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
        ASSERT_EQ(std::string(head.begin(), head.begin() + 4), "OggS") << file;
        // An Ogg page header takes 27 bytes plus one segment-table byte here, so the packet starts
        // at 28 with its type byte and "vorbis" at 29. Four version bytes follow at 35, the
        // channel count at 39 and the rate at 40.
        ASSERT_EQ(std::string(head.begin() + 29, head.begin() + 35), "vorbis") << file;
        EXPECT_EQ(head[39], 2) << file << ": channels";
        // Little-endian: 44100 is stored as 44 AC 00 00 in hex, giving 68 + 172 * 256. The top
        // byte is cast first so that shifting it by 24 cannot overflow a signed int.
        const uint32_t rate = head[40] | (head[41] << 8) | (head[42] << 16) | (static_cast<uint32_t>(head[43]) << 24);
        EXPECT_EQ(rate, 44100u) << file;
    }
}

TEST_F(AudioAssetsTest, NoClipReachesFullScale) {
    for (const AudioClipEntry& clip : AudioClipNames::All()) {
        const Decoded& decoded = Decode(clip);
        if (!decoded.loaded) continue;  // reported by the loading test
        EXPECT_LE(decoded.Peak(), CEILING) << clip.path << " peaks at " << 20.0 * std::log10(decoded.Peak()) << " dBFS";
        // The lower bound catches a silent file, which would pass the ceiling; 0.05 is about -26
        // dBFS.
        EXPECT_GT(decoded.Peak(), 0.05) << clip.path << " is all but silent";
    }
}

TEST_F(AudioAssetsTest, LoopsStartAndEndAtZeroSoTheSeamDoesNotClick) {
    for (const AudioClipEntry& clip : AudioClipNames::All()) {
        if (!AudioClipNames::IsLoop(clip.kind)) continue;
        const Decoded& decoded = Decode(clip);
        // Must stop the test here: with no samples, size() - 2 below would wrap around to a huge
        // index.
        ASSERT_GE(decoded.Frames(), 2u) << clip.path;
        // Index of the last frame's left sample; adding the channel reaches the right one. With
        // 88200 samples these are 88198 and 88199.
        const size_t last = decoded.samples.size() - 2;
        for (size_t channel = 0; channel < 2; ++channel) {
            const double first = decoded.samples[channel] / 32768.0;
            const double end = decoded.samples[last + channel] / 32768.0;
            EXPECT_LE(std::fabs(first), ZERO) << clip.path << " starts off zero";
            EXPECT_LE(std::fabs(end), ZERO) << clip.path << " ends off zero";
            // Not implied by the two checks above: a start of 0.008 and an end of -0.008 each
            // pass, yet the step between them is 0.016 and fails.
            EXPECT_LE(std::fabs(end - first), ZERO) << clip.path << " jumps at the seam";
        }
    }
}

TEST_F(AudioAssetsTest, ClipsAreNoLongerThanTheirPurposeNeeds) {
    struct Range {
        double min, max;
    };
    // Lengths in seconds. Each kind used in the table needs a row, since at() throws for a missing
    // one. Every minimum is above zero, so a clip that failed to load fails here as well.
    const std::map<AudioClipKind, Range> ranges{
        {AudioClipKind::Effect, {0.02, 3.0}},
        {AudioClipKind::EffectLoop, {0.1, 2.0}},
        {AudioClipKind::MusicLoop, {45.0, 80.0}},
        {AudioClipKind::MusicJingle, {2.0, 10.0}},
    };
    for (const AudioClipEntry& clip : AudioClipNames::All()) {
        const Decoded& decoded = Decode(clip);
        const Range range = ranges.at(clip.kind);
        EXPECT_GE(decoded.Seconds(), range.min) << clip.path;
        EXPECT_LE(decoded.Seconds(), range.max) << clip.path;
    }
}

TEST_F(AudioAssetsTest, MusicTracksShareOneLoudness) {
    std::vector<std::pair<std::string_view, double>> loudness;
    for (const AudioClipEntry& clip : AudioClipNames::All()) {
        // Jingles are left out; only looping tracks are compared.
        if (clip.kind == AudioClipKind::MusicLoop) loudness.emplace_back(clip.path, Decode(clip).RmsDb());
    }
    // Guards the division by the track count below.
    ASSERT_FALSE(loudness.empty());
    double mean = 0.0;
    // Averages the decibel figures themselves, not the power. Tracks at -20, -20 and -17 average
    // -19, so the last is 2 dB off and fails.
    for (const auto& entry : loudness) mean += entry.second;
    mean /= static_cast<double>(loudness.size());
    for (const auto& [path, rms] : loudness) {
        EXPECT_NEAR(rms, mean, LOUDNESS_SPREAD_DB) << path << " is at " << rms << " dBFS RMS, the tracks average " << mean;
    }
}

TEST(AudioAssets, AllAudioTogetherStaysUnderFifteenMegabytes) {
    uintmax_t total = 0;
    for (const AudioClipEntry& clip : AudioClipNames::All()) {
        std::error_code error;
        // The error_code overload does not throw: a file that cannot be sized adds nothing to the
        // total, and its absence is left to the loading test.
        const uintmax_t size = fs::file_size(FileOf(clip), error);
        if (!error) total += size;
    }
    EXPECT_LT(total, 15u * 1024u * 1024u);
}
