#pragma once
// Percussion voices, each a small recipe of tones and filtered noise. `tune` scales their pitch, `d` (when
// given) their length; velocity and gain scale their level.
#include <vector>

#include "Rng.h"
#include "VoicePatch.h"

namespace synth {

class Drum {
public:
    static std::vector<float> Render(const VoicePatch& spec, double velocity, double rate, Rng& rng);
};

}  // namespace synth
