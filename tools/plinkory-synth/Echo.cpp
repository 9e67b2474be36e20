/*
 * Delays a stereo signal in two ring buffers whose length is the delay, feeding each side's
 * softened repeat into the other.
 */
#include "Echo.h"

#include <algorithm>
#include <cmath>

namespace synth {

Echo::Echo(double sampleRate, double delaySeconds, double feedbackValue, double dampValue)
    : left(static_cast<size_t>(std::max(1.0, std::round(delaySeconds * sampleRate))), 0.0f),
      right(left.size(), 0.0f),
      feedback(static_cast<float>(std::clamp(feedbackValue, 0.0, 0.95))),
      damp(static_cast<float>(std::clamp(dampValue, 0.0, 0.95))) {}

void Echo::Process(float inLeft, float inRight, float& outLeft, float& outRight) {
    outLeft = left[index];
    outRight = right[index];
    lowLeft = outLeft * (1.0f - damp) + lowLeft * damp;
    lowRight = outRight * (1.0f - damp) + lowRight * damp;
    // The old sample is read out above before this overwrites it; feedback stays at or below 0.95,
    // so repeats die away.
    left[index] = inLeft + lowRight * feedback;
    right[index] = inRight + lowLeft * feedback;
    if (++index >= left.size()) index = 0;
}

}  // namespace synth
