#pragma once
// The usual audio output of a ZorvAudioSource: the engine's AudioSource on the same object, seen through the
// settings-free interface the gated source plays through. Add it before the ZorvAudioSource so that the latter
// finds it at creation.
#include <memory>

#include "ZorvLib/Lib/Helper/ZorvAudioOutput.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class EngineAudioOutput : public engine::Component, public Zorv::ZorvAudioOutput {
public:
    /// The engine source it drives (taken or added on the same object at creation).
    engine::AudioSource* source();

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
    engine::AudioSource* Source() const { return source_.get(); }
    engine::Ref<engine::AudioSource> source_;
};
