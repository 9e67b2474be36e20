#pragma once
// What the screen tests share: a headless Host, a log recorder, the player's settings, a recording audio output and
// steps measured in seconds of the Host's fixed 1/60 s frames.
#include "support/LogRecorder.h"
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ZorvLib/Core/ZorvSetting.h"
#include "ZorvLib/Lib/Helper/ZorvAudioOutput.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/testing/Host.h"
#include "engine/testing/InputDriver.h"
#include "engine/ui/RectTransform.h"

namespace screens_test {

using LogLines = testsupport::LogRecorder;

/// An audio output that records what it is asked.
class FakeOutput : public engine::Component, public Zorv::ZorvAudioOutput {
public:
    int plays = 0;
    int stops = 0;
    bool playing = false;
    bool loopValue = false;
    std::shared_ptr<engine::AudioClip> clipValue;
    float volumeValue = 1.0f;
    float pitchValue = 1.0f;

    bool loop() const override { return loopValue; }
    void SetLoop(bool loop) override { loopValue = loop; }
    std::shared_ptr<engine::AudioClip> clip() const override { return clipValue; }
    void SetClip(std::shared_ptr<engine::AudioClip> clip) override {
        if (clip != clipValue) playing = false;
        clipValue = std::move(clip);
    }
    float volume() const override { return volumeValue; }
    void SetVolume(float volume) override { volumeValue = volume; }
    float pitch() const override { return pitchValue; }
    void SetPitch(float pitch) override { pitchValue = pitch; }
    void Play() override {
        ++plays;
        playing = clipValue != nullptr;
    }
    void Stop() override {
        ++stops;
        playing = false;
    }
    void PlayOneShot(std::shared_ptr<engine::AudioClip>, float) override {}
};

class ScreensTest : public ::testing::Test {
protected:
    ScreensTest() { Settings(true, true); }

    /// The player's switches (the settings record is made on first use).
    static void Settings(bool musicOn, bool soundOn) {
        Zorv::ZorvSetting* setting = Zorv::ZorvSetting::Instance();
        if (setting->userSetting() == nullptr) setting->Initialize();
        setting->userSetting()->musicOn = musicOn;
        setting->userSetting()->soundOn = soundOn;
    }
    static Zorv::ZorvSetting::UserSetting& UserSetting() { return *Zorv::ZorvSetting::Instance()->userSetting(); }

    /// Steps whole frames until `seconds` of real time have passed since the Host started.
    void StepTo(double seconds) {
        while (engine::Time::unscaledTimeAsDouble() + 1e-6 < seconds) host.Step();
    }
    void StepFor(double seconds) { StepTo(engine::Time::unscaledTimeAsDouble() + seconds); }
    static double Now() { return engine::Time::unscaledTimeAsDouble(); }

    /// A tap at the centre of a UI element (press in one frame, release in the next).
    void Tap(const engine::GameObject* go) { input.Tap(engine::RectTransform::Of(go)->WorldRect().center()); }

    LogLines log;
    engine::testing::Host host;
    engine::testing::InputDriver input{host};
};

}  // namespace screens_test
