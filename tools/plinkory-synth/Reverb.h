#pragma once
// A small room after the classic Schroeder-Moorer design (eight damped combs, four allpasses per side), enough
// to put the dry voices in one space. Output is the wet signal only; the caller mixes it in.
#include <array>
#include <cstddef>
#include <vector>

namespace synth {

class Reverb {
public:
    /// `size` 0..1 (room length), `damp` 0..1 (how fast highs die), `width` 0..1 (stereo spread).
    Reverb(double sampleRate, double size, double damp, double width = 1.0);

    void Process(float inLeft, float inRight, float& outLeft, float& outRight);

private:
    struct Comb {
        std::vector<float> buffer;
        size_t index = 0;
        float store = 0.0f;
        float Process(float x, float feedback, float damp);
    };
    struct Allpass {
        std::vector<float> buffer;
        size_t index = 0;
        float Process(float x);
    };

    std::array<Comb, 8> combLeft, combRight;
    std::array<Allpass, 4> allpassLeft, allpassRight;
    float feedback;
    float damp;
    float wet1;
    float wet2;
};

}  // namespace synth
