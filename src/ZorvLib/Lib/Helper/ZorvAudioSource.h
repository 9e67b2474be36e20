#pragma once
// An audio source that sounds only when the player's settings allow: bound to MUSIC it plays only while music is
// on, bound to SOUND only while sound is on, bound to NONE never through the gated calls. The settings are read
// at the moment of a request: switching music or sound off does not stop what already plays.
//
// `source` is the output it plays through; when the scene leaves it empty, a component implementing
// ZorvAudioOutput on the same object is taken at creation. Without one every request is ignored.
#include <memory>

#include "ZorvLib/Lib/Helper/ZorvAudioOutput.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ZorvAudioSource : public engine::Component {
public:
    enum class SettingBinding : int32_t { NONE = 0, MUSIC = 1, SOUND = 2 };

    /// Play on the component's first frame.
    bool playOnStart = false;
    /// Play whenever the component is enabled.
    bool playOnEnable = false;
    SettingBinding binding = SettingBinding::NONE;

    /// Plays through `output`, a component (kept as a weak handle: it reads as none once destroyed).
    void SetSource(engine::Component* output);
    /// The output in use, or null.
    Zorv::ZorvAudioOutput* source() const;

    /// Takes the output on the same object when none is set; logs "<object> - add AudioSource" when there is none.
    void Check();
    /// Whether the binding's setting allows sound now (never before the user settings exist).
    bool CanPlay() const;
    /// Plays from the start of the clip, when CanPlay.
    void Play();
    /// Stops, whatever the settings.
    void Stop();
    /// Plays `clip` once over whatever plays, when CanPlay.
    void PlayOneShot(std::shared_ptr<engine::AudioClip> clip);
    void PlayOneShot(std::shared_ptr<engine::AudioClip> clip, float vol);

    // Pass-through to the output (defaults read when there is none: no loop, no clip, volume and pitch 1).
    bool loop() const;
    void SetLoop(bool value);
    std::shared_ptr<engine::AudioClip> clip() const;
    void SetClip(std::shared_ptr<engine::AudioClip> value);
    float volume() const;
    void SetVolume(float value);
    float pitch() const;
    void SetPitch(float value);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    engine::Ref<engine::Component> source_;
};
