#pragma once
// OGG Vorbis, the format of the game's music: encoding with a fixed stream serial (so the same samples always
// give the same bytes) and decoding, so the tool can measure what the game will actually play.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "AudioBuffer.h"

namespace synth {

class OggVorbis {
public:
    /// True when the tool was built with libvorbis.
    static bool Available();
    /// Encodes at VBR `quality` (-0.1..1); empty when encoding is not available or fails.
    static std::vector<uint8_t> Encode(const AudioBuffer& buffer, float quality, std::string_view title);
    /// Decodes a whole stream; none when it is not a Vorbis stream.
    static std::optional<AudioBuffer> Decode(const std::vector<uint8_t>& bytes);
};

}  // namespace synth
