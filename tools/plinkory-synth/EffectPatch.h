#pragma once
// A sound effect described as layers of voices (a .sfx file): when each starts, how long, at which pitch, and
// how it sounds. Variants render the same layers at other pitches.
#include <cstdint>
#include <string>
#include <vector>

#include "PatchText.h"
#include "VoicePatch.h"

namespace synth {

struct EffectLayer {
    VoicePatch spec;
    double at = 0.0;                 ///< seconds from the start
    double duration = 0.1;           ///< seconds each note is held
    double frequency = 440.0;        ///< Hz at the onset
    double frequencyEnd = 440.0;     ///< Hz at the end of the glide
    double glide = 0.0;              ///< seconds the glide takes; 0 = the whole note
    bool linearGlide = false;
    std::vector<double> notes;       ///< Hz of a run of notes (replaces frequency when given)
    double every = 0.1;              ///< seconds between the notes of a run
    double bend = 0.0;               ///< semitones each note of a run glides by
    double fall = 1.0;               ///< level of each note of a run relative to the one before
    int repeat = 1;                  ///< the note again this many times, `every` apart
    int count = 0;                   ///< scatter: this many notes picked at random from `notes`
    double spread = 0.0;             ///< scatter: onsets fall at random within this many seconds
    double vary = 0.0;               ///< random detune of each note, cents either way
    double velocity = 1.0;
};

struct EffectPatch {
    std::string path;              ///< resource path of the clip ("Sounds/sfxBomb"); variants add 1, 2, ...
    uint64_t seed = 1;
    double peakDb = -1.5;          ///< the clip is scaled so its peak sits here
    double loopSeconds = 0.0;      ///< > 0: a seamless loop of exactly this length
    double maxSeconds = 4.0;       ///< hard cap on the length
    double tail = -1.0;            ///< seconds kept after the last note; < 0 = automatic
    std::vector<double> variants;  ///< semitone shifts, one clip each; empty = one clip at the written pitch
    double reverbMix = 0.0, reverbSize = 0.5, reverbDamp = 0.5;
    double echoMix = 0.0, echoTime = 0.15, echoFeedback = 0.3, echoDamp = 0.3;
    std::vector<EffectLayer> layers;

    /// Reads a description; `path` is the clip's resource path. Throws PatchError on any mistake.
    static EffectPatch Parse(const PatchText& text, std::string path);
};

}  // namespace synth
