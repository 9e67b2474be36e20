#pragma once
// Renders one note of a voice into a mono buffer that starts at the note's onset and ends when the voice is
// silent. Percussion goes to Drum.
#include <vector>

#include "Rng.h"
#include "VoicePatch.h"

namespace synth {

struct Note {
    double frequency = 440.0;     ///< Hz at the onset
    double frequencyEnd = 440.0;  ///< Hz at the end of the glide (the same for a steady note)
    double glide = 0.0;           ///< seconds the glide takes; 0 = the whole gate
    bool linearGlide = false;     ///< glide evenly in Hz instead of evenly in pitch
    double gate = 0.2;            ///< seconds the note is held before its release
    double velocity = 1.0;
};

class Voice {
public:
    static std::vector<float> Render(const VoicePatch& spec, const Note& note, double rate, Rng& rng);

private:
    static std::vector<float> RenderPluck(const VoicePatch& spec, const Note& note, double rate, Rng& rng);
    static void ApplyFilters(const VoicePatch& spec, const Note& note, double rate, std::vector<float>& samples);
};

}  // namespace synth
