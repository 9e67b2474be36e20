/*
 * Filters one sample at a time: Set turns type, cutoff and q into coefficients, and Process
 * applies them to the last two inputs and outputs.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>

namespace synth {

void Biquad::Set(double frequency, double q) {
    // Keeps the cutoff under half the sample rate: at 44100 Hz the ceiling is 19845 Hz.
    const double f = std::clamp(frequency, 10.0, rate * 0.45);
    const double w = 6.283185307179586 * f / rate;
    const double cosw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * std::max(q, 0.1));
    const double a0 = 1.0 + alpha;
    switch (type) {
        case FilterType::Lowpass:
            b0 = (1.0 - cosw) / 2.0;
            b1 = 1.0 - cosw;
            b2 = b0;
            break;
        case FilterType::Highpass:
            b0 = (1.0 + cosw) / 2.0;
            b1 = -(1.0 + cosw);
            b2 = b0;
            break;
        case FilterType::Bandpass:  // peak gain 1 at the centre
            b0 = alpha;
            b1 = 0.0;
            b2 = -alpha;
            break;
    }
    b0 /= a0;
    b1 /= a0;
    b2 /= a0;
    a1 = -2.0 * cosw / a0;
    a2 = (1.0 - alpha) / a0;
}

float Biquad::Process(float x) {
    // Set leaves this history alone, so the cutoff can move mid-sound without a restart.
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return static_cast<float>(y);
}

}  // namespace synth
