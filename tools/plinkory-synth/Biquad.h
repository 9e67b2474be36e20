#pragma once
// Second-order filter after the audio-EQ cookbook; the cutoff may be moved while it runs (sweeps, envelopes).

namespace synth {

enum class FilterType { Lowpass, Highpass, Bandpass };

class Biquad {
public:
    Biquad(FilterType type, double sampleRate) : type(type), rate(sampleRate) {}

    /// Sets cutoff (or centre) in Hz and resonance q (0.707 is flat).
    void Set(double frequency, double q);
    float Process(float x);

private:
    FilterType type;
    double rate;
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

}  // namespace synth
