// Long music streams from its encoded file as the mixer asks: the whole track and then silence, a loop that
// wraps, a muted stream that keeps its place without decoding, and files it cannot read. What a stream plays is
// checked sample for sample against the whole file decoded in one go, whatever the size of the mixer's requests
// against the stream's own decoding ahead.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/MusicStream.h"

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kFrameBytes = 4;
constexpr int kPiece = 4096;

std::string AssetPath(const char* name) { return std::string(PLINKORY_SOURCE_DIR) + "/assets/Music/" + name; }

engine::MusicStream::Bytes ReadAsset(const char* name) {
    std::ifstream in(AssetPath(name), std::ios::binary);
    return std::make_shared<const std::vector<uint8_t>>(std::istreambuf_iterator<char>(in),
                                                        std::istreambuf_iterator<char>());
}

engine::MusicStream Stream(const engine::MusicStream::Bytes& bytes, bool loop) {
    return engine::MusicStream(bytes, kRate, AUDIO_S16SYS, kChannels, loop);
}

std::vector<int16_t> Take(engine::MusicStream& s, int bytes) {
    std::vector<int16_t> out(static_cast<size_t>(bytes) / 2);
    s.Fill(reinterpret_cast<uint8_t*>(out.data()), bytes);
    return out;
}

bool Silent(const std::vector<int16_t>& samples) {
    for (int16_t v : samples) {
        if (v != 0) return false;
    }
    return true;
}

TEST(MusicStream, PlaysTheWholeTrackOnceThenSilence) {
    const auto bytes = ReadAsset("Win1.ogg");
    const double length = engine::MusicStream::Length(*bytes);
    ASSERT_GT(length, 1.0);
    engine::MusicStream s = Stream(bytes, false);
    ASSERT_TRUE(s.Ok());
    long long frames = 0;
    while (!s.Finished() && frames < kRate * 60LL) {
        Take(s, kPiece);
        frames += kPiece / kFrameBytes;
    }
    EXPECT_TRUE(s.Finished());
    EXPECT_NEAR(static_cast<double>(frames) / kRate, length, 0.1);
    EXPECT_TRUE(Silent(Take(s, kPiece)));
}

TEST(MusicStream, ALoopGoesOnPastTheEndFromTheStart) {
    const auto bytes = ReadAsset("Win1.ogg");
    engine::MusicStream looped = Stream(bytes, true);
    engine::MusicStream fresh = Stream(bytes, false);
    const double length = engine::MusicStream::Length(*bytes);
    // Whole pieces up to past one round; then the loop must still sound.
    const long long round = static_cast<long long>(length * kRate) * kFrameBytes;
    for (long long taken = 0; taken < round + kPiece * 4; taken += kPiece) Take(looped, kPiece);
    EXPECT_FALSE(looped.Finished());
    EXPECT_FALSE(Silent(Take(looped, kPiece * 8)));
    EXPECT_FALSE(Silent(Take(fresh, kPiece * 8)));
}

TEST(MusicStream, AMutedStreamKeepsItsPlaceInTheTrack) {
    const auto bytes = ReadAsset("Map.ogg");
    engine::MusicStream heard = Stream(bytes, true);
    engine::MusicStream muted = Stream(bytes, true);
    // Both play a second; then one goes on to be heard while the other is muted for three seconds.
    for (int i = 0; i < kRate * kFrameBytes / kPiece; ++i) {
        Take(heard, kPiece);
        Take(muted, kPiece);
    }
    muted.SetMuted(true);
    for (int i = 0; i < 3 * kRate * kFrameBytes / kPiece; ++i) {
        Take(heard, kPiece);
        EXPECT_TRUE(Silent(Take(muted, kPiece)));
    }
    muted.SetMuted(false);
    const std::vector<int16_t> a = Take(heard, kPiece * 4);
    const std::vector<int16_t> b = Take(muted, kPiece * 4);
    ASSERT_FALSE(Silent(a));
    EXPECT_EQ(a, b) << "the muted stream should resume at the same sample";
}

TEST(MusicStream, WhatIsNoOggDoesNotStream) {
    const auto noise = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>(4096, 0x5A));
    EXPECT_LT(engine::MusicStream::Length(*noise), 0.0);
    engine::MusicStream s = Stream(noise, true);
    EXPECT_FALSE(s.Ok());
    EXPECT_TRUE(Silent(Take(s, kPiece)));
    const auto empty = std::make_shared<const std::vector<uint8_t>>();
    EXPECT_FALSE(Stream(empty, false).Ok());
}

// The whole file decoded and converted to `rate` Hz stereo in one pass, packet after packet into one converter.
std::vector<int16_t> WholeDecode(const char* name, int rate) {
    std::vector<int16_t> all;
    OggVorbis_File file;
    if (ov_fopen(AssetPath(name).c_str(), &file) != 0) return all;
    const vorbis_info* info = ov_info(&file, -1);
    SDL_AudioStream* converter = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels),
                                                    static_cast<int>(info->rate), AUDIO_S16SYS, kChannels, rate);
    std::vector<char> piece(16 * 1024);
    int section = 0;
    long got = 0;
    while ((got = ov_read(&file, piece.data(), static_cast<int>(piece.size()), SDL_BYTEORDER == SDL_BIG_ENDIAN,
                          2, 1, &section)) != 0) {
        if (got > 0) SDL_AudioStreamPut(converter, piece.data(), static_cast<int>(got));
    }
    SDL_AudioStreamFlush(converter);
    all.resize(static_cast<size_t>(SDL_AudioStreamAvailable(converter)) / 2);
    SDL_AudioStreamGet(converter, all.data(), static_cast<int>(all.size() * 2));
    SDL_FreeAudioStream(converter);
    ov_clear(&file);
    return all;
}

// Samples [from, from + count) of a track played `loop`ing: past its end it goes on from its start, or is silent.
std::vector<int16_t> Expected(const std::vector<int16_t>& track, long long from, long long count, bool loop) {
    std::vector<int16_t> out(static_cast<size_t>(count), 0);
    const auto size = static_cast<long long>(track.size());
    for (long long i = 0; i < count; ++i) {
        const long long at = from + i;
        if (at < size || loop) out[static_cast<size_t>(i)] = track[static_cast<size_t>(at % size)];
    }
    return out;
}

// Index of the first sample where two runs differ, or -1.
long long FirstDifference(const std::vector<int16_t>& a, const std::vector<int16_t>& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) return static_cast<long long>(i);
    }
    return a.size() == b.size() ? -1 : static_cast<long long>(n);
}

struct RequestCase {
    const char* name;
    int requestFrames;
    int rate;
    bool loop;
};

class MusicStreamRequests : public testing::TestWithParam<RequestCase> {};

TEST_P(MusicStreamRequests, PlaysWhatTheWholeFileDecodesTo) {
    const RequestCase& c = GetParam();
    const std::vector<int16_t> track = WholeDecode("Win1.ogg", c.rate);
    ASSERT_GT(track.size(), static_cast<size_t>(c.rate) * kChannels);
    engine::MusicStream s(ReadAsset("Win1.ogg"), c.rate, AUDIO_S16SYS, kChannels, c.loop);
    ASSERT_TRUE(s.Ok());
    // Two and a half rounds: a looping stream wraps twice, one that does not loop ends and stays silent.
    const long long wanted = static_cast<long long>(track.size()) * 5 / 2;
    const int request = c.requestFrames * kFrameBytes;
    std::vector<int16_t> played;
    bool finishedEarly = false;
    while (static_cast<long long>(played.size()) < wanted) {
        const std::vector<int16_t> piece = Take(s, request);
        played.insert(played.end(), piece.begin(), piece.end());
        if (s.Finished() && static_cast<long long>(played.size()) < static_cast<long long>(track.size())) {
            finishedEarly = true;
        }
    }
    EXPECT_FALSE(finishedEarly);
    EXPECT_EQ(s.Finished(), !c.loop);
    const std::vector<int16_t> expected = Expected(track, 0, static_cast<long long>(played.size()), c.loop);
    EXPECT_EQ(FirstDifference(played, expected), -1) << "of " << played.size() << " samples";
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, MusicStreamRequests,
    testing::Values(RequestCase{"MixerPieces", 1024, kRate, false},
                    RequestCase{"MixerPiecesLooping", 1024, kRate, true},
                    RequestCase{"OddPiecesLooping", 999, kRate, true},
                    RequestCase{"PiecesLargerThanABurstLooping",
                                static_cast<int>(kRate * engine::MusicStream::BURST_SECONDS * 3 / 2), kRate, true},
                    RequestCase{"ResampledTo48k", 1024, 48000, false},
                    RequestCase{"ResampledTo22kOddPieces", 999, 22050, false}),
    [](const testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

// Every track of the game, as the mixer plays it, is the decoder's own 16-bit output to the last sample.
class MusicStreamTracks : public testing::TestWithParam<const char*> {};

TEST_P(MusicStreamTracks, PlayEveryDecodedSample) {
    const std::vector<int16_t> track = WholeDecode(GetParam(), kRate);
    ASSERT_FALSE(track.empty());
    engine::MusicStream s(ReadAsset(GetParam()), kRate, AUDIO_S16SYS, kChannels, false);
    ASSERT_TRUE(s.Ok());
    std::vector<int16_t> played;
    played.reserve(track.size() + kPiece);
    while (!s.Finished() && played.size() < track.size() + kPiece) {
        const std::vector<int16_t> piece = Take(s, 1024 * kFrameBytes);
        played.insert(played.end(), piece.begin(), piece.end());
    }
    ASSERT_GE(played.size(), track.size());
    EXPECT_EQ(FirstDifference(std::vector<int16_t>(played.begin(), played.begin() + static_cast<long long>(track.size())), track), -1);
    EXPECT_TRUE(Silent(std::vector<int16_t>(played.begin() + static_cast<long long>(track.size()), played.end())));
}

INSTANTIATE_TEST_SUITE_P(Game, MusicStreamTracks,
                         testing::Values("Beach.ogg", "Candy.ogg", "Castle.ogg", "Farm12.ogg", "Forest.ogg", "Map.ogg",
                                         "Menu.ogg", "Snow.ogg", "Win1.ogg", "Win2.ogg", "Win3.ogg", "Xmas.ogg"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

struct MuteCase {
    const char* name;
    double heardSeconds;  // before the mute
    double mutedSeconds;
    bool loop;
};

class MusicStreamMutes : public testing::TestWithParam<MuteCase> {};

TEST_P(MusicStreamMutes, ResumeWhereTheTrackWouldBe) {
    const MuteCase& c = GetParam();
    const std::vector<int16_t> track = WholeDecode("Win1.ogg", kRate);
    engine::MusicStream s(ReadAsset("Win1.ogg"), kRate, AUDIO_S16SYS, kChannels, c.loop);
    ASSERT_TRUE(s.Ok());
    constexpr int kRequest = 1024 * kFrameBytes;
    const auto requests = [](double seconds) {
        return static_cast<long long>(seconds * kRate * kFrameBytes / kRequest);
    };
    std::vector<int16_t> heard;
    for (long long i = 0; i < requests(c.heardSeconds); ++i) {
        const std::vector<int16_t> piece = Take(s, kRequest);
        heard.insert(heard.end(), piece.begin(), piece.end());
    }
    ASSERT_EQ(FirstDifference(heard, Expected(track, 0, static_cast<long long>(heard.size()), c.loop)), -1);
    s.SetMuted(true);
    long long at = static_cast<long long>(heard.size());
    for (long long i = 0; i < requests(c.mutedSeconds); ++i) {
        EXPECT_TRUE(Silent(Take(s, kRequest)));
        at += kRequest / 2;
    }
    s.SetMuted(false);
    const std::vector<int16_t> after = Take(s, kRequest * 64);
    EXPECT_EQ(FirstDifference(after, Expected(track, at, static_cast<long long>(after.size()), c.loop)), -1)
        << "resuming at sample " << at << " of " << track.size();
    const bool pastTheEnd = at + static_cast<long long>(after.size()) >= static_cast<long long>(track.size());
    EXPECT_EQ(s.Finished(), !c.loop && pastTheEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Mutes, MusicStreamMutes,
    testing::Values(MuteCase{"ShorterThanWhatWasDecodedAhead", 0.5, 0.05, true},
                    MuteCase{"LongerThanWhatWasDecodedAhead", 1.0, 3.0, true},
                    MuteCase{"AcrossTheLoop", 1.0, 6.2, true},
                    MuteCase{"InTheLastSamplesDecoded", 6.5, 0.05, false},
                    MuteCase{"PastTheEnd", 1.0, 6.0, false}),
    [](const testing::TestParamInfo<MuteCase>& info) { return std::string(info.param.name); });

}  // namespace

// What the mixer's thread asks of a stream in one pass (scaled over silence, or mixed over other sound) is what
// a plain fill then SDL's own mixing make of the same samples: through the loop's seam, the end of a track that
// does not loop, and the resampling converter.
struct DeliveryCase {
    const char* name;
    bool mixOver;  // over other sound rather than over silence
    int volume;
    int rate;
    int requestFrames;
    bool loop;
};

class MusicStreamDeliveries : public testing::TestWithParam<DeliveryCase> {};

TEST_P(MusicStreamDeliveries, MatchAPlainFillMixedBySdl) {
    const DeliveryCase& c = GetParam();
    const auto bytes = ReadAsset("Win1.ogg");
    engine::MusicStream plain(bytes, c.rate, AUDIO_S16SYS, kChannels, c.loop);
    engine::MusicStream oneTouch(bytes, c.rate, AUDIO_S16SYS, kChannels, c.loop);
    ASSERT_TRUE(plain.Ok() && oneTouch.Ok());
    const int request = c.requestFrames * kFrameBytes;
    // Loud enough under the track that SDL's sum clips in places.
    std::vector<int16_t> under(static_cast<size_t>(request) / 2);
    for (size_t i = 0; i < under.size(); ++i) under[i] = static_cast<int16_t>((i * 7919) % 60000 - 30000);
    const long long rounds = static_cast<long long>(engine::MusicStream::Length(*bytes) * c.rate * 5 / 2);
    long long mismatches = 0, first = -1, at = 0;
    for (long long frames = 0; frames < rounds; frames += c.requestFrames) {
        std::vector<int16_t> expected = c.mixOver ? under : std::vector<int16_t>(under.size(), 0);
        const std::vector<int16_t> samples = Take(plain, request);
        SDL_MixAudioFormat(reinterpret_cast<Uint8*>(expected.data()), reinterpret_cast<const Uint8*>(samples.data()),
                           AUDIO_S16SYS, static_cast<Uint32>(request), c.volume);
        // Garbage where the one-pass fill writes over silence: it must write every byte.
        std::vector<int16_t> got = c.mixOver ? under : std::vector<int16_t>(under.size(), 0x5A5A);
        auto* out = reinterpret_cast<uint8_t*>(got.data());
        if (c.mixOver) {
            oneTouch.MixInto(out, request, c.volume);
        } else {
            oneTouch.FillScaled(out, request, c.volume);
        }
        const long long d = FirstDifference(got, expected);
        if (d >= 0) {
            ++mismatches;
            if (first < 0) first = at + d;
        }
        at += static_cast<long long>(got.size());
    }
    EXPECT_EQ(mismatches, 0) << "first at sample " << first;
    EXPECT_EQ(oneTouch.Finished(), plain.Finished());
}

INSTANTIATE_TEST_SUITE_P(
    Passes, MusicStreamDeliveries,
    testing::Values(DeliveryCase{"ScaledFullVolume", false, 128, kRate, 1024, true},
                    DeliveryCase{"ScaledHalf", false, 64, kRate, 1024, true},
                    DeliveryCase{"ScaledOddVolumeOddPieces", false, 77, kRate, 999, false},
                    DeliveryCase{"ScaledQuietest", false, 1, kRate, 1024, true},
                    DeliveryCase{"ScaledToZero", false, 0, kRate, 1024, false},
                    DeliveryCase{"ScaledResampled", false, 90, 48000, 1024, false},
                    DeliveryCase{"MixedFullVolume", true, 128, kRate, 1024, true},
                    DeliveryCase{"MixedOddVolumeOddPieces", true, 77, kRate, 999, false},
                    DeliveryCase{"MixedResampled", true, 100, 22050, 1024, true}),
    [](const testing::TestParamInfo<DeliveryCase>& info) { return std::string(info.param.name); });

// A stream muted for longer than it had decoded ahead gives that memory back; heard again, it decodes afresh
// from where the track would be, through a second long mute as well.
TEST(MusicStream, AStreamHeardAgainAfterLongMutesPlaysOnWhereTheTrackWouldBe) {
    const std::vector<int16_t> track = WholeDecode("Map.ogg", kRate);
    engine::MusicStream s(ReadAsset("Map.ogg"), kRate, AUDIO_S16SYS, kChannels, true);
    ASSERT_TRUE(s.Ok());
    constexpr int kRequest = 1024 * kFrameBytes;
    long long at = 0;
    for (const int mutedRequests : {100, 7, 250}) {
        for (int i = 0; i < 20; ++i) {
            const std::vector<int16_t> piece = Take(s, kRequest);
            ASSERT_EQ(FirstDifference(piece, Expected(track, at, static_cast<long long>(piece.size()), true)), -1)
                << "at sample " << at << " before a mute of " << mutedRequests;
            at += static_cast<long long>(piece.size());
        }
        for (int i = 0; i < mutedRequests; ++i) s.Skip(kRequest);
        at += static_cast<long long>(mutedRequests) * kRequest / 2;
    }
    const std::vector<int16_t> after = Take(s, kRequest * 8);
    EXPECT_EQ(FirstDifference(after, Expected(track, at, static_cast<long long>(after.size()), true)), -1);
}
