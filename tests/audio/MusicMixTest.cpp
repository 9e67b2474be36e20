// Streamed music as the mixer's thread mixes it on SDL's dummy driver, caught after the last channel: at any
// volume the track's own samples scaled as the mixer scales any sound, sounds mixed over it, the order of the
// channels kept where clipping shows it, and no decoding while nobody hears the track.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <mutex>
#include <set>
#include <utility>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MusicStream.h"
#include "engine/audio/Voice.h"
#include "engine/core/Log.h"
#include "support/LogRecorder.h"
#include "support/ProcessTempDir.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
const char* const kTrack = "Win1.ogg";

std::string TrackPath() { return std::string(PLINKORY_SOURCE_DIR) + "/assets/Music/" + kTrack; }

// The track as the decoder gives it, 44.1 kHz stereo like the mixer: no conversion between the two.
std::vector<int16_t> Decoded(const std::string& path) {
    std::vector<int16_t> all;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return all;
    std::vector<char> piece(16 * 1024);
    int section = 0;
    long got = 0;
    while ((got = ov_read(&file, piece.data(), static_cast<int>(piece.size()), SDL_BYTEORDER == SDL_BIG_ENDIAN, 2,
                          1, &section)) != 0) {
        if (got < 0) continue;
        const auto* s = reinterpret_cast<const int16_t*>(piece.data());
        all.insert(all.end(), s, s + got / 2);
    }
    ov_clear(&file);
    return all;
}

// What the mixer makes of `samples` at `volume` over `under` (SDL's own sum, with its clipping).
std::vector<int16_t> Mixed(std::vector<int16_t> under, const std::vector<int16_t>& samples, int volume) {
    under.resize(samples.size(), 0);
    SDL_MixAudioFormat(reinterpret_cast<Uint8*>(under.data()), reinterpret_cast<const Uint8*>(samples.data()),
                       AUDIO_S16SYS, static_cast<Uint32>(samples.size() * 2), volume);
    return under;
}

// A 44.1 kHz 16-bit WAV of `frames`, every channel's sample from `sample(frame)`: in stereo the mixer keeps it
// as it is.
template <typename F>
std::string WriteWav(const std::string& name, uint32_t frames, F sample, uint16_t channels = 2) {
    const auto dir = testsupport::ProcessTempDir("plinkory-music-mix-tests");
    const std::string path = (dir / name).string();
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t frameBytes = 2u * channels;
    out.write("RIFF", 4);
    u32(36 + frames * frameBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(channels);
    u32(kRate);
    u32(kRate * frameBytes);
    u16(static_cast<uint16_t>(frameBytes));
    u16(16);
    out.write("data", 4);
    u32(frames * frameBytes);
    for (uint32_t i = 0; i < frames; ++i) {
        const auto v = static_cast<uint16_t>(sample(i));
        for (uint16_t c = 0; c < channels; ++c) u16(v);
    }
    return path;
}

// Everything the mixer puts out, caught after its last channel.
class Tap {
public:
    Tap() { Mix_SetPostMix(&Tap::Catch, this); }
    ~Tap() { Mix_SetPostMix(nullptr, nullptr); }
    std::vector<int16_t> Take() {
        std::lock_guard lock(mutex_);
        return std::move(caught_);
    }

private:
    static void Catch(void* self, Uint8* stream, int bytes) {
        auto* tap = static_cast<Tap*>(self);
        std::lock_guard lock(tap->mutex_);
        const auto* s = reinterpret_cast<const int16_t*>(stream);
        tap->caught_.insert(tap->caught_.end(), s, s + bytes / 2);
    }
    std::mutex mutex_;
    std::vector<int16_t> caught_;
};

// Where `expected` starts in `caught`, from the first sample either has away from silence; -1 when none.
long long Start(const std::vector<int16_t>& caught, const std::vector<int16_t>& expected) {
    auto first = [](const std::vector<int16_t>& v) -> long long {
        for (size_t i = 0; i < v.size(); ++i) {
            if (v[i] != 0) return static_cast<long long>(i);
        }
        return -1;
    };
    const long long c = first(caught), e = first(expected);
    return c < 0 || e < 0 || c < e ? -1 : c - e;
}

// Index of the first sample of `caught` from `start` on that is not `expected`'s, or -1; `compared` counts.
long long FirstDifference(const std::vector<int16_t>& caught, long long start, const std::vector<int16_t>& expected,
                          long long* compared) {
    *compared = 0;
    for (size_t i = 0; start + static_cast<long long>(i) < static_cast<long long>(caught.size()) && i < expected.size();
         ++i, ++*compared) {
        if (caught[static_cast<size_t>(start) + i] != expected[i]) return static_cast<long long>(i);
    }
    return -1;
}

void Wait(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

class MusicMix : public testing::Test {
protected:
    AudioSystem audio;
    std::vector<int16_t> track;
    std::shared_ptr<AudioClip> music;
    void SetUp() override {
        Log::SetConsole(false);
        ASSERT_TRUE(audio.Init({.driver = "dummy"}));
        track = Decoded(TrackPath());
        ASSERT_GT(track.size(), static_cast<size_t>(kRate) * 4);
        music = audio.LoadClip(TrackPath());
        ASSERT_TRUE(music && music->Streamed());
    }
    // Starts the voices together (paused, then all resumed in one go) and catches `seconds` of the mix.
    std::vector<int16_t> Play(const std::vector<Voice*>& voices, double seconds) {
        audio.SetPaused(true);
        for (Voice* v : voices) v->Play();
        Tap tap;
        audio.SetPaused(false);
        Wait(seconds);
        return tap.Take();
    }
};

TEST_F(MusicMix, ATrackAloneIsItsDecodedSamplesAtItsVolume) {
    for (const float volume : {1.0f, 0.5f, 0.3f}) {
        Voice voice(audio);
        voice.SetClip(music);
        voice.SetVolume(volume);
        const std::vector<int16_t> caught = Play({&voice}, 2.5 * MusicStream::BURST_SECONDS);
        const std::vector<int16_t> expected = Mixed({}, track, static_cast<int>(std::lround(volume * 128)));
        const long long start = Start(caught, expected);
        ASSERT_GE(start, 0) << "volume " << volume;
        long long compared = 0;
        EXPECT_EQ(FirstDifference(caught, start, expected, &compared), -1) << "volume " << volume;
        // The capture holds well over a burst of decoding ahead.
        EXPECT_GT(compared, 3 * kRate * MusicStream::BURST_SECONDS) << "volume " << volume;
    }
}

TEST_F(MusicMix, ASoundMixesOverTheTrack) {
    Voice song(audio), sound(audio);
    song.SetClip(music);
    song.SetVolume(0.5f);
    // A quiet saw, so that nothing clips and the sum shows every sample of both.
    auto saw = audio.LoadClip(WriteWav("saw.wav", kRate / 2, [](uint32_t i) { return static_cast<int16_t>(i % 4000); }));
    ASSERT_TRUE(saw && !saw->Streamed());
    sound.SetClip(saw);
    sound.SetLoop(true);
    sound.SetVolume(0.75f);
    const std::vector<int16_t> caught = Play({&song, &sound}, 1.0);
    const std::vector<int16_t> trackAlone = Mixed({}, track, 64);
    std::vector<int16_t> sawSamples(trackAlone.size());
    for (size_t i = 0; i < sawSamples.size(); ++i) sawSamples[i] = static_cast<int16_t>((i / 2) % (kRate / 2) % 4000);
    const std::vector<int16_t> withSaw = Mixed(trackAlone, sawSamples, 96);
    const long long start = Start(caught, withSaw);
    ASSERT_GE(start, 0);
    long long compared = 0;
    EXPECT_EQ(FirstDifference(caught, start, withSaw, &compared), -1);
    EXPECT_GT(compared, kRate);
}

TEST_F(MusicMix, ATrackAfterLoudSoundsOnEarlierChannelsIsSummedInChannelOrder) {
    // +30000 and -30000 on the two channels before the track's cancel out exactly when they are summed first;
    // summed after the track they clip against it.
    auto up = audio.LoadClip(WriteWav("up.wav", kRate, [](uint32_t) { return int16_t{30000}; }));
    auto down = audio.LoadClip(WriteWav("down.wav", kRate, [](uint32_t) { return int16_t{-30000}; }));
    Voice a(audio), b(audio), song(audio);
    for (auto [voice, clip] : {std::pair{&a, up}, std::pair{&b, down}, std::pair{&song, music}}) {
        voice->SetClip(clip);
        voice->SetLoop(true);
    }
    const std::vector<int16_t> caught = Play({&a, &b, &song}, 1.0);
    ASSERT_LT(a.Channel(), song.Channel());
    ASSERT_LT(b.Channel(), song.Channel());
    const long long start = Start(caught, track);
    ASSERT_GE(start, 0);
    long long compared = 0;
    EXPECT_EQ(FirstDifference(caught, start, track, &compared), -1);
    EXPECT_GT(compared, kRate);
    // Once the loud sounds stop, the track is mixed ahead of the channels again without losing a sample.
    a.Stop();
    b.Stop();
    Tap tap;
    Wait(0.5);
    const std::vector<int16_t> later = tap.Take();
    ASSERT_FALSE(later.empty());
    long long at = -1;
    for (size_t from = 0; from + 4096 < track.size() && at < 0; ++from) {
        if (std::equal(later.begin(), later.begin() + 4096, track.begin() + static_cast<long long>(from))) {
            at = static_cast<long long>(from);
        }
    }
    ASSERT_GE(at, 0) << "the track goes on from where it was";
    EXPECT_EQ(FirstDifference(later, 0, std::vector<int16_t>(track.begin() + at, track.end()), &compared), -1);
}

TEST_F(MusicMix, NothingDecodesWhileTheTrackIsMutedOrPaused) {
    Voice song(audio);
    song.SetClip(music);
    song.SetLoop(true);
    song.SetVolume(0.0f);
    song.Play();
    Wait(0.5);
    EXPECT_EQ(audio.DecodedFrames(song.Channel()), 0) << "muted";
    song.SetVolume(0.5f);
    Wait(0.3);
    const long long heard = audio.DecodedFrames(song.Channel());
    EXPECT_GT(heard, 0) << "heard again";
    audio.SetPaused(true);
    Wait(0.1);  // a burst under way when the pause came may still finish
    const long long paused = audio.DecodedFrames(song.Channel());
    Wait(0.5);
    EXPECT_EQ(audio.DecodedFrames(song.Channel()), paused) << "paused";
    audio.SetPaused(false);
    // What was decoded ahead before the pause plays out first.
    Wait(MusicStream::BURST_SECONDS + 0.5);
    EXPECT_GT(audio.DecodedFrames(song.Channel()), paused) << "resumed";
}

// The mixer's output in its requests' pieces (1,024 stereo frames each).
constexpr size_t kPieceSamples = 2048;

std::vector<std::vector<int16_t>> Pieces(const std::vector<int16_t>& caught) {
    std::vector<std::vector<int16_t>> pieces;
    for (size_t at = 0; at + kPieceSamples <= caught.size(); at += kPieceSamples) {
        pieces.emplace_back(caught.begin() + static_cast<long long>(at), caught.begin() + static_cast<long long>(at + kPieceSamples));
    }
    return pieces;
}

bool IsSilence(const std::vector<int16_t>& piece) {
    return std::all_of(piece.begin(), piece.end(), [](int16_t v) { return v == 0; });
}

// Whether `piece` is the looping track's samples from `at`, scaled as the mixer scales a sound over silence.
bool IsTrackAt(const std::vector<int16_t>& piece, const std::vector<int16_t>& track, long long at, int volume) {
    const auto size = static_cast<long long>(track.size());
    for (size_t i = 0; i < piece.size(); ++i) {
        const int sample = track[static_cast<size_t>((at + static_cast<long long>(i)) % size)];
        if (piece[i] != static_cast<int16_t>(sample * volume / MIX_MAX_VOLUME)) return false;
    }
    return true;
}

struct Followed {
    size_t stopped = 0;      // the first piece that does not go on with the track; all pieces when none
    long long heard = 0;     // pieces of the track heard
    long long silent = 0;    // pieces of silence between them
    std::set<int> volumes;   // the volumes it was heard at
};

// Follows a looping track through the mixer's pieces from `from` on: each piece is silence (paused, or muted
// with the track going on when `silenceGoesOn`) or the track from where it should be at one of `volumes`,
// sample for sample. The first piece heard finds its place in the track when `at` is negative.
Followed FollowTrack(const std::vector<std::vector<int16_t>>& pieces, size_t from, const std::vector<int16_t>& track,
                     long long at, const std::vector<int>& volumes, bool silenceGoesOn) {
    Followed f;
    const auto size = static_cast<long long>(track.size());
    auto heardAt = [&](const std::vector<int16_t>& piece, long long where) {
        for (const int v : volumes) {
            if (v > 0 && IsTrackAt(piece, track, where, v)) return v;
        }
        return 0;
    };
    for (f.stopped = from; f.stopped < pieces.size(); ++f.stopped) {
        const std::vector<int16_t>& piece = pieces[f.stopped];
        if (IsSilence(piece)) {
            if (f.heard > 0) ++f.silent;
            if (f.heard > 0 && silenceGoesOn) at = (at + static_cast<long long>(kPieceSamples)) % size;
            continue;
        }
        if (at < 0) {
            for (long long where = 0; where < size && at < 0; where += 2) {
                if (heardAt(piece, where) > 0) at = where;
            }
            if (at < 0) return f;
        }
        const int volume = heardAt(piece, at);
        if (volume == 0) return f;
        f.volumes.insert(volume);
        ++f.heard;
        at = (at + static_cast<long long>(kPieceSamples)) % size;
    }
    return f;
}

TEST_F(MusicMix, AFadeThroughSilenceAndTheLoopsSeamPlaysEverySampleAtItsVolume) {
    Voice song(audio);
    song.SetClip(music);
    song.SetLoop(true);
    // Down step by step, muted for longer than a burst decodes ahead, back up, and on across the loop's seam.
    const std::vector<std::pair<float, double>> steps{{1.0f, 0.6}, {0.8f, 0.2}, {0.5f, 0.3}, {0.25f, 0.3},
                                                      {0.0f, MusicStream::BURST_SECONDS + 0.3}, {0.6f, 0.4},
                                                      {0.3f, 0.2}, {1.0f, 0.0}};
    std::vector<int> volumes;
    double played = 0.0;
    for (const auto& [volume, seconds] : steps) {
        volumes.push_back(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
        played += seconds;
    }
    const double length = static_cast<double>(track.size()) / (2.0 * kRate);
    audio.SetPaused(true);
    song.Play();
    Tap tap;
    audio.SetPaused(false);
    for (const auto& [volume, seconds] : steps) {
        song.SetVolume(volume);
        Wait(seconds);
    }
    // Well past the seam, even when a busy machine wakes the mixer's thread late.
    Wait(length + 1.2 - played);
    const auto pieces = Pieces(tap.Take());
    const Followed f = FollowTrack(pieces, 0, track, -1, volumes, true);
    EXPECT_EQ(f.stopped, pieces.size()) << "piece " << f.stopped << " of " << pieces.size() << " is not the track";
    EXPECT_EQ(f.volumes.size(), volumes.size() - 2) << "heard at every volume but silence (full volume twice)";
    EXPECT_GT(f.silent * kPieceSamples, 2 * kRate * MusicStream::BURST_SECONDS) << "muted for longer than a burst";
    EXPECT_GT((f.heard + f.silent) * kPieceSamples, track.size()) << "across the seam";
}

TEST_F(MusicMix, APausedTrackResumesAtTheSampleItStoppedAt) {
    Voice song(audio), sound(audio);
    song.SetClip(music);
    song.SetLoop(true);
    song.SetVolume(0.7f);
    Tap tap;
    song.Play();
    Wait(0.7);
    audio.SetPaused(true);
    Wait(0.4);
    audio.SetPaused(false);
    Wait(0.6);
    const auto pieces = Pieces(tap.Take());
    const Followed f = FollowTrack(pieces, 0, track, -1, {90}, false);
    EXPECT_EQ(f.stopped, pieces.size()) << "piece " << f.stopped << " of " << pieces.size() << " is not the track";
    EXPECT_GT(f.silent, 10) << "the pause is heard";
    EXPECT_GT(f.heard, 40);
}

// A sound played on the track's own channel (the same voice) halts the track there: from then on only the sound.
TEST_F(MusicMix, ASoundInPlaceOfTheTrackOnItsChannelIsHeardAlone) {
    constexpr int16_t kLevel = 1234;
    const std::string tone = WriteWav("level.wav", kRate / 2, [](uint32_t) { return kLevel; });
    Voice song(audio);
    song.SetClip(music);
    song.SetVolume(1.0f);
    Tap tap;
    song.Play();
    Wait(0.5);
    const int channel = song.Channel();
    song.SetClip(audio.LoadClip(tone));
    song.Play();
    EXPECT_EQ(song.Channel(), channel);
    Wait(0.8);
    const auto pieces = Pieces(tap.Take());
    const Followed f = FollowTrack(pieces, 0, track, -1, {MIX_MAX_VOLUME}, false);
    ASSERT_GT(f.heard, 5);
    ASSERT_LT(f.stopped, pieces.size()) << "the track never stopped";
    long long level = 0;
    for (size_t p = f.stopped; p < pieces.size(); ++p) {
        for (const int16_t v : pieces[p]) {
            ASSERT_TRUE(v == 0 || v == kLevel) << "piece " << p << " holds " << v;
            level += v == kLevel ? 1 : 0;
        }
    }
    EXPECT_EQ(level, kRate) << "the whole sound, both channels";
}

TEST_F(MusicMix, ANewTrackInTheMiddleOfABurstStartsAtItsFirstSample) {
    const std::string otherPath = std::string(PLINKORY_SOURCE_DIR) + "/assets/Music/Win2.ogg";
    const std::vector<int16_t> other = Decoded(otherPath);
    auto next = audio.LoadClip(otherPath);
    ASSERT_TRUE(next && next->Streamed());
    Voice song(audio);
    song.SetClip(music);
    song.SetVolume(0.5f);
    Tap tap;
    song.Play();
    Wait(MusicStream::BURST_SECONDS / 2);
    song.SetClip(next);
    song.Play();
    Wait(1.0);
    const auto pieces = Pieces(tap.Take());
    const Followed first = FollowTrack(pieces, 0, track, -1, {64}, false);
    ASSERT_GT(first.heard, 5);
    ASSERT_LT(first.stopped, pieces.size()) << "the second track never came";
    const Followed second = FollowTrack(pieces, first.stopped, other, 0, {64}, false);
    EXPECT_EQ(second.stopped, pieces.size()) << "piece " << second.stopped << " of " << pieces.size()
                                             << " is not the second track from its start";
    EXPECT_GT(second.heard, 20);
}

TEST_F(MusicMix, TwoTracksHeardAtOnceSumAsTheMixerSumsThem) {
    const std::string otherPath = std::string(PLINKORY_SOURCE_DIR) + "/assets/Music/Win2.ogg";
    const std::vector<int16_t> other = Decoded(otherPath);
    auto second = audio.LoadClip(otherPath);
    ASSERT_TRUE(second && second->Streamed());
    Voice a(audio), b(audio);
    a.SetClip(music);
    a.SetVolume(0.75f);
    b.SetClip(second);
    b.SetVolume(0.5f);
    const std::vector<int16_t> caught = Play({&a, &b}, 2.5 * MusicStream::BURST_SECONDS);
    ASSERT_LT(a.Channel(), b.Channel());
    std::vector<int16_t> first(track.begin(), track.begin() + static_cast<long long>(std::min(track.size(), other.size())));
    const std::vector<int16_t> expected = Mixed(Mixed({}, first, 96), other, 64);
    const long long start = Start(caught, expected);
    ASSERT_GE(start, 0);
    long long compared = 0;
    EXPECT_EQ(FirstDifference(caught, start, expected, &compared), -1);
    EXPECT_GT(compared, 3 * kRate * MusicStream::BURST_SECONDS);
}

TEST_F(MusicMix, ATrackHoldsItsFileOnlyWhileItPlaysAndReadsItAgainForTheNextPlay) {
    const auto dir = testsupport::ProcessTempDir("plinkory-music-mix-tests");
    const std::string copy = (dir / "track-copy.ogg").string();
    std::filesystem::copy_file(TrackPath(), copy, std::filesystem::copy_options::overwrite_existing);
    auto clip = audio.LoadClip(copy);
    ASSERT_TRUE(clip && clip->Streamed());
    // Nothing plays it yet: nothing holds its bytes.
    EXPECT_FALSE(clip->Held());
    for (int play = 0; play < 2; ++play) {
        Voice voice(audio);
        voice.SetClip(clip);
        const std::vector<int16_t> caught = Play({&voice}, 1.5 * MusicStream::BURST_SECONDS);
        const std::vector<int16_t> expected = Mixed({}, track, 128);
        const long long start = Start(caught, expected);
        ASSERT_GE(start, 0) << "play " << play;
        long long compared = 0;
        EXPECT_EQ(FirstDifference(caught, start, expected, &compared), -1) << "play " << play;
        EXPECT_GT(compared, kRate) << "play " << play;
        // The playing stream's bytes are the ones handed out: a second voice shares them.
        EXPECT_TRUE(clip->Held());
        EXPECT_EQ(clip->Encoded(), clip->Encoded());
        voice.Stop();
        EXPECT_FALSE(clip->Held()) << "play " << play;
    }

    // The file gone between plays: a clear line, silence, and the clip still answers.
    std::filesystem::remove(copy);
    testsupport::LogRecorder log;
    Voice voice(audio);
    voice.SetClip(clip);
    voice.Play();
    EXPECT_EQ(log.Count(LogLevel::Warning, "track-copy.ogg\" cannot be read again"), 1);
    EXPECT_EQ(clip->Encoded(), nullptr);
    EXPECT_FLOAT_EQ(clip->Length(), music->Length());
}

TEST_F(MusicMix, AMonoSoundIsKeptAsItsStereoSamplesInABufferOfItsOwnSize) {
    constexpr uint32_t kFrames = kRate;  // a second: large enough for the allocator to map it on its own
    auto mono = audio.LoadClip(WriteWav("mono.wav", kFrames, [](uint32_t i) { return static_cast<int16_t>(i % 3000 - 1500); }, 1));
    ASSERT_TRUE(mono && mono->Chunk());
    const Mix_Chunk* chunk = mono->Chunk();
    ASSERT_EQ(chunk->alen, kFrames * 4);
    const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
    for (uint32_t i = 0; i < kFrames; ++i) {
        const auto v = static_cast<int16_t>(i % 3000 - 1500);
        ASSERT_EQ(samples[2 * i], v) << "frame " << i;
        ASSERT_EQ(samples[2 * i + 1], v) << "frame " << i;
    }
    // Not the converter's buffer, which is sized for twice the sound.
    EXPECT_LT(malloc_usable_size(chunk->abuf), chunk->alen + 64 * 1024);
}

}  // namespace
}  // namespace engine
