/*
 * Turns enabling the object, or a call to Play(), into a delayed Begin(), which looks up the
 * source if needed and starts it. The sound setting is read when the delay ends, so a change made
 * during the wait counts.
 */
#include "Scripts/Music/PlayAudioOnStart.h"

#include "ZorvLib/Core/ZorvSetting.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"

void PlayAudioOnStart::Awake() { source = GetComponent<engine::AudioSource>(); }

void PlayAudioOnStart::OnEnable() { Play(); }

void PlayAudioOnStart::OnDisable() { engine::Tween::CancelAll(gameObject()); }

bool PlayAudioOnStart::SoundOn() {
    return Zorv::ZorvSetting::HasUserSetting() && Zorv::ZorvSetting::Instance()->userSetting()->soundOn;
}

void PlayAudioOnStart::Play() {
    engine::Ref<PlayAudioOnStart> self = this;
    engine::Tween::DelayedCall(
        gameObject(), delay,
        [self] {
            if (self) self->Begin();
        },
        useEstimatedTime);
}

void PlayAudioOnStart::Play(const engine::AudioClipPtr& clip) {
    if (!source) source = GetComponent<engine::AudioSource>();
    if (source) source->SetClip(clip);
    Play();
}

void PlayAudioOnStart::Begin() {
    if (!source) source = GetComponent<engine::AudioSource>();
    // The engine source knows nothing of the player's settings, so the sound switch is asked here.
    if (!source || !SoundOn()) return;
    if (fadeTime > 0.0f) {
        // The source's own volume is the fade's goal, so it is read before being lowered: at 0.8
        // with a fadeTime of 2, the sound climbs from 0.2 to 0.8 in two seconds.
        const float target = source->volume();
        source->SetVolume(FADE_START_VOLUME);
        engine::Ref<engine::AudioSource> fading = source;
        engine::Tween::Value(gameObject(), FADE_START_VOLUME, target, fadeTime, [fading](float v) {
            if (fading) fading->SetVolume(v);
        });
    }
    source->Play();
}
