/*
 * Adds a room tail by feeding one mono mix into two sets of delay lines, one for each side.
 * Parallel combs build the decaying echoes, then allpasses in series thicken them, and a final mix
 * sets the stereo width. The delay lines carry over from call to call, so samples must be passed
 * in order, and the outputs hold the room sound without the dry input.
 */
#include "Reverb.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

// Mutually prime delay lengths at 44.1 kHz; the right side is offset so the two sides decorrelate.
constexpr std::array<int, 8> COMB_TUNING{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> ALLPASS_TUNING{556, 441, 341, 225};
constexpr int STEREO_SPREAD = 23;
constexpr float INPUT_GAIN = 0.015f;
constexpr float OUTPUT_GAIN = 3.0f;

// Keeps delay times equal at other rates: 1116 samples become 1215 at 48 kHz. The minimum of 1
// keeps the buffers from being empty, since Process reads one before checking its index.
size_t Scaled(int samples, double rate) {
    return static_cast<size_t>(std::max(1.0, std::round(samples * rate / 44100.0)));
}

}  // namespace

float Reverb::Comb::Process(float x, float fb, float dampAmount) {
    const float out = buffer[index];
    // A one-pole low-pass inside the loop: the higher dampAmount is, the faster high frequencies
    // fade with each pass.
    store = out * (1.0f - dampAmount) + store * dampAmount;
    // The slot is read before it is overwritten, so the buffer length is the delay.
    buffer[index] = x + store * fb;
    if (++index >= buffer.size()) index = 0;
    return out;
}

float Reverb::Allpass::Process(float x) {
    const float delayed = buffer[index];
    buffer[index] = x + delayed * 0.5f;
    if (++index >= buffer.size()) index = 0;
    return delayed - x;
}

Reverb::Reverb(double sampleRate, double size, double dampValue, double width) {
    for (size_t i = 0; i < COMB_TUNING.size(); ++i) {
        combLeft[i].buffer.assign(Scaled(COMB_TUNING[i], sampleRate), 0.0f);
        combRight[i].buffer.assign(Scaled(COMB_TUNING[i] + STEREO_SPREAD, sampleRate), 0.0f);
    }
    for (size_t i = 0; i < ALLPASS_TUNING.size(); ++i) {
        allpassLeft[i].buffer.assign(Scaled(ALLPASS_TUNING[i], sampleRate), 0.0f);
        allpassRight[i].buffer.assign(Scaled(ALLPASS_TUNING[i] + STEREO_SPREAD, sampleRate), 0.0f);
    }
    // Gives 0.7 to 0.98; staying below 1 is what makes the tail die away.
    feedback = static_cast<float>(0.7 + 0.28 * std::clamp(size, 0.0, 1.0));
    damp = static_cast<float>(0.4 * std::clamp(dampValue, 0.0, 1.0));
    const double w = std::clamp(width, 0.0, 1.0);
    // Width 1 gives gains 3 and 0, so the sides stay apart; width 0 gives 1.5 and 1.5, so both
    // outputs are equal.
    wet1 = static_cast<float>(OUTPUT_GAIN * (w / 2.0 + 0.5));
    wet2 = static_cast<float>(OUTPUT_GAIN * ((1.0 - w) / 2.0));
}

void Reverb::Process(float inLeft, float inRight, float& outLeft, float& outRight) {
    const float input = (inLeft + inRight) * INPUT_GAIN;
    float left = 0.0f;
    float right = 0.0f;
    for (size_t i = 0; i < combLeft.size(); ++i) {
        left += combLeft[i].Process(input, feedback, damp);
        right += combRight[i].Process(input, feedback, damp);
    }
    for (size_t i = 0; i < allpassLeft.size(); ++i) {
        left = allpassLeft[i].Process(left);
        right = allpassRight[i].Process(right);
    }
    outLeft = left * wet1 + right * wet2;
    outRight = right * wet1 + left * wet2;
}

}  // namespace synth
