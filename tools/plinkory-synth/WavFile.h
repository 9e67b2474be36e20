#pragma once
// 16-bit PCM WAV, the format of the game's sound effects.
#include <cstdint>
#include <vector>

#include "AudioBuffer.h"

namespace synth {

class WavFile {
public:
    /// The whole file: RIFF header and samples rounded to 16 bits (clamped to full scale).
    static std::vector<uint8_t> Encode(const AudioBuffer& buffer);
};

}  // namespace synth
