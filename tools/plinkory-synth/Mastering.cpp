/*
 * Works on a whole buffer in place, with levels taken over all channels together so that their
 * balance is kept. Trimming relies on Measure and the decibel conversion to set its threshold,
 * while limiting and fading recompute samples directly. Nothing is kept between calls, so the
 * caller decides the order; scaling after the limiter moves the ceiling along with the signal.
 */
#include "Mastering.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace synth {

Levels Mastering::Measure(const AudioBuffer& buffer) {
    Levels levels;
    double sum = 0.0;
    size_t count = 0;
    for (const auto& channel : buffer.channels) {
        for (float x : channel) {
            levels.peak = std::max(levels.peak, static_cast<double>(std::fabs(x)));
            sum += static_cast<double>(x) * x;
        }
        count += channel.size();
    }
    levels.rms = count > 0 ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
    return levels;
}

// Zero has no logarithm, so silence is reported as -200 dB instead of minus infinity.
double Mastering::ToDb(double linear) { return linear > 0.0 ? 20.0 * std::log10(linear) : -200.0; }

double Mastering::FromDb(double db) { return std::pow(10.0, db / 20.0); }

void Mastering::Scale(AudioBuffer& buffer, double gain) {
    for (auto& channel : buffer.channels) {
        for (float& x : channel) x = static_cast<float>(x * gain);
    }
}

void Mastering::SoftLimit(AudioBuffer& buffer, double ceiling) {
    const double knee = 0.7 * ceiling;
    const double room = ceiling - knee;
    for (auto& channel : buffer.channels) {
        for (float& x : channel) {
            const double magnitude = std::fabs(x);
            if (magnitude <= knee) continue;
            // The tanh curve has slope 1 at the knee, so limited and untouched samples meet
            // without a corner. With ceiling 1, knee is 0.7 and room 0.3: a sample of 1.0 becomes
            // 0.7 + 0.3 * tanh(1), about 0.93.
            const double limited = knee + room * std::tanh((magnitude - knee) / room);
            x = static_cast<float>(std::copysign(limited, x));
        }
    }
}

void Mastering::TrimTail(AudioBuffer& buffer, double belowPeakDb, double minSeconds) {
    const Levels levels = Measure(buffer);
    // The sign of belowPeakDb does not matter: 60 and -60 both put the threshold at a thousandth
    // of the peak.
    const double threshold = levels.peak * FromDb(-std::fabs(belowPeakDb));
    size_t last = 0;
    for (const auto& channel : buffer.channels) {
        for (size_t i = channel.size(); i > 0; --i) {
            // Stored as index + 1, so last is a frame count. In a silent buffer nothing exceeds
            // the zero threshold, last stays 0 and minSeconds alone decides the length.
            if (std::fabs(channel[i - 1]) > threshold) {
                last = std::max(last, i);
                break;
            }
        }
    }
    const size_t keep = std::max(last, static_cast<size_t>(minSeconds * buffer.rate));
    if (keep < buffer.Frames()) buffer.Resize(keep);
}

void Mastering::FadeIn(AudioBuffer& buffer, double seconds) {
    const size_t frames = std::min(buffer.Frames(), static_cast<size_t>(seconds * buffer.rate));
    for (auto& channel : buffer.channels) {
        for (size_t i = 0; i < frames; ++i) channel[i] = static_cast<float>(channel[i] * (static_cast<double>(i) / frames));
    }
}

void Mastering::FadeOut(AudioBuffer& buffer, double seconds) {
    const size_t total = buffer.Frames();
    const size_t frames = std::min(total, static_cast<size_t>(seconds * buffer.rate));
    for (auto& channel : buffer.channels) {
        for (size_t k = 0; k < frames; ++k) {
            // Counts back from the end, so the final sample gets gain 0 and the gain rises towards
            // the body of the clip.
            const size_t i = total - 1 - k;
            channel[i] = static_cast<float>(channel[i] * (static_cast<double>(k) / frames));
        }
    }
}

void Mastering::MakeLoopEnds(AudioBuffer& buffer, double searchSeconds, double fadeSeconds) {
    const size_t total = buffer.Frames();
    if (total < 4) return;
    const size_t fade = std::max<size_t>(2, static_cast<size_t>(fadeSeconds * buffer.rate));
    const size_t search = std::min(total / 2, static_cast<size_t>(searchSeconds * buffer.rate));
    auto energyAround = [&](size_t centre) {
        double energy = 0.0;
        for (size_t k = 0; k < 2 * fade; ++k) {
            // The window wraps round the buffer end, because what is heard at the join is the end
            // followed by the start. Adding total before subtracting fade keeps the unsigned sum
            // from going below zero when centre is small.
            const size_t i = (centre + total - fade + k) % total;
            for (const auto& channel : buffer.channels) energy += static_cast<double>(channel[i]) * channel[i];
        }
        return energy;
    };
    size_t best = 0;
    double bestEnergy = std::numeric_limits<double>::max();
    for (size_t back = 0; back <= search; ++back) {
        // For back = 0 this gives 0, the present start. The strict comparison below keeps the
        // candidate nearest the end when energies tie.
        const size_t candidate = (total - back) % total;
        const double energy = energyAround(candidate);
        if (energy < bestEnergy) {
            bestEnergy = energy;
            best = candidate;
        }
    }
    // Rotation keeps the length and the loop's content. With 1000 frames and best = 900, the old
    // frames 900 to 999 now play first and old frame 0 follows at index 100.
    for (auto& channel : buffer.channels) std::rotate(channel.begin(), channel.begin() + static_cast<long>(best), channel.end());
    // Both ends reach exactly zero; the quiet spot makes the dip too short and too soft to hear.
    for (auto& channel : buffer.channels) {
        for (size_t k = 0; k < fade; ++k) {
            const double gain = static_cast<double>(k) / fade;
            channel[k] = static_cast<float>(channel[k] * gain);
            channel[total - 1 - k] = static_cast<float>(channel[total - 1 - k] * gain);
        }
    }
}

}  // namespace synth
