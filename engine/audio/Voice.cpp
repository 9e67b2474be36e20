/*
 * Tracks what one source is playing by counting seconds, while the AudioSystem does the actual
 * mixing on channels borrowed from it. Play and PlayOneShot acquire a channel, start the clip
 * there and report the voice through NoteSounding. Advance then moves the clocks on and gives
 * channels back when a sound's time is up. A channel held here is released once, by StopClip, Stop
 * or Advance, and its number is forgotten at the same time.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

Voice::Voice(AudioSystem& system) : system_(&system) { system_->Register(this); }

Voice::~Voice() {
    Stop();
    if (system_) system_->Unregister(this);
}

void Voice::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    StopClip();
    clip_ = std::move(clip);
}

void Voice::SetVolume(float volume) {
    // std::clamp would pass a NaN through, so a non-finite volume becomes silence instead.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (!system_) return;
    system_->SetVolume(channel_, volume_);
    // Each one-shot keeps its own scale, so a voice at 0.5 with a shot at 0.8 plays it at 0.4.
    for (const auto& shot : oneShots_) system_->SetVolume(shot.channel, volume_ * shot.volumeScale);
}

void Voice::SetPitch(float pitch) {
    if (std::isfinite(pitch)) pitch_ = pitch;
}

void Voice::StopClip() {
    if (system_ && channel_ >= 0) system_->ReleaseChannel(channel_);
    channel_ = -1;
    playing_ = false;
    time_ = 0.0f;
}

void Voice::Play() {
    if (!clip_) return;
    StopClip();
    playing_ = true;
    time_ = 0.0f;
    // Remembers what the mixer was told, since SetLoop may change loop_ during play.
    channelLoops_ = loop_;
    if (!system_) return;
    system_->NoteSounding(this);
    channel_ = system_->AcquireChannel(this);
    system_->PlayOnChannel(channel_, *clip_, loop_, volume_);
}

void Voice::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip || clip->Length() <= 0.0f) return;
    const float scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 1.0f;
    const int channel = system_ ? system_->AcquireChannel(this) : -1;
    if (system_) system_->PlayOnChannel(channel, *clip, false, volume_ * scale);
    // Read before the push_back, whose first element moves `clip` away and leaves it null.
    const float length = clip->Length();
    oneShots_.push_back({std::move(clip), channel, length, scale});
    if (system_) system_->NoteSounding(this);
}

void Voice::Stop() {
    StopClip();
    for (const auto& shot : oneShots_) {
        if (system_ && shot.channel >= 0) system_->ReleaseChannel(shot.channel);
    }
    oneShots_.clear();
}

bool Voice::IsPlaying() const { return playing_ || !oneShots_.empty(); }

std::vector<int> Voice::OneShotChannels() const {
    std::vector<int> channels;
    for (const auto& shot : oneShots_) channels.push_back(shot.channel);
    return channels;
}

void Voice::Advance(float seconds) {
    if (playing_ && clip_) {
        const float length = clip_->Length();
        time_ += seconds;
        if (time_ >= length) {
            // A looping clip of 2 s at 1.9 s, advanced by 0.3 s, wraps to 0.2 s. A clip of zero
            // length is stopped even when looping, because fmod by zero gives NaN.
            if (loop_ && length > 0.0f) {
                time_ = std::fmod(time_, length);
                // Looping was switched on after Play: the mixer has stopped, so start the next round.
                if (!channelLoops_ && system_) {
                    if (channel_ < 0) channel_ = system_->AcquireChannel(this);
                    system_->PlayOnChannel(channel_, *clip_, true, volume_);
                    channelLoops_ = true;
                }
            } else {
                StopClip();
            }
        }
    }
    for (auto it = oneShots_.begin(); it != oneShots_.end();) {
        it->remaining -= seconds;
        if (it->remaining <= 0.0f) {
            if (system_ && it->channel >= 0) system_->ReleaseChannel(it->channel);
            it = oneShots_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
