/*
 * Fills a VoicePatch from text, one key=value at a time. VoicePatch::Set picks the field by key
 * and leaves splitting and number parsing to PatchText and frequencies to Pitch. An unknown key
 * returns false so the caller can try it elsewhere, while a bad frequency throws PatchError.
 */
#include "VoicePatch.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "PatchText.h"
#include "Pitch.h"

namespace synth {
namespace {

// The array size must equal the number of rows: a spare slot would hold an empty name that maps to
// Sine.
constexpr std::array<std::pair<std::string_view, Wave>, 20> WAVES{{
    {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw}, {"square", Wave::Square},
    {"pulse", Wave::Pulse}, {"noise", Wave::Noise}, {"pluck", Wave::Pluck}, {"fm", Wave::Fm},
    {"kick", Wave::Kick}, {"snare", Wave::Snare}, {"hat", Wave::Hat}, {"openhat", Wave::OpenHat},
    {"clap", Wave::Clap}, {"shaker", Wave::Shaker}, {"crash", Wave::Crash}, {"sleigh", Wave::Sleigh},
    {"wood", Wave::Wood}, {"tom", Wave::Tom}, {"rim", Wave::Rim}, {"ting", Wave::Ting},
}};

double Hz(std::string_view text, std::string_view what) {
    if (std::optional<double> hz = Pitch::ParseFrequency(text)) return *hz;
    throw PatchError("'" + std::string(text) + "' is not a frequency (" + std::string(what) + ")");
}

// `from` is stored before the second half is parsed, so it has already changed if that half
// throws.
void SweepHz(std::string_view text, std::string_view what, double& from, double& to) {
    auto [a, b] = PatchText::Sweep(text);
    from = Hz(a, what);
    to = Hz(b, what);
}

// Without a second part the depth becomes 0, which Voice::Render treats as no vibrato or tremolo.
void RateDepth(std::string_view text, std::string_view what, double& rate, double& depth) {
    auto [a, b] = PatchText::Pair(text);
    rate = PatchText::Number(a, what);
    depth = b.empty() ? 0.0 : PatchText::Number(b, what);
}

}  // namespace

std::optional<Wave> VoicePatch::ParseWave(std::string_view name) {
    for (const auto& [text, wave] : WAVES) {
        if (text == name) return wave;
    }
    return std::nullopt;
}

// `number` parses only when called, so keys with two-part values never go through it whole. A
// repeated key overwrites the earlier value. The unison count is truncated before it is limited:
// 3.9 gives 3, and 0 gives 1.
bool VoicePatch::Set(std::string_view key, std::string_view value) {
    auto number = [&] { return PatchText::Number(value, key); };
    if (key == "a") attack = number();
    else if (key == "d") { decay = number(); decaySet = true; }
    else if (key == "s") sustain = std::clamp(number(), 0.0, 1.0);
    else if (key == "r") release = number();
    else if (key == "curve") curve = number();
    else if (key == "gain") gain = number();
    else if (key == "pan") pan = std::clamp(number(), -1.0, 1.0);
    else if (key == "rev") reverbSend = number();
    else if (key == "echo") echoSend = number();
    else if (key == "duty") duty = number();
    else if (key == "unison") unison = std::clamp(static_cast<int>(number()), 1, 7);
    else if (key == "detune") detune = number();
    else if (key == "lowpass") SweepHz(value, key, lowpass, lowpassEnd);
    else if (key == "highpass") SweepHz(value, key, highpass, highpassEnd);
    else if (key == "bandpass") SweepHz(value, key, bandpass, bandpassEnd);
    else if (key == "q") q = number();
    else if (key == "fenv") filterEnv = number();
    else if (key == "vib") RateDepth(value, key, vibRate, vibDepth);
    else if (key == "vibdelay") vibDelay = number();
    else if (key == "trem") RateDepth(value, key, tremRate, tremDepth);
    else if (key == "ratio") fmRatio = number();
    else if (key == "index") {
        // The end index has an effect only when idecay is above 0; otherwise Voice::Render holds
        // fmIndex throughout.
        auto [a, b] = PatchText::Sweep(value);
        fmIndex = PatchText::Number(a, key);
        fmIndexEnd = PatchText::Number(b, key);
    }
    else if (key == "idecay") fmIndexDecay = number();
    else if (key == "ring") ring = number();
    else if (key == "bright") bright = std::clamp(number(), 0.0, 1.0);
    else if (key == "h2") harm2 = number();
    else if (key == "h3") harm3 = number();
    else if (key == "breath") breath = number();
    else if (key == "drop") {
        auto [semis, seconds] = PatchText::Pair(value);
        dropSemis = PatchText::Number(semis, key);
        // Without a time the current dropTime stays, 0.02 s unless an earlier key changed it.
        if (!seconds.empty()) dropTime = PatchText::Number(seconds, key);
    }
    else if (key == "tune") tune = number();
    else return false;
    return true;
}

}  // namespace synth
