// The settings-gated audio source: music and sound bindings follow the player's switches at the moment of each
// request, everything else passes through to the output.
#include <gtest/gtest.h>

#include "DeviceTestSupport.h"
#include "ZorvLib/Core/ZorvSetting.h"
#include "ZorvLib/Lib/Helper/ZorvAudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Host.h"

namespace {

using Binding = ZorvAudioSource::SettingBinding;
using Zorv::ZorvSetting;

// The audio output as a recording component.
class FakeOutput : public engine::Component, public Zorv::ZorvAudioOutput {
public:
    // Only calls that reach the output are counted, so a request the gate refuses leaves both
    // counters as they were.
    int plays = 0;
    int stops = 0;
    // Keeps just the volume scale of each one-shot, in call order; the clip is dropped, which lets
    // the tests pass a null clip.
    std::vector<float> oneShots;
    bool loopValue = false;
    std::shared_ptr<engine::AudioClip> clipValue;
    float volumeValue = 1.0f;
    float pitchValue = 1.0f;

    bool loop() const override { return loopValue; }
    void SetLoop(bool loop) override { loopValue = loop; }
    std::shared_ptr<engine::AudioClip> clip() const override { return clipValue; }
    void SetClip(std::shared_ptr<engine::AudioClip> clip) override { clipValue = std::move(clip); }
    float volume() const override { return volumeValue; }
    void SetVolume(float volume) override { volumeValue = volume; }
    float pitch() const override { return pitchValue; }
    void SetPitch(float pitch) override { pitchValue = pitch; }
    void Play() override { ++plays; }
    void Stop() override { ++stops; }
    void PlayOneShot(std::shared_ptr<engine::AudioClip>, float volumeScale) override {
        oneShots.push_back(volumeScale);
    }
};

class ZorvAudioSourceTest : public ::testing::Test {
protected:
    struct Built {
        FakeOutput* output;
        ZorvAudioSource* source;
    };
    /// An active object with an output and a gated source; the flags are set before the source first runs.
    Built Make(Binding binding, bool playOnEnable = false, bool playOnStart = false) {
        // Created inactive, so enabling waits for SetActive(true) below. The playOnEnable flag
        // acts during that activation, before any host step, and would come too late if it were
        // set afterwards.
        engine::GameObject* go = engine::GameObject::Create("Speaker", nullptr, false);
        // A braced list is evaluated from left to right, so the output is on the object before the
        // source is added.
        Built built{go->AddComponent<FakeOutput>(), go->AddComponent<ZorvAudioSource>()};
        built.source->binding = binding;
        built.source->playOnEnable = playOnEnable;
        built.source->playOnStart = playOnStart;
        go->SetActive(true);
        return built;
    }
    void Settings(bool musicOn, bool soundOn) {
        ZorvSetting* setting = ZorvSetting::Instance();
        // The settings object can exist without a user record, so the record is made on first use.
        // Later calls change the switches in place, and sources built earlier see the new values
        // at their next request.
        if (setting->userSetting() == nullptr) setting->Initialize();
        setting->userSetting()->musicOn = musicOn;
        setting->userSetting()->soundOn = soundOn;
    }

    engine::testing::Host host;
    device_test::LogRecorder log;
};

struct GateCase {
    Binding binding;
    bool musicOn;
    bool soundOn;
    bool plays;
};

TEST_F(ZorvAudioSourceTest, EachBindingFollowsItsOwnSwitch) {
    // Each real binding is tried with only its own switch on and then with only the other one on,
    // so a gate that read the wrong switch would fail. NONE and the undeclared value 7 refuse even
    // with both switches on.
    const GateCase cases[] = {
        {Binding::MUSIC, true, false, true},  {Binding::MUSIC, false, true, false},
        {Binding::SOUND, false, true, true},  {Binding::SOUND, true, false, false},
        {Binding::NONE, true, true, false},   {static_cast<Binding>(7), true, true, false},
    };
    for (const GateCase& c : cases) {
        Settings(c.musicOn, c.soundOn);
        Built b = Make(c.binding);
        const int expected = c.plays ? 1 : 0;
        EXPECT_EQ(b.source->CanPlay(), c.plays);
        b.source->Play();
        // The overload without a scale must hand on 1.0, hence the expected list {1.0, 0.25} after
        // both calls.
        b.source->PlayOneShot(nullptr);
        b.source->PlayOneShot(nullptr, 0.25f);
        EXPECT_EQ(b.output->plays, expected);
        EXPECT_EQ(b.output->oneShots.size(), static_cast<size_t>(2 * expected));
        if (c.plays) {
            EXPECT_EQ(b.output->oneShots, (std::vector<float>{1.0f, 0.25f}));
        }

        // Stop and the pass-through properties act whatever the gate says.
        b.source->Stop();
        // The three values differ from the fake's defaults (1.0, 1.0, false), so reading them back
        // proves that the writes arrived, in refused rows too.
        b.source->SetVolume(0.4f);
        b.source->SetPitch(1.5f);
        b.source->SetLoop(true);
        EXPECT_EQ(b.output->stops, 1);
        EXPECT_FLOAT_EQ(b.source->volume(), 0.4f);
        EXPECT_FLOAT_EQ(b.source->pitch(), 1.5f);
        EXPECT_TRUE(b.source->loop());
    }
}

TEST_F(ZorvAudioSourceTest, NothingSoundsBeforeTheUserSettingsExist) {
    // No Settings call has been made yet. Both autoplay flags are set, so activation and the first
    // frame each make a request with no user record to consult.
    Built music = Make(Binding::MUSIC, true, true);
    Built sound = Make(Binding::SOUND);
    host.Step();
    sound.source->Play();
    EXPECT_FALSE(music.source->CanPlay());
    EXPECT_EQ(music.output->plays + sound.output->plays, 0);

    ZorvSetting::Instance();  // exists, but holds no record yet
    EXPECT_FALSE(sound.source->CanPlay());
    // The same source, already refused twice, now agrees, so an earlier refusal is not remembered.
    Settings(true, true);
    EXPECT_TRUE(sound.source->CanPlay());
}

TEST_F(ZorvAudioSourceTest, AutoplayOnFirstActivationAndOnEveryEnable) {
    Settings(true, true);
    Built both = Make(Binding::SOUND, true, true);
    EXPECT_EQ(both.output->plays, 1) << "enabled, before the first frame";
    host.Step();
    EXPECT_EQ(both.output->plays, 2) << "and again on the first frame";
    both.source->SetEnabled(false);
    both.source->SetEnabled(true);
    // The first-frame play does not come back with a re-enable: the count goes from 2 to 3, not to
    // 4.
    host.Step();
    EXPECT_EQ(both.output->plays, 3) << "a later enable plays once";

    Built startOnly = Make(Binding::SOUND, false, true);
    EXPECT_EQ(startOnly.output->plays, 0);
    host.Step();
    EXPECT_EQ(startOnly.output->plays, 1);

    // Music stays on while sound goes off, so both autoplay requests of a SOUND source must be
    // refused by its own switch.
    Settings(true, false);
    Built refused = Make(Binding::SOUND, true, true);
    host.Step();
    EXPECT_EQ(refused.output->plays, 0);
}

TEST_F(ZorvAudioSourceTest, ASwitchTurnedOffDoesNotStopWhatPlays) {
    Settings(true, true);
    Built music = Make(Binding::MUSIC);
    music.source->Play();
    // The switch is consulted only when a play is requested. Three frames with music off bring no
    // Stop, and the next Play is refused, leaving the count at 1.
    Settings(false, true);
    host.Step(3);
    EXPECT_EQ(music.output->stops, 0);
    music.source->Play();
    EXPECT_EQ(music.output->plays, 1);
}

TEST_F(ZorvAudioSourceTest, WithoutAnOutputItSaysSoOnceAndIgnoresEverything) {
    Settings(true, true);
    engine::GameObject* go = engine::GameObject::Create("Mute", nullptr, false);
    ZorvAudioSource* source = go->AddComponent<ZorvAudioSource>();
    source->binding = Binding::MUSIC;
    go->SetActive(true);
    // Checked before any request is made, so the error comes from setting the source up and names
    // the object to repair.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Mute - add AudioSource"), 1);
    source->Play();
    source->Stop();
    source->SetVolume(0.2f);
    EXPECT_EQ(source->source(), nullptr);
    // Reads fall back to neutral values without an output; the 0.2 set above is not kept anywhere,
    // so the volume reads 1.0.
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_FALSE(source->loop());
    EXPECT_EQ(source->clip(), nullptr);
}

TEST_F(ZorvAudioSourceTest, PlaysThroughAnOutputElsewhereUntilItIsDestroyed) {
    Settings(true, true);
    auto* other = engine::GameObject::Create("Music")->AddComponent<FakeOutput>();
    engine::GameObject* go = engine::GameObject::Create("Player", nullptr, false);
    ZorvAudioSource* source = go->AddComponent<ZorvAudioSource>();
    source->binding = Binding::MUSIC;
    // Set before activation, so the source has an output when it first runs and logs no error,
    // although its own object carries none.
    source->SetSource(other);
    go->SetActive(true);
    source->Play();
    EXPECT_EQ(other->plays, 1);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());

    engine::Object::Destroy(other->gameObject());
    host.Step();
    // The output is gone after the step, so these calls must notice that and do nothing. The test
    // must not read through its own pointer to the output from here on either.
    source->Play();
    source->Stop();
    EXPECT_EQ(source->source(), nullptr);
}

}  // namespace
