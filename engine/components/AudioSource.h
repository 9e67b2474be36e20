#pragma once
// engine::AudioSource: plays a clip on its own mixer channel, with loop, volume, pitch and mute, plus one-shot
// sounds over it. Clips are resource names under the assets ("Music/Menu", "Sounds/tap": .wav or .ogg).
// Two sources playing music at once mix, so music cross-fades by tweening their volumes. Under the dummy
// driver (headless) or with no audio device, play state still advances with the clips' lengths.
// Disabling the component (or its object) stops it; playOnAwake plays at enable.
// There is no listener: one global volume scales every source.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class Voice;

using AudioClipPtr = std::shared_ptr<AudioClip>;

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    /// A clip by resource name; null (logged once) when missing or no App runs.
    static AudioClipPtr LoadClip(std::string_view resourceName);
    /// 0..1 multiplier of every source (the listener volume).
    static float globalVolume();
    static void SetGlobalVolume(float volume);

    const AudioClipPtr& clip() const { return clip_; }
    /// Changing the clip stops the current one.
    void SetClip(AudioClipPtr clip);
    void SetClip(std::string_view resourceName);
    bool loop() const { return loop_; }
    void SetLoop(bool on);
    /// 0..1 (clamped), applied at once to what plays.
    float volume() const { return volume_; }
    void SetVolume(float v);
    float pitch() const { return pitch_; }
    void SetPitch(float p);
    /// Silences the source without stopping it.
    bool mute() const { return mute_; }
    void SetMute(bool on);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

    /// Plays the clip from its start; refused (logged at debug level) while not active and enabled.
    void Play();
    /// Plays `clip` once at `volumeScale` × volume, over whatever plays.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    void PlayOneShot(std::string_view resourceName, float volumeScale = 1.0f);
    /// Stops the clip and every one-shot.
    void Stop();
    /// True while the clip or a one-shot plays.
    bool isPlaying() const;
    /// Seconds into the clip.
    float time() const;
    /// The mixer channel of the clip (-1 when none); tests.
    int channel() const;

    /// Re-applies volumes after the global volume changed (AudioSource does it for every source).
    void ApplyVolume();
    /// Stops and lets go of every source's mixer voice (the presentation layer closes the mixer at quit).
    static void ReleaseAllVoices();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Voice* EnsureVoice();

    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool mute_ = false;
    bool playOnAwake_ = false;
    std::unique_ptr<Voice> voice_;
};

}  // namespace engine
