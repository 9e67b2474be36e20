/*
 * Joins both bases in one object by handing each call of the output interface to
 * engine::AudioSource, which keeps the sound's state, so code holding either type controls the
 * same source.
 */
#pragma once
// The engine audio source seen as a ZorvAudioOutput, so that ZorvAudioSource can gate the map's sounds by the
// player's settings.
#include "ZorvLib/Lib/Helper/ZorvAudioOutput.h"
#include "engine/components/AudioSource.h"

class MapAudioOutput : public engine::AudioSource, public Zorv::ZorvAudioOutput {
public:
    // The base is named in the call here and in the methods below; a plain loop() would call this
    // override again without end.
    bool loop() const override { return engine::AudioSource::loop(); }
    void SetLoop(bool on) override { engine::AudioSource::SetLoop(on); }
    std::shared_ptr<engine::AudioClip> clip() const override { return engine::AudioSource::clip(); }
    // The pointer was taken by value, so it can be moved on without another reference count.
    void SetClip(std::shared_ptr<engine::AudioClip> c) override { engine::AudioSource::SetClip(std::move(c)); }
    float volume() const override { return engine::AudioSource::volume(); }
    void SetVolume(float v) override { engine::AudioSource::SetVolume(v); }
    float pitch() const override { return engine::AudioSource::pitch(); }
    void SetPitch(float p) override { engine::AudioSource::SetPitch(p); }
    void Play() override { engine::AudioSource::Play(); }
    void Stop() override { engine::AudioSource::Stop(); }
    void PlayOneShot(std::shared_ptr<engine::AudioClip> c, float volumeScale) override {
        engine::AudioSource::PlayOneShot(c, volumeScale);
    }
};
