/*
 * Turns a parsed Song into stereo audio in three stages. Events lays out the form as a list of
 * timed notes, Balance renders sample notes to find a gain for the instruments that ask for a
 * level, and Render plays each event into a dry mix and two effect sends, then adds echo and
 * reverb. Events and gains refer to instruments by pointer into the Song, so it must stay alive
 * and unchanged while they are in use. Random numbers come from generators seeded by the song.
 */
#include "SongRenderer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "Echo.h"
#include "Reverb.h"
#include "Rng.h"
#include "Voice.h"

namespace synth {
namespace {

constexpr double PART_LEGATO = 0.92;    // a held pattern note stops just short of the next step
constexpr double MELODY_GAP = 0.025;    // seconds of air between written notes
// Shortest time in seconds a note is held, so that very short steps, or notes shorter than the
// gap, still get a positive gate.
constexpr double MIN_GATE = 0.03;
constexpr double HALF_PI = 1.5707963267948966;

// The chord tone a step names, as a MIDI number, or none for steps that are not single tones.
std::vector<int> StepPitches(char step, const Chord& chord, int octave) {
    // Octave 4 with root 0 gives 60, middle C.
    const int root = 12 * (octave + 1) + chord.root;
    const auto& iv = chord.intervals;
    // Chords with fewer tones fall back to a major third and a perfect fifth, and step 7 falls
    // back to the octave.
    const int third = iv.size() > 1 ? iv[1] : 4;
    const int fifth = iv.size() > 2 ? iv[2] : 7;
    switch (step) {
        case '1': return {root};
        case '3': return {root + third};
        case '5': return {root + fifth};
        case '7': return {root + (iv.size() > 3 ? iv[3] : 12)};
        case '8': return {root + 12};
        case 'a': return {root + third + 12};
        case 'b': return {root + fifth + 12};
        case 'c': return {root + 24};
        case 'C': {
            // Close voicing inside one octave from E of the part's octave: neighbouring chords share or step
            // between tones instead of jumping in root position.
            const int low = 12 * (octave + 1) + 4;
            std::vector<int> tones;
            for (int interval : iv) {
                const int pc = (chord.root + interval) % 12;
                // Finds the lowest pitch at or above low with this pitch class. The extra + 12 is
                // needed because % keeps the sign of a negative difference. For a C major triad in
                // octave 4, low is 64: C gives 72, E 64 and G 67, so the chord sounds as 64, 67,
                // 72.
                tones.push_back(low + ((pc - low % 12) + 12) % 12);
            }
            std::sort(tones.begin(), tones.end());
            // Intervals an octave apart fold onto the same pitch, which would otherwise be played
            // twice and stand out. unique drops only neighbours, hence the sort before it.
            tones.erase(std::unique(tones.begin(), tones.end()), tones.end());
            return tones;
        }
        default: return {};
    }
}

double StepVelocity(char step) {
    switch (step) {
        case 'X': return 1.0;
        case 'o': return 0.45;
        default: return 0.8;
    }
}

}  // namespace

double SongRenderer::Length(const Song& song) {
    // Meter counts beats, so 2 bars of 4 at tempo 120 last 4 seconds.
    return song.BarsInForm() * song.meter * 60.0 / song.tempo;
}

std::vector<SongEvent> SongRenderer::Events(const Song& song) {
    std::vector<SongEvent> events;
    const double beatSeconds = 60.0 / song.tempo;
    const double stepBeats = static_cast<double>(song.meter) / song.steps;
    Rng rng(song.seed);
    // Start of the current section in beats from the start of the song; it moves on by whole bars
    // after each section.
    double sectionBeat = 0.0;
    for (const std::string& name : song.form) {
        const SongSection& section = *song.FindSection(name);
        const int bars = static_cast<int>(section.bars.size());
        const int totalSteps = bars * song.steps;

        std::map<std::string, SongPart> parts = song.parts;
        // A section's part replaces the song's part for that instrument as a whole. If its steps
        // are empty, the instrument rests in this section.
        for (const auto& [instrument, part] : section.parts) parts[instrument] = part;
        for (const auto& [instrumentName, part] : parts) {
            if (part.steps.empty()) continue;
            // Not null for a parsed song, since the parser refuses a part whose instrument is not
            // defined.
            const SongInstrument* instrument = song.FindInstrument(instrumentName);
            const bool drum = VoicePatch::IsDrum(instrument->spec.wave);
            // The pattern wraps round, so a one-bar pattern fills all bars of the section.
            auto stepAt = [&](int i) { return part.steps[static_cast<size_t>(i) % part.steps.size()]; };
            for (int i = 0; i < totalSteps; ++i) {
                const char step = stepAt(i);
                // Holds were already counted into the note before them. One with no note before it
                // in the section is silent.
                if (step == '-' || step == '.') continue;
                int length = 1;
                while (i + length < totalSteps && stepAt(i + length) == '-') ++length;
                const int bar = i / song.steps;
                const auto& chords = section.bars[static_cast<size_t>(bar)];
                // Shares the steps of a bar among its chords by integer division. With 16 steps
                // and 2 chords the change falls on step 8; with 3 chords it falls on steps 6 and
                // 11. A note takes the chord at its onset and keeps it while held.
                const size_t chordIndex = static_cast<size_t>((i % song.steps) * static_cast<int>(chords.size()) / song.steps);
                const double onset = (sectionBeat + i * stepBeats) * beatSeconds;
                const double gate = std::max(MIN_GATE, length * stepBeats * beatSeconds * PART_LEGATO);
                if (drum) {
                    events.push_back({instrument, onset, gate, 60.0, StepVelocity(step) * part.velocity});
                    continue;
                }
                for (int midi : StepPitches(step, chords[chordIndex], part.octave)) {
                    events.push_back({instrument, onset, gate, static_cast<double>(midi), 0.8 * part.velocity});
                }
            }
        }

        for (const auto& [melodyName, notes] : section.melodies) {
            std::vector<std::pair<const SongInstrument*, std::pair<int, double>>> players;
            const auto as = section.playAs.find(melodyName);
            players.push_back({song.FindInstrument(as != section.playAs.end() ? as->second : melodyName), {0, 1.0}});
            for (const SongDouble& twin : section.doubles) {
                if (twin.melody == melodyName) players.push_back({song.FindInstrument(twin.instrument), {twin.semitones, twin.velocity}});
            }
            for (const SongNote& note : notes) {
                const double onset = (sectionBeat + note.beat) * beatSeconds;
                const double gate = std::max(MIN_GATE, note.beats * beatSeconds - MELODY_GAP);
                for (const auto& [instrument, shift] : players) {
                    events.push_back({instrument, onset, gate, static_cast<double>(note.midi + shift.first), shift.second});
                }
            }
        }
        sectionBeat += bars * song.meter;
    }

    // Stable, so notes with equal onsets keep the order in which they were made and the draws
    // below fall on the same notes for the same seed.
    std::stable_sort(events.begin(), events.end(), [](const SongEvent& a, const SongEvent& b) { return a.seconds < b.seconds; });
    // A player is never exactly on the grid; a little spread keeps the parts from sounding stamped out.
    for (SongEvent& event : events) {
        // Kept at 0 or later, because Render turns the onset into an unsigned frame index. No
        // number is drawn while a setting is off.
        if (song.humanizeTime > 0.0) event.seconds = std::max(0.0, event.seconds + rng.Range(-song.humanizeTime, song.humanizeTime));
        if (song.humanizeVelocity > 0.0) event.velocity *= 1.0 + rng.Range(-song.humanizeVelocity, song.humanizeVelocity);
    }
    return events;
}

std::map<const SongInstrument*, double> SongRenderer::Balance(const Song& song, const std::vector<SongEvent>& events) {
    struct Measure {
        double energy = 0.0;
        std::vector<std::pair<double, double>> spans;  // seconds in which the instrument sounds
    };
    struct Cached {
        double energy;
        double seconds;
    };
    // Repeated notes sound alike: measure each instrument, pitch and length once, at full velocity. A random
    // source of its own keeps the render's noise the same whether or not a mix is balanced.
    std::map<std::tuple<const SongInstrument*, int, long>, Cached> cache;
    std::map<const SongInstrument*, Measure> measures;
    Rng rng(song.seed ^ 0xBA1A4CEull);
    for (const SongEvent& event : events) {
        // An instrument without a level gets no entry in the result, which Render takes as a gain
        // of 1.
        if (!event.instrument->level) continue;
        // The gate is rounded to milliseconds, so lengths that differ by less can share one
        // measurement.
        const auto key = std::make_tuple(event.instrument, static_cast<int>(std::lround(event.midi)),
                                         std::lround(event.gate * 1000.0));
        auto found = cache.find(key);
        if (found == cache.end()) {
            Note note;
            note.frequency = note.frequencyEnd = 440.0 * std::pow(2.0, (event.midi - 69.0) / 12.0);
            note.gate = event.gate;
            const std::vector<float> samples = Voice::Render(event.instrument->spec, note, SAMPLE_RATE, rng);
            double energy = 0.0;
            size_t last = 0;
            const float floor = 1e-3f;  // -60 dB: the note has died away below this
            for (size_t i = 0; i < samples.size(); ++i) {
                energy += static_cast<double>(samples[i]) * samples[i];
                // Remembers the last audible sample, so a long silent tail does not count as time
                // in which the instrument sounds.
                if (std::fabs(samples[i]) > floor) last = i;
            }
            found = cache.emplace(key, Cached{energy, static_cast<double>(last + 1) / SAMPLE_RATE}).first;
        }
        Measure& measure = measures[event.instrument];
        // Energy grows with the square of amplitude, so a note at velocity 0.5 adds a quarter.
        measure.energy += found->second.energy * event.velocity * event.velocity;
        measure.spans.emplace_back(event.seconds, event.seconds + found->second.seconds);
    }
    std::map<const SongInstrument*, double> gains;
    for (auto& [instrument, measure] : measures) {
        std::sort(measure.spans.begin(), measure.spans.end());
        double covered = 0.0, start = -1.0, end = -1.0;
        for (const auto& [a, b] : measure.spans) {
            // Merges overlapping spans so that shared time counts once: 0-1, 0.5-2 and 3-4 cover 3
            // seconds. The starting values of -1 make the first round add nothing.
            if (a > end) {
                covered += end - start;
                start = a;
                end = b;
            } else {
                end = std::max(end, b);
            }
        }
        // The last merged span is still open when the loop ends.
        covered += end - start;
        const double rms = covered > 0.0 ? std::sqrt(measure.energy / (covered * SAMPLE_RATE)) : 0.0;
        // Level 0 dB aims at an RMS of 0.1, so an instrument measured at 0.05 gets a gain of 2. A
        // silent one keeps 1, which avoids dividing by zero.
        gains[instrument] = rms > 0.0 ? std::pow(10.0, *instrument->level / 20.0) * 0.1 / rms : 1.0;
    }
    return gains;
}

AudioBuffer SongRenderer::Render(const Song& song, std::map<std::string, double>* levels) {
    const double length = Length(song);
    const size_t loopFrames = static_cast<size_t>(std::llround(length * SAMPLE_RATE));
    // Only a piece that does not loop gets extra room for its tail; a loop must keep its exact
    // musical length to join up.
    const size_t frames = song.loop ? loopFrames : loopFrames + static_cast<size_t>(song.tail * SAMPLE_RATE);
    AudioBuffer dry(SAMPLE_RATE, 2, frames);
    AudioBuffer reverbSend(SAMPLE_RATE, 2, frames);
    AudioBuffer echoSend(SAMPLE_RATE, 2, frames);

    const std::vector<SongEvent> events = Events(song);
    const std::map<const SongInstrument*, double> gains = Balance(song, events);
    Rng rng(song.seed ^ 0x5EED5EEDull);
    for (const SongEvent& event : events) {
        const VoicePatch& spec = event.instrument->spec;
        Note note;
        note.frequency = note.frequencyEnd = 440.0 * std::pow(2.0, (event.midi - 69.0) / 12.0);
        note.gate = event.gate;
        note.velocity = event.velocity;
        // The gain is folded into the velocity, so it reaches the dry signal and both sends alike.
        if (const auto gain = gains.find(event.instrument); gain != gains.end()) note.velocity *= gain->second;
        const std::vector<float> samples = Voice::Render(spec, note, SAMPLE_RATE, rng);
        // Equal-power panning: pan -1 gives angle 0 and left only, pan 0 gives about 0.707 on each
        // side. The squares of the two gains add up to 1, so loudness stays even across the field.
        const double angle = (spec.pan + 1.0) * 0.5 * HALF_PI;
        const float left = static_cast<float>(std::cos(angle));
        const float right = static_cast<float>(std::sin(angle));
        const size_t start = static_cast<size_t>(std::llround(event.seconds * SAMPLE_RATE));
        if (levels != nullptr) {
            double energy = 0.0;
            // Summed before panning, which leaves the total over both channels unchanged. Energies
            // are added to what the map already holds, so the caller should pass it empty.
            for (float x : samples) energy += static_cast<double>(x) * x;
            (*levels)[event.instrument->name] += energy;
        }
        for (size_t i = 0; i < samples.size(); ++i) {
            size_t index = start + i;
            // In a loop of 176400 frames, a note of 1000 samples from frame 176000 fills the last
            // 400 and goes on in frames 0 to 599. Without a loop, the rest is cut off.
            if (song.loop) index %= frames;
            else if (index >= frames) break;
            const float l = samples[i] * left;
            const float r = samples[i] * right;
            dry.channels[0][index] += l;
            dry.channels[1][index] += r;
            // The sends are taken after panning and on top of the dry signal, which is not
            // reduced.
            if (spec.reverbSend > 0.0) {
                reverbSend.channels[0][index] += static_cast<float>(l * spec.reverbSend);
                reverbSend.channels[1][index] += static_cast<float>(r * spec.reverbSend);
            }
            if (spec.echoSend > 0.0) {
                echoSend.channels[0][index] += static_cast<float>(l * spec.echoSend);
                echoSend.channels[1][index] += static_cast<float>(r * spec.echoSend);
            }
        }
    }

    // As with the voices, a loop's echo and room run round twice and keep the second pass, so their tails
    // from the end are already sounding at the start.
    const int passes = song.loop ? 2 : 1;
    // The delay follows the tempo: 0.75 beats at 120 is 0.375 seconds.
    Echo echo(SAMPLE_RATE, song.echoBeats * 60.0 / song.tempo, song.echoFeedback, song.echoDamp);
    Reverb reverb(SAMPLE_RATE, song.reverbSize, song.reverbDamp, song.reverbWidth);
    AudioBuffer wet(SAMPLE_RATE, 2, frames);
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t i = 0; i < frames; ++i) {
            float echoLeft = 0.0f, echoRight = 0.0f, roomLeft = 0.0f, roomRight = 0.0f;
            echo.Process(echoSend.channels[0][i], echoSend.channels[1][i], echoLeft, echoRight);
            // Half of the echo also feeds the room, so repeats get reverb even if the instrument
            // has no reverb send.
            reverb.Process(reverbSend.channels[0][i] + 0.5f * echoLeft, reverbSend.channels[1][i] + 0.5f * echoRight, roomLeft, roomRight);
            // Assigned, not added: the second pass overwrites the first, while echo and reverb
            // carry their state from one pass to the next.
            wet.channels[0][i] = echoLeft + static_cast<float>(song.reverbWet) * roomLeft;
            wet.channels[1][i] = echoRight + static_cast<float>(song.reverbWet) * roomRight;
        }
    }
    for (int c = 0; c < 2; ++c) {
        for (size_t i = 0; i < frames; ++i) dry.channels[static_cast<size_t>(c)][i] += wet.channels[static_cast<size_t>(c)][i];
    }
    if (levels != nullptr) {
        // Turns the summed energies into RMS over the full length, silence included, unlike
        // Balance, which counts only the time an instrument sounds.
        for (auto& [name, energy] : *levels) energy = std::sqrt(energy / static_cast<double>(frames));
    }
    return dry;
}

}  // namespace synth
