#pragma once
// Plays its object's clip shortly after the object is enabled, optionally fading it in from a low volume, and only
// while the player's sound setting is on. Disabling the object cancels a pending start and a running fade.
#include "engine/components/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PlayAudioOnStart : public engine::Component {
public:
    /// The volume a fade-in starts from.
    static constexpr float FADE_START_VOLUME = 0.2f;

    /// Seconds from enabling (or from Play) to the start.
    float delay = 0.0f;
    /// The delay on real time.
    bool useEstimatedTime = true;
    /// Seconds of game time the fade-in takes; 0 plays at full volume at once.
    float fadeTime = 0.0f;
    /// The object's own audio source (taken at creation).
    engine::Ref<engine::AudioSource> source;

    /// Schedules the start.
    void Play();
    /// Sets the clip, then Play().
    void Play(const engine::AudioClipPtr& clip);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Begin();
    static bool SoundOn();
};
