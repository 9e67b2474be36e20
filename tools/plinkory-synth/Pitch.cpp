/*
 * Turns note names, frequencies and chord symbols into numbers. PitchClass reads the letter and
 * accidentals for both notes and chords and leaves the rest of the text to its caller, which reads
 * an octave or a chord quality from it. Text that does not fit gives an empty optional, not an
 * exception.
 */
#include "Pitch.h"

#include <cmath>
#include <string>

#include "PatchText.h"

namespace synth {
namespace {

// Removes what it reads from the front of `text`. The result is not wrapped to 0..11: "Cb" gives
// -1 and "B#" gives 12, which lets ParseNote land in the right octave.
std::optional<int> PitchClass(std::string_view& text) {
    if (text.empty()) return std::nullopt;
    static constexpr int NATURAL[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = text[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int pc = NATURAL[letter - 'A'];
    text.remove_prefix(1);
    while (!text.empty() && (text[0] == '#' || text[0] == 'b')) {
        pc += text[0] == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    return pc;
}

}  // namespace

std::optional<int> Pitch::ParseNote(std::string_view text) {
    std::optional<int> pc = PitchClass(text);
    if (!pc || text.empty()) return std::nullopt;
    bool negative = false;
    if (text[0] == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    // Exactly one digit must remain, so octaves run from -9 to 9 and "C10" is refused.
    if (text.size() != 1 || text[0] < '0' || text[0] > '9') return std::nullopt;
    const int octave = (text[0] - '0') * (negative ? -1 : 1);
    // "Bb3" gives 12 * 4 + 10 = 58, and "Cb4" gives 12 * 5 - 1 = 59, the same as "B3".
    return 12 * (octave + 1) + *pc;
}

std::optional<double> Pitch::ParseFrequency(std::string_view text) {
    if (std::optional<int> note = ParseNote(text)) return MidiToHz(*note);
    try {
        const double hz = PatchText::Number(text, "frequency");
        if (hz > 0.0) return hz;
    } catch (const PatchError&) {
    }
    return std::nullopt;
}

double Pitch::MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

std::optional<Chord> Pitch::ParseChord(std::string_view text) {
    std::optional<int> pc = PitchClass(text);
    if (!pc) return std::nullopt;
    Chord chord;
    // A negative value keeps its sign under %, hence the second step: for "Cb", -1 becomes 11.
    chord.root = ((*pc % 12) + 12) % 12;
    const std::string quality(text);
    if (quality.empty()) chord.intervals = {0, 4, 7};
    else if (quality == "m") chord.intervals = {0, 3, 7};
    else if (quality == "7") chord.intervals = {0, 4, 7, 10};
    else if (quality == "maj7") chord.intervals = {0, 4, 7, 11};
    else if (quality == "m7") chord.intervals = {0, 3, 7, 10};
    else if (quality == "dim") chord.intervals = {0, 3, 6};
    else if (quality == "aug") chord.intervals = {0, 4, 8};
    else if (quality == "sus4") chord.intervals = {0, 5, 7};
    else if (quality == "sus2") chord.intervals = {0, 2, 7};
    else if (quality == "6") chord.intervals = {0, 4, 7, 9};
    else if (quality == "m6") chord.intervals = {0, 3, 7, 9};
    else if (quality == "add9") chord.intervals = {0, 4, 7, 14};
    else return std::nullopt;
    return chord;
}

}  // namespace synth
