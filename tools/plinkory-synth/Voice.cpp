/*
 * Turns one note into a buffer of samples. Voice::Render sends drums to Drum and plucked strings
 * to RenderPluck; other waves run through an oscillator loop, then ApplyFilters, then a last pass
 * for envelope, gain and velocity. The envelope sets the buffer length for both paths rendered
 * here. Noise, breath, unison phases and the pick draw from the caller's Rng, so adding or moving
 * a draw changes the samples that follow.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Biquad.h"
#include "Drum.h"
#include "Envelope.h"
#include "Oscillator.h"

namespace synth {
namespace {

constexpr double TWO_PI = 6.283185307179586;
constexpr double MIN_ATTACK = 0.0005;  // even a hard attack starts from zero, so no voice clicks in
constexpr int FILTER_UPDATE = 16;      // samples between cutoff updates of a moving filter

Envelope MakeEnvelope(const VoicePatch& spec) {
    return Envelope(std::max(spec.attack, MIN_ATTACK), spec.decay, spec.sustain, spec.release, spec.curve);
}

// Glides in equal pitch steps unless the note asks for linear: halfway from 440 to 880 Hz is about
// 622 Hz by ratio but 660 Hz in linear mode. The ratio form divides by the start frequency, which
// must not be zero. With neither glide nor gate the note sits at frequencyEnd.
double Glide(const Note& note, double t) {
    const double span = note.glide > 0.0 ? note.glide : note.gate;
    const double x = span > 0.0 ? std::clamp(t / span, 0.0, 1.0) : 1.0;
    if (note.linearGlide) return note.frequency + (note.frequencyEnd - note.frequency) * x;
    return note.frequency * std::pow(note.frequencyEnd / note.frequency, x);
}

// Moves by equal ratios, so halfway from 200 to 800 Hz is 400 Hz. Equal ends return before the
// division, and a zero span holds the start value, where Glide would jump to the end.
double Sweep(double from, double to, double t, double span) {
    if (from == to || span <= 0.0) return from;
    const double x = std::clamp(t / span, 0.0, 1.0);
    return from * std::pow(to / from, x);
}

// Noise and Fm land in the default: the FM carrier is a sine, while Noise never advances the
// oscillators built for it.
Waveform ToWaveform(Wave wave) {
    switch (wave) {
        case Wave::Triangle: return Waveform::Triangle;
        case Wave::Saw: return Waveform::Saw;
        case Wave::Square: return Waveform::Square;
        case Wave::Pulse: return Waveform::Pulse;
        default: return Waveform::Sine;
    }
}

}  // namespace

std::vector<float> Voice::Render(const VoicePatch& spec, const Note& note, double rate, Rng& rng) {
    if (VoicePatch::IsDrum(spec.wave)) return Drum::Render(spec, note.velocity, rate, rng);
    if (spec.wave == Wave::Pluck) return RenderPluck(spec, note, rate, rng);

    const Envelope envelope = MakeEnvelope(spec);
    // The extra frame keeps the buffer from being empty even when the envelope has no length.
    const size_t frames = static_cast<size_t>(std::ceil(envelope.Length(note.gate) * rate)) + 1;
    std::vector<float> out(frames, 0.0f);

    std::vector<Oscillator> voices;
    std::vector<double> detuneRatio;
    const int unison = std::max(1, spec.unison);
    for (int u = 0; u < unison; ++u) {
        // A single voice starts at phase 0 (a sine starts at zero); a unison stack at random phases so it
        // does not start with one big spike.
        voices.emplace_back(ToWaveform(spec.wave), rate, unison > 1 ? rng.Uniform() : 0.0);
        voices.back().SetDuty(spec.duty);
        // Spreads the voices evenly around the note: three voices with a detune of 12 sit at -6, 0
        // and +6 cents. The test for one voice also avoids dividing by zero.
        const double cents = unison > 1 ? spec.detune * (static_cast<double>(u) / (unison - 1) - 0.5) : 0.0;
        detuneRatio.push_back(std::pow(2.0, cents / 1200.0));
    }
    Oscillator second(Waveform::Sine, rate), third(Waveform::Sine, rate), modulator(Waveform::Sine, rate);
    // Voices at unrelated phases add in power rather than amplitude, so the sum grows with the
    // square root of their number; four voices are scaled by 0.5.
    const double voiceScale = 1.0 / std::sqrt(static_cast<double>(unison));

    for (size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        double semis = 0.0;
        if (spec.vibDepth > 0.0 && t > spec.vibDelay) {
            // Vibrato swells over a quarter second, and its sine counts from the end of the delay,
            // so the pitch does not jump when it sets in.
            const double fadeIn = std::min(1.0, (t - spec.vibDelay) / 0.25);
            semis += spec.vibDepth * fadeIn * std::sin(TWO_PI * spec.vibRate * (t - spec.vibDelay));
        }
        // The offset decays exponentially: a drop of 12 semitones has about 4.4 left after
        // dropTime seconds.
        if (spec.dropSemis != 0.0 && spec.dropTime > 0.0) semis += spec.dropSemis * std::exp(-t / spec.dropTime);
        const double f = Glide(note, t) * std::pow(2.0, semis / 12.0);

        double sample = 0.0;
        if (spec.wave == Wave::Noise) {
            sample = rng.Bipolar();
        } else if (spec.wave == Wave::Fm) {
            double index = spec.fmIndex;
            if (spec.fmIndexDecay > 0.0) {
                index = spec.fmIndexEnd + (spec.fmIndex - spec.fmIndexEnd) * std::exp(-t / spec.fmIndexDecay);
            }
            // Sidebands reach about (index + 1) modulator frequencies from the carrier; past Nyquist they fold
            // back as low, unrelated tones, so a high note gets a gentler index.
            const double modulatorHz = f * spec.fmRatio;
            // At 44100 Hz with f = 2000 and a ratio of 2, the limit is (19845 - 2000) / 4000 - 1,
            // about 3.46, so an index of 5 is cut to that. A carrier too near the limit gets 0 and
            // stays a plain sine.
            if (modulatorHz > 0.0) index = std::min(index, std::max(0.0, (0.45 * rate - f) / modulatorHz - 1.0));
            // Advanced once per sample, outside the unison loop, because all voices share it; a
            // call per voice would multiply its speed.
            const double mod = modulator.Next(f * spec.fmRatio);
            for (int u = 0; u < unison; ++u) {
                sample += voices[static_cast<size_t>(u)].Next(f * detuneRatio[static_cast<size_t>(u)],
                                                              index * mod / TWO_PI);
            }
            sample *= voiceScale;
        } else {
            for (int u = 0; u < unison; ++u) {
                sample += voices[static_cast<size_t>(u)].Next(f * detuneRatio[static_cast<size_t>(u)]);
            }
            sample *= voiceScale;
        }
        // The harmonics follow the undetuned pitch and are added after the unison scaling, so
        // their level does not depend on the voice count.
        if (spec.harm2 != 0.0) sample += spec.harm2 * second.Next(2.0 * f);
        if (spec.harm3 != 0.0) sample += spec.harm3 * third.Next(3.0 * f);
        if (spec.breath != 0.0) sample += spec.breath * rng.Bipolar();
        if (spec.tremDepth > 0.0) {
            // The gain swings between 1 - tremDepth and 1; a depth of 0.4 starts at 0.8 and moves
            // between 0.6 and 1.
            sample *= 1.0 - spec.tremDepth * (0.5 + 0.5 * std::sin(TWO_PI * spec.tremRate * t));
        }
        out[i] = static_cast<float>(sample);
    }

    // Filtering comes before the envelope, so any ringing of the filters fades out with the note.
    ApplyFilters(spec, note, rate, out);
    for (size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        out[i] = static_cast<float>(out[i] * envelope.Level(t, note.gate) * spec.gain * note.velocity);
    }
    return out;
}

// Filters the buffer in place. A start frequency of 0 switches a filter off, whatever its end
// frequency says.
void Voice::ApplyFilters(const VoicePatch& spec, const Note& note, double rate, std::vector<float>& samples) {
    const bool lowpass = spec.lowpass > 0.0;
    const bool highpass = spec.highpass > 0.0;
    const bool bandpass = spec.bandpass > 0.0;
    if (!lowpass && !highpass && !bandpass) return;
    const Envelope envelope = MakeEnvelope(spec);
    const double span = std::max(note.gate, 1e-3);
    Biquad lp(FilterType::Lowpass, rate), hp(FilterType::Highpass, rate), bp(FilterType::Bandpass, rate);
    for (size_t i = 0; i < samples.size(); ++i) {
        // True for sample 0 as well, so each active filter has its coefficients before it
        // processes anything.
        if (i % FILTER_UPDATE == 0) {
            const double t = static_cast<double>(i) / rate;
            if (lowpass) {
                // The sweep is by ratio, but the envelope adds plain Hz: a cutoff of 400 with
                // filterEnv 2000 reaches 2400 at full level.
                const double cutoff = Sweep(spec.lowpass, spec.lowpassEnd, t, span) + spec.filterEnv * envelope.Level(t, note.gate);
                lp.Set(cutoff, spec.q);
            }
            if (highpass) hp.Set(Sweep(spec.highpass, spec.highpassEnd, t, span), 0.707);
            if (bandpass) bp.Set(Sweep(spec.bandpass, spec.bandpassEnd, t, span), spec.q);
        }
        float x = samples[i];
        if (highpass) x = hp.Process(x);
        if (bandpass) x = bp.Process(x);
        if (lowpass) x = lp.Process(x);
        samples[i] = x;
    }
}

std::vector<float> Voice::RenderPluck(const VoicePatch& spec, const Note& note, double rate, Rng& rng) {
    const Envelope envelope = MakeEnvelope(spec);
    const size_t frames = static_cast<size_t>(std::ceil(envelope.Length(note.gate) * rate)) + 1;
    std::vector<float> out(frames, 0.0f);

    // The bounds size the delay line: 20 Hz at 44100 Hz needs about 2205 samples, and the upper
    // limit keeps the period at four samples or more.
    const double frequency = std::clamp(note.frequency, 20.0, rate / 4.0);
    // The loop's two-tap smoothing delays by `weight` samples: take that off the line so the string stays in tune.
    const double weight = 0.5 * (1.0 - 0.9 * spec.bright);
    // For 441 Hz at 44100 Hz and bright 0.5, weight is 0.275 and the delay 99.725 samples;
    // together they make the full period of 100.
    const double delay = rate / frequency - weight;
    // Loss per trip round the loop, chosen so that `ring` seconds of trips add up to -60 dB: 440
    // Hz for 1.5 s is 660 trips at about 0.9896 each.
    const double feedback = std::pow(10.0, -3.0 / (frequency * std::max(spec.ring, 0.01)));
    // The furthest read goes back delay + 1 samples, rounded up; the spare slots keep it from
    // wrapping onto newer samples.
    const size_t size = static_cast<size_t>(delay) + 4;
    std::vector<double> line(size, 0.0);

    // The pick: one period of noise, darker for a soft string.
    const size_t burst = static_cast<size_t>(std::ceil(rate / frequency));
    const double pickSmoothing = 0.15 + 0.8 * spec.bright;
    double pickState = 0.0;
    double dcIn = 0.0, dcOut = 0.0;
    // Reads between two stored samples by linear interpolation. With now = 200 and back = 99.725
    // the position is 100.275, giving 0.725 of sample 100 and 0.275 of sample 101.
    auto read = [&](size_t now, double back) {
        const double position = static_cast<double>(now) - back;
        const double base = std::floor(position);
        const double frac = position - base;
        const size_t i0 = static_cast<size_t>((static_cast<long long>(base) % static_cast<long long>(size) + size) % size);
        const size_t i1 = (i0 + 1) % size;
        return line[i0] * (1.0 - frac) + line[i1] * frac;
    };
    for (size_t i = 0; i < frames; ++i) {
        double excite = 0.0;
        if (i < burst) {
            pickState += pickSmoothing * (rng.Bipolar() - pickState);
            excite = pickState;
        }
        double value = excite;
        // Feedback waits until both taps point at samples already written.
        if (static_cast<double>(i) > delay + 1.0) {
            const double a = read(i, delay);
            const double b = read(i, delay + 1.0);
            value += feedback * ((1.0 - weight) * a + weight * b);
        }
        line[i % size] = value;
        // A gentle DC blocker: the noise pick leaves an offset that would thump.
        dcOut = value - dcIn + 0.995 * dcOut;
        // Must follow the dcOut step, which needs the previous input. The line stores the
        // unblocked value, so the blocker does not alter the string's decay.
        dcIn = value;
        const double t = static_cast<double>(i) / rate;
        out[i] = static_cast<float>(dcOut * envelope.Level(t, note.gate) * spec.gain * note.velocity);
    }
    ApplyFilters(spec, note, rate, out);
    return out;
}

}  // namespace synth
