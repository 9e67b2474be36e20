#pragma once
// Note names, frequencies and chord symbols. Notes are MIDI numbers: C4 = 60, A4 = 69 = 440 Hz.
#include <optional>
#include <string_view>
#include <vector>

namespace synth {

struct Chord {
    int root = 0;                ///< pitch class 0..11 (C = 0)
    std::vector<int> intervals;  ///< semitones above the root, ascending, the root (0) first
};

class Pitch {
public:
    /// "C5", "F#4", "Bb3" as a MIDI number; none when the text is not a note name.
    static std::optional<int> ParseNote(std::string_view text);
    /// A note name or a plain number of Hz.
    static std::optional<double> ParseFrequency(std::string_view text);
    static double MidiToHz(double midi);
    /// "C", "Am", "G7", "Fmaj7", "Dm7", "Bdim", "Csus4", "Dsus2", "F6", "Eaug", "Cadd9".
    static std::optional<Chord> ParseChord(std::string_view text);
};

}  // namespace synth
