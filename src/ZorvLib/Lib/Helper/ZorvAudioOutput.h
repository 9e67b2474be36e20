#pragma once
// What ZorvAudioSource needs of the engine's audio source: the clip, loop, volume and pitch, play from the start,
// stop, and a one-shot over whatever plays. A component that implements it on the same object is found by
// ZorvAudioSource; an adapter over the engine's AudioSource is the usual one.
#include <memory>

namespace engine {
class AudioClip;
}

namespace Zorv {

class ZorvAudioOutput {
public:
    virtual ~ZorvAudioOutput() = default;

    virtual bool loop() const = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual std::shared_ptr<engine::AudioClip> clip() const = 0;
    virtual void SetClip(std::shared_ptr<engine::AudioClip> clip) = 0;
    /// 0..1.
    virtual float volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    /// 1 is normal speed.
    virtual float pitch() const = 0;
    virtual void SetPitch(float pitch) = 0;

    /// Plays the clip from its start.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    /// Plays `clip` once at `volumeScale` times the volume, over whatever is playing.
    virtual void PlayOneShot(std::shared_ptr<engine::AudioClip> clip, float volumeScale) = 0;
};

}  // namespace Zorv
