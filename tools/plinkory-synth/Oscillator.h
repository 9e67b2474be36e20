#pragma once
// A band-limited oscillator (polyBLEP for the waves with edges), driven one sample at a time so that its
// frequency may change every sample (vibrato, sweeps, FM).

namespace synth {

enum class Waveform { Sine, Triangle, Saw, Square, Pulse };

class Oscillator {
public:
    Oscillator(Waveform wave, double sampleRate, double startPhase = 0.0)
        : wave(wave), rate(sampleRate), phase(startPhase) {}

    /// Duty cycle of the pulse wave, 0.05..0.95.
    void SetDuty(double value) { duty = value < 0.05 ? 0.05 : (value > 0.95 ? 0.95 : value); }
    /// Next sample at `frequency` Hz, with `phaseOffset` (in cycles) added for phase modulation.
    float Next(double frequency, double phaseOffset = 0.0);

private:
    Waveform wave;
    double rate;
    double phase;
    double duty = 0.5;
};

}  // namespace synth
