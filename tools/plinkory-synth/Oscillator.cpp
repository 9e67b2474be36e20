#include "Oscillator.h"

#include <cmath>

namespace synth {
namespace {

constexpr double TWO_PI = 6.283185307179586;

// Smooths the step of a naive wave at phase t (0..1) with increment dt: removes most of the aliasing.
double PolyBlep(double t, double dt) {
    if (dt <= 0.0) return 0.0;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Wrap(double x) { return x - std::floor(x); }

}  // namespace

float Oscillator::Next(double frequency, double phaseOffset) {
    const double dt = std::fabs(frequency) / rate;
    const double t = Wrap(phase + phaseOffset);
    double value = 0.0;
    switch (wave) {
        case Waveform::Sine:
            value = std::sin(TWO_PI * t);
            break;
        case Waveform::Saw:
            value = 2.0 * t - 1.0 - PolyBlep(t, dt);
            break;
        case Waveform::Square:
        case Waveform::Pulse: {
            const double width = wave == Waveform::Square ? 0.5 : duty;
            value = (t < width ? 1.0 : -1.0) + PolyBlep(t, dt) - PolyBlep(Wrap(t - width + 1.0), dt);
            if (wave == Waveform::Pulse) value -= 2.0 * width - 1.0;  // keep it centred on zero
            break;
        }
        case Waveform::Triangle:
            // Its harmonics fall by 12 dB an octave: the naive shape aliases too little to hear.
            value = 1.0 - 4.0 * std::fabs(t - 0.5);
            break;
    }
    phase = Wrap(phase + dt);
    return static_cast<float>(value);
}

}  // namespace synth
