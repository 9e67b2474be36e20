#pragma once
// A piece of music described as text (a .song file): instruments, accompaniment patterns on a step grid that
// follow the chords, and written melodies, arranged in sections that the form plays in order.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "PatchText.h"
#include "Pitch.h"
#include "VoicePatch.h"

namespace synth {

struct SongInstrument {
    std::string name;
    VoicePatch spec;
    /// Loudness while it plays, in dB against the other instruments (the tune at 0 is usual); the renderer
    /// finds the gain. Without it, `gain` is used as written.
    std::optional<double> level;
};

/// A pattern on the step grid, repeated bar after bar. Pitched steps name chord tones of the chord that sounds
/// at that step; percussion steps are hits. '-' holds the note before, '.' is silence.
struct SongPart {
    std::string instrument;
    int octave = 4;
    double velocity = 1.0;
    std::string steps;  ///< a whole number of bars; empty mutes the part
};

struct SongNote {
    double beat = 0.0;   ///< from the start of its section
    double beats = 1.0;  ///< how long it is written
    int midi = 60;
};

struct SongDouble {
    std::string melody;      ///< the melody's own instrument
    std::string instrument;  ///< plays it as well
    int semitones = 0;
    double velocity = 1.0;
};

struct SongSection {
    std::string name;
    std::vector<std::vector<Chord>> bars;
    std::map<std::string, std::vector<SongNote>> melodies;
    std::map<std::string, SongPart> parts;           ///< replaces the song's part of the same instrument
    std::map<std::string, std::string> playAs;       ///< a melody played by another instrument
    std::vector<SongDouble> doubles;
};

struct Song {
    double tempo = 120.0;
    int meter = 4;    ///< beats a bar
    int steps = 16;   ///< grid steps a bar
    uint64_t seed = 1;
    bool loop = true;
    double tail = 1.5;  ///< seconds of ring-out after a piece that does not loop
    double reverbWet = 0.0, reverbSize = 0.5, reverbDamp = 0.5, reverbWidth = 1.0;
    double echoBeats = 0.75, echoFeedback = 0.3, echoDamp = 0.3;
    double humanizeTime = 0.0, humanizeVelocity = 0.0;
    std::vector<SongInstrument> instruments;
    std::map<std::string, SongPart> parts;
    std::vector<SongSection> sections;
    std::vector<std::string> form;

    const SongInstrument* FindInstrument(const std::string& name) const;
    const SongSection* FindSection(const std::string& name) const;
    int BarsInForm() const;

    /// Reads a description; throws PatchError naming the line of any mistake (a bar that does not add up,
    /// an unknown instrument, a melody longer than its chords ...).
    static Song Parse(const PatchText& text);
};

}  // namespace synth
