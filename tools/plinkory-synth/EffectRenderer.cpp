/*
 * Renders an EffectPatch into finished mono clips, one for each variant or a single one at the
 * written pitch. RenderOne has Expand turn the layers into placed notes, renders each with Voice,
 * mixes them into one buffer, adds echo and reverb, then scales to the peak and treats the ends.
 * One Rng, seeded from the patch, serves both the placing and the voices, so changing the order or
 * number of draws alters the sounds that follow.
 */
#include "EffectRenderer.h"

#include <algorithm>
#include <cmath>

#include "Echo.h"
#include "Mastering.h"
#include "Reverb.h"
#include "Rng.h"
#include "Voice.h"

namespace synth {
namespace {

constexpr double END_FADE = 0.05;        // seconds of fade at the end of a one-shot (a room tail dies, not stops)
constexpr double START_FADE = 0.0007;    // and at its start, so the first sample is zero
constexpr double SILENCE_DB = 48.0;      // a tail this far under the peak is cut: nobody hears it under the game
constexpr double LOOP_SEARCH = 0.01;
constexpr double LOOP_FADE = 0.0015;

// The layer pointer leads into the patch, so a PlacedNote must not outlive it.
struct PlacedNote {
    const EffectLayer* layer;
    double at;
    Note note;
};

std::vector<PlacedNote> Expand(const EffectPatch& patch, double transpose, Rng& rng) {
    const double shift = std::pow(2.0, transpose / 12.0);
    std::vector<PlacedNote> placed;
    for (const EffectLayer& layer : patch.layers) {
        // There are 1200 cents to an octave: vary=10 gives factors from about 0.994 to 1.006. With
        // vary at 0 no number is drawn, so the random sequence does not advance.
        auto detune = [&] { return layer.vary > 0.0 ? std::pow(2.0, rng.Range(-layer.vary, layer.vary) / 1200.0) : 1.0; };
        auto make = [&](double at, double hz, double hzEnd, double velocity) {
            Note note;
            // One detune serves both ends, so the glide keeps its interval.
            const double d = detune();
            note.frequency = hz * shift * d;
            note.frequencyEnd = hzEnd * shift * d;
            note.glide = layer.glide;
            note.linearGlide = layer.linearGlide;
            note.gate = layer.duration;
            note.velocity = velocity;
            placed.push_back({&layer, at, note});
        };
        const double bend = std::pow(2.0, layer.bend / 12.0);
        if (layer.count > 0) {
            for (int i = 0; i < layer.count; ++i) {
                const double at = layer.at + rng.Range(0.0, layer.spread);
                const double hz = layer.notes[static_cast<size_t>(rng.Index(static_cast<int>(layer.notes.size())))];
                make(at, hz, hz * bend, layer.velocity * rng.Range(0.6, 1.0));
            }
        } else if (!layer.notes.empty()) {
            // With fall 0.5 and velocity 1 the notes get 1, 0.5, 0.25 and so on.
            double velocity = layer.velocity;
            for (size_t i = 0; i < layer.notes.size(); ++i) {
                make(layer.at + layer.every * static_cast<double>(i), layer.notes[i], layer.notes[i] * bend, velocity);
                velocity *= layer.fall;
            }
        } else {
            double velocity = layer.velocity;
            for (int i = 0; i < layer.repeat; ++i) {
                make(layer.at + layer.every * i, layer.frequency, layer.frequencyEnd, velocity);
                velocity *= layer.fall;
            }
        }
    }
    return placed;
}

}  // namespace

std::vector<RenderedClip> EffectRenderer::Render(const EffectPatch& patch) {
    std::vector<RenderedClip> clips;
    const bool loop = patch.loopSeconds > 0.0;
    if (patch.variants.empty()) {
        clips.push_back({patch.path, RenderOne(patch, 0.0), loop});
        return clips;
    }
    // Numbering starts at 1: Sounds/sfxBomb with two variants gives Sounds/sfxBomb1 and
    // Sounds/sfxBomb2.
    for (size_t i = 0; i < patch.variants.size(); ++i) {
        clips.push_back({patch.path + std::to_string(i + 1), RenderOne(patch, patch.variants[i]), loop});
    }
    return clips;
}

AudioBuffer EffectRenderer::RenderOne(const EffectPatch& patch, double transpose) {
    // Each variant starts again from the same seed, so onsets, picks and detunes match from one to
    // the next.
    Rng rng(patch.seed);
    const std::vector<PlacedNote> placed = Expand(patch, transpose, rng);
    const bool loop = patch.loopSeconds > 0.0;
    const bool hasRoom = patch.reverbMix > 0.0 || patch.echoMix > 0.0;

    double lastEnd = 0.0;
    std::vector<std::vector<float>> rendered;
    for (const PlacedNote& p : placed) {
        rendered.push_back(Voice::Render(p.layer->spec, p.note, SAMPLE_RATE, rng));
        lastEnd = std::max(lastEnd, p.at + static_cast<double>(rendered.back().size()) / SAMPLE_RATE);
    }
    const double tail = patch.tail >= 0.0 ? patch.tail : (hasRoom ? 1.5 : 0.02);
    // A one-shot whose notes end at 3.0 s with a 1.5 s tail wants 4.5 s, but the default cap holds
    // it to 4; a loop ignores both cap and tail.
    const double seconds = loop ? patch.loopSeconds : std::min(patch.maxSeconds, lastEnd + tail);
    const size_t frames = static_cast<size_t>(std::ceil(seconds * SAMPLE_RATE));
    AudioBuffer out(SAMPLE_RATE, 1, frames);
    auto& mono = out.channels[0];
    for (size_t n = 0; n < placed.size(); ++n) {
        const size_t start = static_cast<size_t>(std::llround(placed[n].at * SAMPLE_RATE));
        const std::vector<float>& samples = rendered[n];
        for (size_t i = 0; i < samples.size(); ++i) {
            // In a loop of 44100 frames, sample 200 of a note starting at 44000 lands on 100.
            size_t index = start + i;
            if (loop) index %= frames;  // a loop's notes ring on into its start
            else if (index >= frames) break;
            mono[index] += samples[i];
        }
    }

    if (hasRoom) {
        // A loop runs its room twice and keeps the second pass: the room is then already full at the start,
        // just as it is when the loop comes round again.
        const int passes = loop ? 2 : 1;
        Reverb reverb(SAMPLE_RATE, patch.reverbSize, patch.reverbDamp, 1.0);
        Echo echo(SAMPLE_RATE, patch.echoTime, patch.echoFeedback, patch.echoDamp);
        // Kept apart from mono until every pass is done, because the second pass reads the dry
        // signal again. That pass overwrites the first one's wet samples, while echo and reverb
        // keep their state between passes.
        std::vector<float> wet(frames, 0.0f);
        for (int pass = 0; pass < passes; ++pass) {
            for (size_t i = 0; i < frames; ++i) {
                float echoLeft = 0.0f, echoRight = 0.0f, roomLeft = 0.0f, roomRight = 0.0f;
                echo.Process(mono[i], 0.0f, echoLeft, echoRight);
                const float echoed = 0.5f * (echoLeft + echoRight);
                reverb.Process(mono[i] + echoed, 0.0f, roomLeft, roomRight);
                wet[i] = static_cast<float>(patch.echoMix * echoed + patch.reverbMix * 0.5 * (roomLeft + roomRight));
            }
        }
        for (size_t i = 0; i < frames; ++i) mono[i] += wet[i];
    }

    const Levels levels = Mastering::Measure(out);
    // A silent clip has peak 0 and is left alone, which avoids dividing by zero.
    if (levels.peak > 0.0) Mastering::Scale(out, Mastering::FromDb(patch.peakDb) / levels.peak);
    if (loop) {
        Mastering::MakeLoopEnds(out, LOOP_SEARCH, LOOP_FADE);
    } else {
        // Trimming comes first so that the fade-out falls on the final end; the other way round
        // the trim could cut the fade off.
        Mastering::TrimTail(out, SILENCE_DB, 0.02);
        Mastering::FadeIn(out, START_FADE);
        Mastering::FadeOut(out, END_FADE);
    }
    return out;
}

}  // namespace synth
