#pragma once
// One sound source: a clip with loop, volume and pitch, played on its own mixer channel, plus any number of
// one-shot sounds over it. Play state is tracked from the clips' lengths and the time the system advances, so
// `IsPlaying` is the same with a real device, the dummy driver or no mixer at all.
//
// Pitch is kept but not heard: SDL2_mixer cannot resample a single channel. Play time runs at normal speed.
#include <memory>
#include <vector>

namespace engine {

class AudioClip;
class AudioSystem;

class Voice {
public:
    explicit Voice(AudioSystem& system);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// The clip `Play` plays. Changing it stops the current one.
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }
    /// 0..1, applied at once to everything the voice is playing.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    void SetPitch(float pitch);
    float Pitch() const { return pitch_; }

    /// Plays the clip from its start (restarting it when it already plays). Nothing without a clip.
    void Play();
    /// Plays `clip` once over whatever the voice plays, at `volumeScale` × the voice's volume.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    /// Stops the clip and every one-shot.
    void Stop();
    /// True while the clip or a one-shot still plays.
    bool IsPlaying() const;
    /// Seconds into the clip.
    float Time() const { return time_; }
    /// Mixer channel of the clip (-1 when not on one). For tests.
    int Channel() const { return channel_; }
    /// Mixer channels of playing one-shots. For tests.
    std::vector<int> OneShotChannels() const;

private:
    friend class AudioSystem;
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        int channel;
        float remaining;
        float volumeScale;
    };
    void Advance(float seconds);
    void StopClip();

    AudioSystem* system_;
    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool playing_ = false;
    bool channelLoops_ = false;  // whether the mixer was told to loop the clip
    float time_ = 0.0f;
    int channel_ = -1;
    std::vector<OneShot> oneShots_;
    bool sounding_ = false;  // in the system's list of voices that advance
};

}  // namespace engine
