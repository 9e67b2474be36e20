/*
 * Builds a WAV file in memory: a 44-byte header, then the samples interleaved frame by frame, with
 * numbers written low byte first whatever the host's byte order.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
// Copies exactly four characters, which is why the "fmt " tag needs its trailing space.
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> WavFile::Encode(const AudioBuffer& buffer) {
    const uint16_t channels = static_cast<uint16_t>(buffer.ChannelCount());
    const uint32_t frames = static_cast<uint32_t>(buffer.Frames());
    const uint32_t dataBytes = frames * channels * 2u;
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts everything after this field: 36 more header bytes plus the data. A stereo buffer of
    // 1000 frames has 4000 data bytes, so 4036 is written.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, channels);
    Put32(out, static_cast<uint32_t>(buffer.rate));
    Put32(out, static_cast<uint32_t>(buffer.rate) * channels * 2u);
    Put16(out, static_cast<uint16_t>(channels * 2u));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (uint32_t i = 0; i < frames; ++i) {
        for (const auto& channel : buffer.channels) {
            // Clamping first keeps the cast in range; -1.0 becomes -32767, so both polarities
            // scale alike.
            const double scaled = std::round(std::clamp(static_cast<double>(channel[i]), -1.0, 1.0) * 32767.0);
            Put16(out, static_cast<uint16_t>(static_cast<int16_t>(scaled)));
        }
    }
    return out;
}

}  // namespace synth
