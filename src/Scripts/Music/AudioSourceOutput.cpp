/*
 * Forwards playback calls to an engine AudioSource that is found or added on first need and then
 * kept in a Ref. Setters, Play, Stop and PlayOneShot go through Source(), which may create the
 * component, while the const getters read only the kept Ref and answer neutral values when it is
 * empty.
 */
#include "Scripts/Music/AudioSourceOutput.h"

#include "engine/core/GameObject.h"

void AudioSourceOutput::Awake() { Source(); }

// The search runs only while source_ is empty. A setter called before Awake therefore works too,
// and one called after the component is gone attaches another.
engine::AudioSource* AudioSourceOutput::Source() {
    if (!source_) {
        engine::AudioSource* found = gameObject()->GetComponent<engine::AudioSource>();
        source_ = found != nullptr ? found : gameObject()->AddComponent<engine::AudioSource>();
    }
    return source_.get();
}

bool AudioSourceOutput::loop() const { return source_ && source_->loop(); }

void AudioSourceOutput::SetLoop(bool loop) {
    if (engine::AudioSource* s = Source()) s->SetLoop(loop);
}

std::shared_ptr<engine::AudioClip> AudioSourceOutput::clip() const { return source_ ? source_->clip() : nullptr; }

void AudioSourceOutput::SetClip(std::shared_ptr<engine::AudioClip> clip) {
    if (engine::AudioSource* s = Source()) s->SetClip(std::move(clip));
}

float AudioSourceOutput::volume() const { return source_ ? source_->volume() : 1.0f; }

void AudioSourceOutput::SetVolume(float volume) {
    if (engine::AudioSource* s = Source()) s->SetVolume(volume);
}

float AudioSourceOutput::pitch() const { return source_ ? source_->pitch() : 1.0f; }

void AudioSourceOutput::SetPitch(float pitch) {
    if (engine::AudioSource* s = Source()) s->SetPitch(pitch);
}

void AudioSourceOutput::Play() {
    if (engine::AudioSource* s = Source()) s->Play();
}

void AudioSourceOutput::Stop() {
    if (engine::AudioSource* s = Source()) s->Stop();
}

void AudioSourceOutput::PlayOneShot(std::shared_ptr<engine::AudioClip> clip, float volumeScale) {
    if (engine::AudioSource* s = Source()) s->PlayOneShot(clip, volumeScale);
}
