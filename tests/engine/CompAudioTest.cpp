// Audio sources on the dummy driver: clips by name, play state, and two music sources cross-fading with
// their volumes following their tweens frame by frame.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/components/AudioSource.h"
#include "engine/components/Tween.h"
#include "engine/render/Presentation.h"
#include "engine/testing/Host.h"

namespace {

using engine::AudioSource;
using engine::Tween;

class CompAudio : public ::testing::Test {
protected:
    engine::testing::Host host;
    AudioSource* Source(const char* name, const char* clip) {
        auto* s = engine::GameObject::Create(name)->AddComponent<AudioSource>();
        s->SetClip(clip);
        return s;
    }
    // Reads the volume on the mixer's own channel, not the source's setting, so it shows what is
    // really played. The source has to be playing first to have a channel to ask about.
    int MixerVolume(const AudioSource* s) { return engine::Presentation::Get()->audio().ChannelVolume(s->channel()); }
};

TEST_F(CompAudio, TwoMusicSourcesCrossFadeWithTheirTweens) {
    AudioSource* menu = Source("MenuMusic", "Music/Menu");
    AudioSource* map = Source("MapMusic", "Music/Map");
    ASSERT_NE(menu->clip(), nullptr);
    ASSERT_NE(map->clip(), nullptr);
    // Looped, so that neither clip can run out during the one-second fade and fail the isPlaying
    // checks.
    menu->SetLoop(true);
    map->SetLoop(true);
    menu->Play();
    // Silenced before Play, so the map music does not start at full volume ahead of its tween.
    map->SetVolume(0.0f);
    map->Play();
    ASSERT_TRUE(engine::Presentation::Get()->audio().HasMixer());
    // Each source needs a channel of its own, or the two fades would overwrite each other's
    // volume.
    ASSERT_NE(menu->channel(), map->channel());

    Tween::Value(menu->gameObject(), 1.0f, 0.0f, 1.0f, [menu](float v) { menu->SetVolume(v); });
    Tween::Value(map->gameObject(), 0.0f, 1.0f, 1.0f, [map](float v) { map->SetVolume(v); });
    host.Step();  // tweens start in the next frame
    for (int frame = 1; frame <= 60; ++frame) {
        host.Step();
        // At frame 30, t is 0.5: both volumes are near 0.5 and both channels near 64. The
        // tolerance of 0.02 is slightly more than one frame's change, 1/60.
        const float t = std::min(1.0f, frame / 60.0f);
        EXPECT_NEAR(menu->volume(), 1.0f - t, 0.02f) << frame;
        EXPECT_NEAR(map->volume(), t, 0.02f) << frame;
        // The mixer channels carry the same volumes (0..128).
        EXPECT_NEAR(MixerVolume(menu), menu->volume() * 128.0f, 1.5f) << frame;
        EXPECT_NEAR(MixerVolume(map), map->volume() * 128.0f, 1.5f) << frame;
        EXPECT_TRUE(menu->isPlaying());
        EXPECT_TRUE(map->isPlaying());
    }
    // Exact on purpose: a finished tween must deliver its end value, not something close to it.
    // The menu source still counts as playing at volume 0.
    EXPECT_EQ(menu->volume(), 0.0f);
    EXPECT_EQ(map->volume(), 1.0f);
}

TEST_F(CompAudio, AOneShotEndsAfterItsClipAndDisablingStopsTheSource) {
    AudioSource* s = Source("Sfx", "Sounds/tap");
    ASSERT_NE(s->clip(), nullptr);
    const float length = s->clip()->Length();
    ASSERT_GT(length, 0.0f);
    s->PlayOneShot(s->clip(), 0.5f);
    EXPECT_TRUE(s->isPlaying());
    // Rounded up to whole frames with two to spare: a clip of 0.11 s is 6.6 frames, so 7 + 2 = 9
    // steps.
    host.Step(static_cast<int>(std::ceil(length * 60.0f)) + 2);
    EXPECT_FALSE(s->isPlaying());

    // Looping rules out a natural end, so the stop seen below can come from disabling alone.
    s->SetLoop(true);
    s->Play();
    host.Step(3);
    EXPECT_TRUE(s->isPlaying());
    s->SetEnabled(false);
    EXPECT_FALSE(s->isPlaying());
    s->Play();  // refused while disabled
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(CompAudio, MuteAndTheGlobalVolumeScaleWhatTheMixerPlays) {
    AudioSource* s = Source("Music", "Music/Menu");
    s->SetLoop(true);
    s->SetVolume(0.5f);
    s->Play();
    EXPECT_NEAR(MixerVolume(s), 64, 1);
    // Reaches a channel that is already playing, without a step: 0.5 * 0.5 * 128 = 32.
    AudioSource::SetGlobalVolume(0.5f);
    EXPECT_NEAR(MixerVolume(s), 32, 1);
    s->SetMute(true);
    EXPECT_EQ(MixerVolume(s), 0);
    EXPECT_TRUE(s->isPlaying());
    // Static state, put back so that later tests in this process hear full volume.
    AudioSource::SetGlobalVolume(1.0f);
}

TEST_F(CompAudio, AMissingClipIsNone) {
    EXPECT_EQ(AudioSource::LoadClip("Sounds/no-such-sound"), nullptr);
    // Giving a source an unknown clip name is allowed; Play then has nothing to start.
    AudioSource* s = Source("Nothing", "Sounds/no-such-sound");
    s->Play();
    EXPECT_FALSE(s->isPlaying());
}

}  // namespace
