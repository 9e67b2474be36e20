/*
 * Stands between callers and an audio output and applies the player's sound and music switches.
 * Play and PlayOneShot ask CanPlay first, while Stop and the property calls go straight to the
 * output. Each call fetches the output anew through source(), so one that is missing or destroyed
 * reads as null and the call does nothing or returns a default. Awake looks the output up;
 * OnEnable and Start may then play through it.
 */
#include "ZorvLib/Lib/Helper/ZorvAudioSource.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvSetting.h"
#include "engine/core/GameObject.h"

// A component of the wrong kind also clears the earlier output, so later requests are ignored
// instead of sounding through the old one. Null clears it without an error.
void ZorvAudioSource::SetSource(engine::Component* output) {
    if (output != nullptr && dynamic_cast<Zorv::ZorvAudioOutput*>(output) == nullptr) {
        ZorvLog::Error(name() + " - the audio source given is not an audio output");
        source_.reset();
        return;
    }
    source_ = output;
}

Zorv::ZorvAudioOutput* ZorvAudioSource::source() const {
    // The handle stores a Component, so the cast crosses over to the output interface; a null
    // handle stays null.
    return dynamic_cast<Zorv::ZorvAudioOutput*>(source_.get());
}

// An output that is already set and alive is kept. The object is searched only when there is none,
// and the error is logged only if that search fails too.
void ZorvAudioSource::Check() {
    if (source() == nullptr) {
        auto* output = gameObject()->GetComponent<Zorv::ZorvAudioOutput>();
        source_ = dynamic_cast<engine::Component*>(output);
    }
    if (source() == nullptr) ZorvLog::Error(name() + " - add AudioSource");
}

bool ZorvAudioSource::CanPlay() const {
    // Must come first: the settings are read through the instance below, which is reached only
    // once user settings exist.
    if (!Zorv::ZorvSetting::HasUserSetting()) return false;
    const Zorv::ZorvSetting::UserSetting* setting = Zorv::ZorvSetting::Instance()->userSetting();
    switch (binding) {
        case SettingBinding::SOUND: return setting->soundOn;
        case SettingBinding::MUSIC: return setting->musicOn;
        default: return false;
    }
}

void ZorvAudioSource::Play() {
    Zorv::ZorvAudioOutput* output = source();
    if (output != nullptr && CanPlay()) output->Play();
}

// Does not ask CanPlay, so music started earlier can still be stopped after the player has
// switched music off.
void ZorvAudioSource::Stop() {
    if (Zorv::ZorvAudioOutput* output = source()) output->Stop();
}

void ZorvAudioSource::PlayOneShot(std::shared_ptr<engine::AudioClip> clip) { PlayOneShot(std::move(clip), 1.0f); }

void ZorvAudioSource::PlayOneShot(std::shared_ptr<engine::AudioClip> clip, float vol) {
    Zorv::ZorvAudioOutput* output = source();
    if (output != nullptr && CanPlay()) output->PlayOneShot(std::move(clip), vol);
}

bool ZorvAudioSource::loop() const {
    const Zorv::ZorvAudioOutput* output = source();
    return output != nullptr && output->loop();
}

void ZorvAudioSource::SetLoop(bool value) {
    if (Zorv::ZorvAudioOutput* output = source()) output->SetLoop(value);
}

std::shared_ptr<engine::AudioClip> ZorvAudioSource::clip() const {
    const Zorv::ZorvAudioOutput* output = source();
    return output != nullptr ? output->clip() : nullptr;
}

void ZorvAudioSource::SetClip(std::shared_ptr<engine::AudioClip> value) {
    if (Zorv::ZorvAudioOutput* output = source()) output->SetClip(std::move(value));
}

float ZorvAudioSource::volume() const {
    const Zorv::ZorvAudioOutput* output = source();
    return output != nullptr ? output->volume() : 1.0f;
}

void ZorvAudioSource::SetVolume(float value) {
    if (Zorv::ZorvAudioOutput* output = source()) output->SetVolume(value);
}

float ZorvAudioSource::pitch() const {
    const Zorv::ZorvAudioOutput* output = source();
    return output != nullptr ? output->pitch() : 1.0f;
}

void ZorvAudioSource::SetPitch(float value) {
    if (Zorv::ZorvAudioOutput* output = source()) output->SetPitch(value);
}

void ZorvAudioSource::Awake() { Check(); }

void ZorvAudioSource::OnEnable() {
    // Play checks CanPlay again, so the gate holds for direct callers as well.
    if (playOnEnable && CanPlay()) Play();
}

void ZorvAudioSource::Start() {
    if (playOnStart && CanPlay()) Play();
}
