// Long music streams from its encoded file as the mixer asks: the whole track and then silence, a loop that
// wraps, a muted stream that keeps its place without decoding, and files it cannot read.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/audio/MusicStream.h"

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kFrameBytes = 4;
constexpr int kPiece = 4096;

engine::MusicStream::Bytes ReadAsset(const char* name) {
    std::ifstream in(std::string(PLINKORY_SOURCE_DIR) + "/assets/Music/" + name, std::ios::binary);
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

}  // namespace
