/*
 * Synthesises one drum hit as a vector of samples. Render picks a recipe by wave, sizes a Hit from
 * its decay time, and has AddTone and AddNoise add their layers into it; the clap and the sleigh
 * bells also run loops of their own. A last pass applies gain, velocity and the edge fades to the
 * whole mix. Noise and bell timings come from the caller's Rng, so a longer hit or a moved noise
 * layer changes what later draws give.
 */
#include "Drum.h"

#include <algorithm>
#include <cmath>

#include "Biquad.h"
#include "Oscillator.h"

namespace synth {
namespace {

constexpr double FADE_SECONDS = 0.004;  // every hit ends on a short fade to exact zero

// An exponential fall with time constant `tau` seconds.
double Fall(double t, double tau) { return tau > 0.0 ? std::exp(-t / tau) : 0.0; }

struct Hit {
    double rate;
    size_t frames;
    std::vector<float> out;
    // The extra frame gives even a zero-length hit one sample, so frames - 1 in Render's last pass
    // cannot wrap. One second at 44100 Hz makes 44101 frames. The frames member must stay declared
    // before out, which is built from it.
    Hit(double sampleRate, double seconds)
        : rate(sampleRate), frames(static_cast<size_t>(std::ceil(seconds * sampleRate)) + 1), out(frames, 0.0f) {}
    double T(size_t i) const { return static_cast<double>(i) / rate; }
};

// Filtered noise shaped by `tau`, added into the hit.
void AddNoise(Hit& hit, Rng& rng, FilterType type, double frequency, double q, double tau, double level,
              double attack = 0.0) {
    Biquad filter(type, hit.rate);
    filter.Set(frequency, q);
    for (size_t i = 0; i < hit.frames; ++i) {
        const double t = hit.T(i);
        double shape = Fall(t, tau);
        // The fall already runs during the ramp, so the top stays under full level: the shaker's
        // 12 ms attack with tau 45 ms peaks at about 0.77.
        if (attack > 0.0 && t < attack) shape *= t / attack;
        hit.out[i] += static_cast<float>(filter.Process(rng.Bipolar()) * shape * level);
    }
}

// A sine whose pitch falls from `high` to `low` Hz with time constant `pitchTau`.
void AddTone(Hit& hit, double high, double low, double pitchTau, double tau, double level) {
    Oscillator osc(Waveform::Sine, hit.rate);
    for (size_t i = 0; i < hit.frames; ++i) {
        const double t = hit.T(i);
        // For the kick at tune 1, the pitch 30 ms in is 55 + 95 * 0.37, about 90 Hz.
        const double f = low + (high - low) * Fall(t, pitchTau);
        hit.out[i] += static_cast<float>(osc.Next(f) * Fall(t, tau) * level);
    }
}

}  // namespace

std::vector<float> Drum::Render(const VoicePatch& spec, double velocity, double rate, Rng& rng) {
    const double tune = spec.tune > 0.0 ? spec.tune : 1.0;
    // A given decay replaces the recipe's main time constant, not its length in seconds: a tom
    // with decay 0.1 lasts 0.5 s.
    auto length = [&](double standard) { return spec.decaySet ? spec.decay : standard; };
    Hit hit(rate, 0.0);
    switch (spec.wave) {
        case Wave::Kick: {
            const double tau = length(0.12);
            hit = Hit(rate, tau * 5.0);
            AddTone(hit, 150.0 * tune, 55.0 * tune, 0.03, tau, 1.0);
            AddNoise(hit, rng, FilterType::Highpass, 2500.0, 0.707, 0.004, 0.25);
            break;
        }
        case Wave::Snare: {
            const double tau = length(0.11);
            hit = Hit(rate, tau * 5.0);
            // The body's 0.05 s fall is fixed, so a given decay stretches the noise but not the
            // body.
            AddTone(hit, 230.0 * tune, 180.0 * tune, 0.02, 0.05, 0.55);
            AddNoise(hit, rng, FilterType::Highpass, 1800.0 * tune, 0.707, tau, 0.7);
            break;
        }
        case Wave::Hat:
        case Wave::OpenHat: {
            const double tau = length(spec.wave == Wave::Hat ? 0.025 : 0.16);
            hit = Hit(rate, tau * 5.0);
            AddNoise(hit, rng, FilterType::Highpass, 7500.0 * tune, 0.707, tau, 0.9);
            AddNoise(hit, rng, FilterType::Bandpass, 10000.0 * tune, 1.5, tau * 0.7, 0.5);
            break;
        }
        case Wave::Clap: {
            const double tau = length(0.09);
            hit = Hit(rate, 0.03 + tau * 5.0);
            Biquad filter(FilterType::Bandpass, rate);
            filter.Set(1300.0 * tune, 1.1);
            for (size_t i = 0; i < hit.frames; ++i) {
                const double t = hit.T(i);
                // Three quick slaps, then the room.
                double shape = 0.0;
                // Slaps start at 0, 9 and 18 ms. Taking the maximum rather than the sum keeps the
                // shape at or below 1 where they overlap: just before the second slap the first is
                // down to about 0.22, then the shape jumps back to 1.
                for (int k = 0; k < 3; ++k) {
                    const double since = t - 0.009 * k;
                    if (since >= 0.0) shape = std::max(shape, Fall(since, 0.006));
                }
                if (t > 0.018) shape = std::max(shape, 0.8 * Fall(t - 0.018, tau));
                hit.out[i] = static_cast<float>(filter.Process(rng.Bipolar()) * shape * 1.6);
            }
            break;
        }
        case Wave::Shaker: {
            const double tau = length(0.045);
            hit = Hit(rate, 0.012 + tau * 5.0);
            AddNoise(hit, rng, FilterType::Bandpass, 6500.0 * tune, 1.2, tau, 1.1, 0.012);
            break;
        }
        case Wave::Crash: {
            const double tau = length(0.9);
            hit = Hit(rate, tau * 4.0);
            AddNoise(hit, rng, FilterType::Highpass, 3500.0 * tune, 0.707, tau, 0.6);
            AddNoise(hit, rng, FilterType::Bandpass, 6000.0 * tune, 0.8, tau * 0.5, 0.5);
            break;
        }
        case Wave::Sleigh: {
            // A handful of small bells shaken together: bright inharmonic partials that jingle for a moment.
            const double tau = length(0.07);
            // The extra 0.04 s leaves room for onsets up to 0.03 s, so a late bell still gets its
            // five time constants.
            hit = Hit(rate, 0.04 + tau * 5.0);
            for (int bell = 0; bell < 5; ++bell) {
                const double onset = rng.Range(0.0, 0.03);
                const double base = rng.Range(3800.0, 5600.0) * tune;
                Oscillator a(Waveform::Sine, rate), b(Waveform::Sine, rate);
                for (size_t i = 0; i < hit.frames; ++i) {
                    const double since = hit.T(i) - onset;
                    // Next is not called before the onset, so each bell's sines begin there; the 1
                    // ms ramp below softens the entry.
                    if (since < 0.0) continue;
                    const double shape = Fall(since, tau) * std::min(1.0, since / 0.001);
                    hit.out[i] += static_cast<float>((a.Next(base) + 0.6 * b.Next(base * 1.47)) * shape * 0.22);
                }
            }
            AddNoise(hit, rng, FilterType::Highpass, 7000.0 * tune, 0.707, tau * 0.8, 0.35, 0.002);
            break;
        }
        case Wave::Wood: {
            const double tau = length(0.035);
            hit = Hit(rate, tau * 5.0);
            AddTone(hit, 1150.0 * tune, 880.0 * tune, 0.01, tau, 1.0);
            AddNoise(hit, rng, FilterType::Bandpass, 2400.0 * tune, 2.0, 0.004, 0.3);
            break;
        }
        case Wave::Tom: {
            const double tau = length(0.2);
            hit = Hit(rate, tau * 5.0);
            AddTone(hit, 190.0 * tune, 120.0 * tune, 0.06, tau, 1.0);
            AddNoise(hit, rng, FilterType::Bandpass, 900.0 * tune, 1.0, 0.02, 0.15);
            break;
        }
        case Wave::Rim: {
            const double tau = length(0.018);
            hit = Hit(rate, tau * 5.0);
            AddTone(hit, 1750.0 * tune, 1650.0 * tune, 0.01, tau, 0.7);
            AddNoise(hit, rng, FilterType::Bandpass, 2600.0 * tune, 1.5, tau, 0.6);
            break;
        }
        case Wave::Ting: {
            // An orchestra triangle: a few high, slightly inharmonic partials with a long ring.
            const double tau = length(0.6);
            hit = Hit(rate, tau * 5.0);
            static constexpr double PARTIALS[3][2] = {{1.0, 0.6}, {2.76, 0.3}, {5.4, 0.15}};
            // Start and end pitch are equal, so the pitch time constant of 1.0 has no effect; at
            // tune 1 the partials lie at 1900, 5244 and 10260 Hz.
            for (const auto& partial : PARTIALS) AddTone(hit, 1900.0 * tune * partial[0], 1900.0 * tune * partial[0], 1.0, tau, partial[1]);
            break;
        }
        default:
            // A wave with no recipe here yields an empty vector, not a silent hit.
            return {};
    }
    // This is 176 frames at 44100 Hz. The last frame has fromEnd 0 and so becomes exactly zero; a
    // shorter hit fades along its whole length, and a fade of 0 never reaches the division.
    const size_t fade = std::min(hit.frames, static_cast<size_t>(FADE_SECONDS * rate));
    const double level = spec.gain * velocity;
    for (size_t i = 0; i < hit.frames; ++i) {
        double shape = level;
        const size_t fromEnd = hit.frames - 1 - i;
        if (fromEnd < fade) shape *= static_cast<double>(fromEnd) / fade;
        if (i < 16) shape *= static_cast<double>(i) / 16.0;  // start from exact zero
        hit.out[i] = static_cast<float>(hit.out[i] * shape);
    }
    // A member of a local is not moved on return by itself; without std::move the samples would be
    // copied.
    return std::move(hit.out);
}

}  // namespace synth
