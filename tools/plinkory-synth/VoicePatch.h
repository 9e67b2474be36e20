#pragma once
// How one voice sounds: its wave, envelope, filters and modulation. Sound descriptions set it per layer, song
// descriptions per instrument, both with the same key=value names (see patches/README.md).
#include <optional>
#include <string_view>

namespace synth {

enum class Wave {
    Sine, Triangle, Saw, Square, Pulse, Noise,
    Pluck,  ///< plucked string (Karplus-Strong)
    Fm,     ///< two-operator FM: bells, mallets, electric piano
    // Percussion: pitch comes from `tune`, length from `d`.
    Kick, Snare, Hat, OpenHat, Clap, Shaker, Crash, Sleigh, Wood, Tom, Rim, Ting,
};

struct VoicePatch {
    Wave wave = Wave::Sine;
    double attack = 0.002, decay = 0.2, sustain = 0.7, release = 0.08, curve = 2.0;
    bool decaySet = false;  ///< percussion keeps its own length unless `d` is given
    double gain = 1.0, pan = 0.0, reverbSend = 0.0, echoSend = 0.0;
    double duty = 0.5;
    int unison = 1;
    double detune = 0.0;  ///< cents between the outermost unison voices
    double lowpass = 0.0, lowpassEnd = 0.0, highpass = 0.0, highpassEnd = 0.0, bandpass = 0.0, bandpassEnd = 0.0;
    double q = 0.707;
    double filterEnv = 0.0;  ///< Hz added to the lowpass cutoff at full envelope
    double vibRate = 0.0, vibDepth = 0.0, vibDelay = 0.0;  ///< Hz, semitones, seconds
    double tremRate = 0.0, tremDepth = 0.0;
    double fmRatio = 1.0, fmIndex = 0.0, fmIndexEnd = 0.0, fmIndexDecay = 0.0;
    double ring = 1.5, bright = 0.5;  ///< pluck: seconds to fade by 60 dB, brightness 0..1
    double harm2 = 0.0, harm3 = 0.0, breath = 0.0;
    double dropSemis = 0.0, dropTime = 0.02;  ///< pitch starts this far above and falls back
    double tune = 1.0;

    static std::optional<Wave> ParseWave(std::string_view name);
    static bool IsDrum(Wave wave) { return wave >= Wave::Kick; }
    /// Applies one key=value; false when the key is not a voice setting, PatchError when the value is bad.
    bool Set(std::string_view key, std::string_view value);
};

}  // namespace synth
