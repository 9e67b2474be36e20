/*
 * Forwards the audio output interface to one engine AudioSource on the same object. Awake and the
 * writing calls go through source(), which finds or adds that source when none is held, while the
 * reading calls use the const Source(), which creates nothing and leaves them to answer with
 * defaults.
 */
#include "Orbline/Scripts/Gameplay/Scene/EngineAudioOutput.h"

#include "engine/core/GameObject.h"

void EngineAudioOutput::Awake() { source(); }

// An AudioSource already on the object is taken over before a new one is added, so settings made
// on it stay in use. The Ref is tested at each call, so a source that has gone is replaced.
engine::AudioSource* EngineAudioOutput::source() {
    if (!source_) {
        engine::AudioSource* found = gameObject()->GetComponent<engine::AudioSource>();
        source_ = found != nullptr ? found : gameObject()->AddComponent<engine::AudioSource>();
    }
    return source_.get();
}

bool EngineAudioOutput::loop() const { return Source() != nullptr && Source()->loop(); }

void EngineAudioOutput::SetLoop(bool loop) {
    if (engine::AudioSource* s = source()) s->SetLoop(loop);
}

std::shared_ptr<engine::AudioClip> EngineAudioOutput::clip() const { return Source() != nullptr ? Source()->clip() : nullptr; }

void EngineAudioOutput::SetClip(std::shared_ptr<engine::AudioClip> clip) {
    if (engine::AudioSource* s = source()) s->SetClip(std::move(clip));
}

// Without a source the volume and the pitch read as 1, the loop as false and the clip as null.
float EngineAudioOutput::volume() const { return Source() != nullptr ? Source()->volume() : 1.0f; }

void EngineAudioOutput::SetVolume(float volume) {
    if (engine::AudioSource* s = source()) s->SetVolume(volume);
}

float EngineAudioOutput::pitch() const { return Source() != nullptr ? Source()->pitch() : 1.0f; }

void EngineAudioOutput::SetPitch(float pitch) {
    if (engine::AudioSource* s = source()) s->SetPitch(pitch);
}

void EngineAudioOutput::Play() {
    if (engine::AudioSource* s = source()) s->Play();
}

void EngineAudioOutput::Stop() {
    if (engine::AudioSource* s = source()) s->Stop();
}

void EngineAudioOutput::PlayOneShot(std::shared_ptr<engine::AudioClip> clip, float volumeScale) {
    if (engine::AudioSource* s = source()) s->PlayOneShot(clip, volumeScale);
}
