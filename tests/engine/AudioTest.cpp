// The mixer on the dummy driver (as in every headless run), and fully silent: voices keep their play state.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Voice.h"
#include "engine/tween/TweenManager.h"
#include "support/ProcessTempDir.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A mono 16-bit sine of `seconds` at 22050 Hz.
std::string WriteWav(const std::string& name, float seconds) {
    const auto dir = testsupport::ProcessTempDir("plinkory-audio-tests");
    const std::string path = (dir / name).string();
    const uint32_t rate = 22050;
    const auto frames = static_cast<uint32_t>(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    for (uint32_t i = 0; i < frames; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.05))));
    return path;
}

class AudioTest : public ::testing::Test {
protected:
    AudioSystem audio;
    void SetUp() override { ASSERT_TRUE(audio.Init({.driver = "dummy"})) << "the dummy driver should always open"; }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) audio.Update(kFrame);
    }
};

TEST_F(AudioTest, OpensOnTheDummyDriverHeadless) {
    EXPECT_TRUE(audio.HasMixer());
    EXPECT_EQ(audio.DriverName(), "dummy");
}

TEST_F(AudioTest, ClipsLoadWithTheirLengthAndMissingOnesAreNull) {
    auto clip = audio.LoadClip(WriteWav("one.wav", 1.0f));
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), 1.0f, 0.01f);
    EXPECT_EQ(audio.LoadClip(clip->Name()), clip);
    EXPECT_EQ(audio.LoadClip("/no/such/clip.ogg"), nullptr);
    const auto dir = testsupport::ProcessTempDir("plinkory-audio-tests");
    std::ofstream(dir / "bad.wav") << "RIFF nonsense";
    EXPECT_EQ(audio.LoadClip((dir / "bad.wav").string()), nullptr);
}

TEST_F(AudioTest, LongOggMusicStreamsAndTwoTracksStillPlayAtOnce) {
    // The game's own music, when the assets are there (they are made by the synthesiser tool).
    std::string ogg;
    const auto music = std::filesystem::path(PLINKORY_SOURCE_DIR) / "assets" / "Music";
    std::error_code ec;
    if (std::filesystem::exists(music / "Map.ogg", ec)) ogg = (music / "Map.ogg").string();
    if (ogg.empty()) GTEST_SKIP() << "no OGG music under " << music;
    auto clip = audio.LoadClip(ogg);
    ASSERT_TRUE(clip) << ogg;
    EXPECT_GT(clip->Length(), 0.5f);
    // A track longer than the streaming threshold stays encoded; a short sound is decoded whole.
    EXPECT_TRUE(clip->Streamed());
    EXPECT_GE(clip->Length(), AudioSystem::STREAM_SECONDS);
    const auto shortClip = audio.LoadClip(WriteWav("short.wav", 1.0f));
    ASSERT_TRUE(shortClip);
    EXPECT_FALSE(shortClip->Streamed());
    // A win jingle of seven seconds is a megabyte decoded: it streams too.
    if (std::filesystem::exists(music / "Win1.ogg", ec)) {
        auto jingle = audio.LoadClip((music / "Win1.ogg").string());
        ASSERT_TRUE(jingle);
        EXPECT_TRUE(jingle->Streamed());
    }
    Voice a(audio), b(audio);
    a.SetClip(clip);
    b.SetClip(clip);
    a.Play();
    b.Play();
    EXPECT_NE(a.Channel(), b.Channel());
    EXPECT_TRUE(audio.ChannelPlaying(a.Channel()));
    EXPECT_TRUE(audio.ChannelPlaying(b.Channel()));
}

TEST_F(AudioTest, PlayStateAdvancesWithTimeAndEndsWithTheClip) {
    Voice voice(audio);
    voice.SetClip(audio.LoadClip(WriteWav("half.wav", 0.5f)));
    EXPECT_FALSE(voice.IsPlaying());
    voice.Play();
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_GE(voice.Channel(), 0);
    EXPECT_TRUE(audio.ChannelPlaying(voice.Channel()));
    Run(20);
    EXPECT_NEAR(voice.Time(), 20 * kFrame, 1e-4f);
    EXPECT_TRUE(voice.IsPlaying());
    Run(15);
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_EQ(voice.Channel(), -1);
    // Looping keeps it going and wraps the time.
    voice.SetLoop(true);
    voice.Play();
    Run(45);
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_NEAR(voice.Time(), 45 * kFrame - 0.5f, 0.01f);
    voice.Stop();
    EXPECT_FALSE(voice.IsPlaying());
}

// Only the voices that play advance; one that goes while it plays, or falls silent and plays again, keeps the
// others' time right.
TEST_F(AudioTest, VoicesComingAndGoingWhilePlayingKeepEveryOthersTime) {
    auto half = audio.LoadClip(WriteWav("half.wav", 0.5f));
    Voice kept(audio), silent(audio);
    kept.SetClip(half);
    silent.SetClip(half);
    auto gone = std::make_unique<Voice>(audio);
    gone->SetClip(half);
    kept.Play();
    gone->Play();
    gone->PlayOneShot(half);
    Run(10);
    gone.reset();
    Run(10);
    EXPECT_NEAR(kept.Time(), 20 * kFrame, 1e-4f);
    EXPECT_FALSE(silent.IsPlaying());
    EXPECT_EQ(silent.Time(), 0.0f);
    // Ended, then a one-shot alone: it plays out and ends too.
    Run(15);
    EXPECT_FALSE(kept.IsPlaying());
    kept.PlayOneShot(half);
    EXPECT_TRUE(kept.IsPlaying());
    Run(35);
    EXPECT_FALSE(kept.IsPlaying());
    EXPECT_TRUE(kept.OneShotChannels().empty());
    // Stopped and played again before a frame ran: listed once, advanced once a frame.
    kept.Play();
    kept.Stop();
    kept.Play();
    Run(6);
    EXPECT_NEAR(kept.Time(), 6 * kFrame, 1e-4f);
}

TEST_F(AudioTest, OneShotsPlayOverTheClipOnTheirOwnChannels) {
    Voice voice(audio);
    voice.SetVolume(0.5f);
    auto shot = audio.LoadClip(WriteWav("shot.wav", 0.25f));
    voice.PlayOneShot(shot, 0.5f);
    voice.PlayOneShot(shot, 1.0f);
    ASSERT_EQ(voice.OneShotChannels().size(), 2u);
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_EQ(audio.ChannelVolume(voice.OneShotChannels()[0]), 32);  // 0.5 × 0.5 of 128
    EXPECT_EQ(audio.ChannelVolume(voice.OneShotChannels()[1]), 64);
    Run(16);
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_TRUE(voice.OneShotChannels().empty());
}

// The mixer starts with a few channels; a burst of sounds beyond them grows it, and each sound still gets a
// channel of its own, playing at its volume.
TEST_F(AudioTest, MoreSoundsAtOnceThanTheMixerStartsWithEachPlayOnAChannelOfTheirOwn) {
    Voice voice(audio);
    auto shot = audio.LoadClip(WriteWav("burst.wav", 0.5f));
    ASSERT_TRUE(shot);
    const int sounds = AudioConfig{}.channels * 2 + 3;
    for (int i = 0; i < sounds; ++i) voice.PlayOneShot(shot, 0.5f);
    const std::vector<int> channels = voice.OneShotChannels();
    ASSERT_EQ(static_cast<int>(channels.size()), sounds);
    std::set<int> distinct;
    for (int channel : channels) {
        ASSERT_GE(channel, 0);
        distinct.insert(channel);
        EXPECT_TRUE(audio.ChannelPlaying(channel)) << channel;
        EXPECT_EQ(audio.ChannelVolume(channel), 64) << channel;
    }
    EXPECT_EQ(static_cast<int>(distinct.size()), sounds);
}

TEST_F(AudioTest, TwoMusicVoicesCrossFadeFrameByFrame) {
    auto menu = audio.LoadClip(WriteWav("menu.wav", 4.0f));
    auto map = audio.LoadClip(WriteWav("map.wav", 4.0f));
    Voice s1(audio), s2(audio);
    s1.SetClip(menu);
    s1.SetLoop(true);
    s1.SetVolume(0.7f);
    s1.Play();
    s2.SetClip(map);
    s2.SetLoop(true);
    s2.SetVolume(0.0f);
    s2.Play();
    ASSERT_NE(s1.Channel(), s2.Channel());

    TweenManager tweens;
    float down = 0.7f, up = 0.0f;
    int owner = 0;
    tweens.Value(&owner, 0.7f, 0.0f, 2.1f, [&](float v) { s1.SetVolume(down = v); }).Unscaled();
    tweens.Value(&owner, 0.0f, 0.6f, 2.4f, [&](float v) { s2.SetVolume(up = v); }).Unscaled().Delay(0.75f);
    for (int frame = 0; frame < 200; ++frame) {
        tweens.Update(0.0f, kFrame);  // the music fades on real time, also with the game paused
        audio.Update(kFrame);
        ASSERT_EQ(audio.ChannelVolume(s1.Channel()), static_cast<int>(std::lround(down * 128))) << frame;
        ASSERT_EQ(audio.ChannelVolume(s2.Channel()), static_cast<int>(std::lround(up * 128))) << frame;
        EXPECT_TRUE(s1.IsPlaying());  // the old track keeps running silently
        EXPECT_TRUE(s2.IsPlaying());
    }
    EXPECT_FLOAT_EQ(s1.Volume(), 0.0f);
    EXPECT_FLOAT_EQ(s2.Volume(), 0.6f);
}

TEST_F(AudioTest, PausedAudioDoesNotAdvance) {
    Voice voice(audio);
    voice.SetClip(audio.LoadClip(WriteWav("pause.wav", 0.5f)));
    voice.Play();
    audio.SetPaused(true);
    Run(60);
    EXPECT_FLOAT_EQ(voice.Time(), 0.0f);
    audio.SetPaused(false);
    Run(6);
    EXPECT_NEAR(voice.Time(), 0.1f, 1e-4f);
}

TEST(AudioSilent, WithoutAMixerVoicesStillKeepTheirPlayState) {
    AudioSystem audio;
    EXPECT_FALSE(audio.Init({.driver = "", .forceSilent = true}));
    EXPECT_FALSE(audio.HasMixer());
    auto clip = audio.LoadClip(WriteWav("silent.wav", 0.5f));
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);
    Voice voice(audio);
    voice.SetClip(clip);
    voice.Play();
    voice.PlayOneShot(clip);
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_EQ(voice.Channel(), -1);
    for (int i = 0; i < 31; ++i) audio.Update(kFrame);
    EXPECT_FALSE(voice.IsPlaying());
}

TEST(AudioSilent, ADriverThatCannotStartLeavesSdlAudioClosedAndTheNextStartUnharmed) {
    // One system started again and again: what a failed start leaves behind would show in the next one.
    struct Case {
        const char* driver;
        bool mixer;
        const char* runsOn;
    };
    const Case cases[] = {
        {"no-such-driver", false, ""},
        {"", true, "dummy"},  // SDL's own choice (SDL_AUDIODRIVER, set below), not the last wish
        {"no-such-driver", false, ""},
        {"dummy", true, "dummy"},
    };
    // Another test of the same process may hold SDL's audio; only our own share is checked.
    const bool heldElsewhere = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioSystem audio;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("driver \"") + c.driver + "\"");
        EXPECT_EQ(audio.Init({.driver = c.driver}), c.mixer);
        EXPECT_EQ(audio.HasMixer(), c.mixer);
        EXPECT_EQ(audio.DriverName(), c.runsOn);
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO) != 0, c.mixer || heldElsewhere);
    }
    audio.Shutdown();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO) != 0, heldElsewhere);
}

TEST(AudioSilent, SilentOggClipsKeepTheirLengthAndBrokenOnesAreRefused) {
    AudioSystem audio;
    EXPECT_FALSE(audio.Init({.driver = "no-such-driver"}));
    const auto dir = testsupport::ProcessTempDir("plinkory-audio-tests");
    std::ofstream(dir / "broken.ogg", std::ios::binary) << "OggS and then nothing a decoder can read";
    EXPECT_EQ(audio.LoadClip((dir / "broken.ogg").string()), nullptr);
    const auto music = std::filesystem::path(PLINKORY_SOURCE_DIR) / "assets" / "Music" / "Map.ogg";
    std::error_code ec;
    if (!std::filesystem::exists(music, ec)) GTEST_SKIP() << "no OGG music at " << music;
    auto clip = audio.LoadClip(music.string());
    ASSERT_TRUE(clip);
    EXPECT_GE(clip->Length(), AudioSystem::STREAM_SECONDS);
    // A track that counted as zero seconds would end at once, and whatever waits for it would run too early.
    Voice voice(audio);
    voice.SetClip(clip);
    voice.Play();
    for (int i = 0; i < 60; ++i) audio.Update(kFrame);
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_NEAR(voice.Time(), 1.0f, 0.01f);
}

TEST(AudioSilent, VoicesOutlivingTheirSystemAreHarmless) {
    auto audio = std::make_unique<AudioSystem>();
    audio->Init({});
    auto voice = std::make_unique<Voice>(*audio);
    voice->SetClip(audio->LoadClip(WriteWav("late.wav", 0.2f)));
    voice->Play();
    audio.reset();
    voice->SetVolume(0.3f);
    voice->Play();
    voice->Stop();
    voice.reset();
    SUCCEED();
}

}  // namespace
}  // namespace engine
