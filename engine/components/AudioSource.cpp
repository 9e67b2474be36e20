/*
 * Settings are kept in each source, while the mixer voice that plays them is made on the first
 * Play or PlayOneShot that passes its checks. The setters here store the value first and forward
 * it if a voice exists, so settings made earlier reach the voice when EnsureVoice builds it. Live
 * sources register in one shared state, through which the global volume reaches them and their
 * voices can be released together.
 */
#include "engine/components/AudioSource.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Voice.h"
#include "engine/core/Log.h"
#include "engine/render/Presentation.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

const std::vector<std::string> AUDIO_EXTENSIONS = {".wav", ".ogg"};

struct AudioState {
    std::set<AudioSource*> sources;
    // Clip names already warned about; a name asked for again and still missing stays quiet.
    std::set<std::string, std::less<>> reported;
    float globalVolume = 1.0f;
};

// A function-local static is built on first use, so a source constructed during static
// initialisation already finds it.
AudioState& S() {
    static AudioState state;
    return state;
}

}  // namespace

AudioSource::AudioSource() { S().sources.insert(this); }

AudioSource::~AudioSource() {
    // Leaves the set before anything else, since SetGlobalVolume and ReleaseAllVoices follow the
    // raw pointers in it.
    S().sources.erase(this);
    voice_.reset();
}

AudioClipPtr AudioSource::LoadClip(std::string_view resourceName) {
    Presentation* p = Presentation::Get();
    if (p == nullptr || resourceName.empty()) return nullptr;
    auto path = Resources::ResolvePath(resourceName, AUDIO_EXTENSIONS);
    if (!path) {
        if (S().reported.emplace(resourceName).second) {
            Log::Warning("Audio clip \"" + std::string(resourceName) + "\" not found");
        }
        return nullptr;
    }
    return p->audio().LoadClip(path->string());
}

float AudioSource::globalVolume() { return S().globalVolume; }

void AudioSource::SetGlobalVolume(float volume) {
    S().globalVolume = std::clamp(volume, 0.0f, 1.0f);
    for (AudioSource* s : S().sources) s->ApplyVolume();
}

// Sources stay registered and keep their settings, so a later Play can build a new voice through
// EnsureVoice while a Presentation exists.
void AudioSource::ReleaseAllVoices() {
    for (AudioSource* s : S().sources) {
        if (s->voice_) s->voice_->Stop();
        s->voice_.reset();
    }
}

Voice* AudioSource::EnsureVoice() {
    if (voice_) return voice_.get();
    Presentation* p = Presentation::Get();
    if (p == nullptr) return nullptr;
    voice_ = std::make_unique<Voice>(p->audio());
    voice_->SetClip(clip_);
    voice_->SetLoop(loop_);
    voice_->SetPitch(pitch_);
    // Has to follow the creation of voice_, because ApplyVolume does nothing without one.
    ApplyVolume();
    return voice_.get();
}

void AudioSource::ApplyVolume() {
    // Volume 0.5 under a global volume of 0.5 gives 0.25. Muting sends 0 but leaves volume_ alone,
    // so unmuting restores the level.
    if (voice_) voice_->SetVolume(mute_ ? 0.0f : volume_ * S().globalVolume);
}

void AudioSource::SetClip(AudioClipPtr clip) {
    // Setting the clip that is already set leaves the voice untouched, so it is not interrupted.
    if (clip == clip_) return;
    clip_ = std::move(clip);
    if (voice_) voice_->SetClip(clip_);
}

void AudioSource::SetClip(std::string_view resourceName) { SetClip(LoadClip(resourceName)); }

void AudioSource::SetLoop(bool on) {
    loop_ = on;
    if (voice_) voice_->SetLoop(on);
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetPitch(float p) {
    pitch_ = p;
    if (voice_) voice_->SetPitch(p);
}

void AudioSource::SetMute(bool on) {
    mute_ = on;
    ApplyVolume();
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Debug("AudioSource '" + name() + "': Play while disabled is ignored");
        return;
    }
    if (!clip_) return;
    if (Voice* v = EnsureVoice()) v->Play();
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    // The source's own clip_ is not needed here: a source without one can still play one-shots.
    if (!clip || !isActiveAndEnabled()) return;
    if (Voice* v = EnsureVoice()) v->PlayOneShot(clip, volumeScale);
}

void AudioSource::PlayOneShot(std::string_view resourceName, float volumeScale) {
    PlayOneShot(LoadClip(resourceName), volumeScale);
}

void AudioSource::Stop() {
    if (voice_) voice_->Stop();
}

bool AudioSource::isPlaying() const { return voice_ && voice_->IsPlaying(); }

float AudioSource::time() const { return voice_ ? voice_->Time() : 0.0f; }

int AudioSource::channel() const { return voice_ ? voice_->Channel() : -1; }

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    Stop();
    voice_.reset();
}

}  // namespace engine
