#pragma once
// The engine's AudioSource seen through ZorvAudioOutput, so that a ZorvAudioSource (which asks the player's music
// and sound settings) can drive it. It takes the AudioSource on its own object, adding one when there is none; add
// it before the ZorvAudioSource so that the latter finds it at creation.
#include <memory>

#include "ZorvLib/Lib/Helper/ZorvAudioOutput.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AudioSourceOutput : public engine::Component, public Zorv::ZorvAudioOutput {
public:
    /// The engine source driven; null before creation or once it is gone.
    engine::AudioSource* engineSource() const { return source_.get(); }

    bool loop() const override;
    void SetLoop(bool loop) override;
    std::shared_ptr<engine::AudioClip> clip() const override;
    void SetClip(std::shared_ptr<engine::AudioClip> clip) override;
    float volume() const override;
    void SetVolume(float volume) override;
    float pitch() const override;
    void SetPitch(float pitch) override;
    void Play() override;
    void Stop() override;
    void PlayOneShot(std::shared_ptr<engine::AudioClip> clip, float volumeScale) override;

protected:
    void Awake() override;

private:
    engine::AudioSource* Source();
    engine::Ref<engine::AudioSource> source_;
};
