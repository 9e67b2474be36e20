/*
 * Holds the samples the renderer mixes and scales; the constructor and Resize fill new frames with
 * silence.
 */
#pragma once
// Planar float audio: one vector per channel, samples nominally in [-1, 1].
#include <cstddef>
#include <vector>

namespace synth {

struct AudioBuffer {
    int rate = 44100;
    std::vector<std::vector<float>> channels;

    AudioBuffer() = default;
    AudioBuffer(int sampleRate, int channelCount, size_t frames)
        : rate(sampleRate), channels(static_cast<size_t>(channelCount), std::vector<float>(frames, 0.0f)) {}

    // Channel 0 stands for them all, so every channel must be kept at the same length, as the
    // constructor and Resize do.
    size_t Frames() const { return channels.empty() ? 0 : channels[0].size(); }
    int ChannelCount() const { return static_cast<int>(channels.size()); }
    double Seconds() const { return rate > 0 ? static_cast<double>(Frames()) / rate : 0.0; }
    void Resize(size_t frames) {
        for (auto& channel : channels) channel.resize(frames, 0.0f);
    }
};

}  // namespace synth
