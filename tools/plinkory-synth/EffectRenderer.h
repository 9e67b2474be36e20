#pragma once
// Turns an effect description into finished mono clips: voices mixed, echo and room added, levelled to the
// description's peak, with clean ends (or a seamless loop).
#include <string>
#include <vector>

#include "AudioBuffer.h"
#include "EffectPatch.h"

namespace synth {

struct RenderedClip {
    std::string path;
    AudioBuffer audio;
    bool loop = false;
};

class EffectRenderer {
public:
    static constexpr int SAMPLE_RATE = 44100;

    /// One clip, or one per variant ("Sounds/myPop" → "Sounds/myPop1", "Sounds/myPop2", ...).
    static std::vector<RenderedClip> Render(const EffectPatch& patch);

private:
    static AudioBuffer RenderOne(const EffectPatch& patch, double transpose);
};

}  // namespace synth
