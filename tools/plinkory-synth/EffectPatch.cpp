/*
 * Turns the lines of a sound description into an EffectPatch. Parse walks the lines in order and
 * acts on each keyword; a voice line goes to ParseLayer, which offers each key=value first to the
 * VoicePatch and then to the layer's own settings. Voice lines and variants add up, while a
 * repeated single-value statement overwrites the earlier one. Checks that involve several settings
 * wait until those have been read.
 */
#include "EffectPatch.h"

#include <cmath>

#include "Pitch.h"

namespace synth {
namespace {

// There is no return after Fail, so this relies on Fail throwing.
double Hz(const PatchText& text, const PatchLine& line, std::string_view value) {
    if (std::optional<double> hz = Pitch::ParseFrequency(value)) return *hz;
    text.Fail(line, "'" + std::string(value) + "' is not a note or a frequency");
}

EffectLayer ParseLayer(const PatchText& text, const PatchLine& line) {
    if (line.words.size() != 2) text.Fail(line, "a voice line is 'voice <wave> key=value ...'");
    EffectLayer layer;
    const std::optional<Wave> wave = VoicePatch::ParseWave(line.words[1]);
    if (!wave) text.Fail(line, "unknown wave '" + line.words[1] + "'");
    layer.spec.wave = *wave;
    // One-shot layers default to a plain decay; a voice that should hold says so with s=.
    layer.spec.sustain = 0.0;
    for (const auto& [key, value] : line.params) {
        try {
            // The voice has first claim: a key it accepts never reaches the layer settings below.
            if (layer.spec.Set(key, value)) continue;
            if (key == "at") layer.at = PatchText::Number(value, key);
            else if (key == "dur") layer.duration = PatchText::Number(value, key);
            else if (key == "freq") {
                auto [from, to] = PatchText::Sweep(value);
                layer.frequency = Hz(text, line, from);
                layer.frequencyEnd = Hz(text, line, to);
            }
            else if (key == "glide") layer.glide = PatchText::Number(value, key);
            else if (key == "linear") layer.linearGlide = PatchText::Number(value, key) != 0.0;
            else if (key == "notes") {
                for (const std::string& note : PatchText::List(value)) layer.notes.push_back(Hz(text, line, note));
            }
            else if (key == "every") layer.every = PatchText::Number(value, key);
            else if (key == "bend") layer.bend = PatchText::Number(value, key);
            else if (key == "fall") layer.fall = PatchText::Number(value, key);
            else if (key == "repeat") layer.repeat = static_cast<int>(PatchText::Number(value, key));
            else if (key == "count") layer.count = static_cast<int>(PatchText::Number(value, key));
            else if (key == "spread") layer.spread = PatchText::Number(value, key);
            else if (key == "vary") layer.vary = PatchText::Number(value, key);
            else if (key == "vel") layer.velocity = PatchText::Number(value, key);
            else text.Fail(line, "unknown setting '" + key + "'");
        } catch (const PatchError& error) {
            // A message that already begins with the text's name is taken as complete and passes
            // on unchanged; a bare one gets its line added by Fail.
            if (std::string(error.what()).find(text.Name()) == 0) throw;
            text.Fail(line, error.what());
        }
    }
    // These checks run after the loop, so the order of keys on the line does not matter. When
    // count is positive the renderer picks at random from notes, which needs at least one entry.
    if (layer.count > 0 && layer.notes.empty()) text.Fail(line, "count= picks from notes=, which is missing");
    if (layer.duration <= 0.0) text.Fail(line, "dur= must be positive");
    if (layer.repeat < 1) text.Fail(line, "repeat= must be 1 or more");
    // The renderer looks at notes before repeat, so a repeat beside notes would be ignored without
    // a word.
    if (layer.repeat > 1 && !layer.notes.empty()) text.Fail(line, "repeat= and notes= do not mix (list the notes)");
    return layer;
}

}  // namespace

EffectPatch EffectPatch::Parse(const PatchText& text, std::string path) {
    EffectPatch patch;
    patch.path = std::move(path);
    for (const PatchLine& line : text.Lines()) {
        const std::string_view keyword = line.Keyword();
        auto number = [&](size_t index) {
            if (line.words.size() <= index) text.Fail(line, "'" + std::string(keyword) + "' needs a value");
            try {
                return PatchText::Number(line.words[index], keyword);
            } catch (const PatchError& error) {
                text.Fail(line, error.what());
            }
        };
        // A key that is absent or has an empty value gives the fallback; a value that is not a
        // number is an error, not a fallback.
        auto param = [&](std::string_view key, double fallback) {
            const std::string_view value = line.Param(key);
            if (value.empty()) return fallback;
            try {
                return PatchText::Number(value, key);
            } catch (const PatchError& error) {
                text.Fail(line, error.what());
            }
        };
        if (keyword == "voice") patch.layers.push_back(ParseLayer(text, line));
        else if (keyword == "seed") patch.seed = static_cast<uint64_t>(number(1));
        else if (keyword == "peak") patch.peakDb = number(1);
        else if (keyword == "loop") patch.loopSeconds = number(1);
        else if (keyword == "length") patch.maxSeconds = number(1);
        else if (keyword == "tail") patch.tail = number(1);
        else if (keyword == "variants") {
            for (const std::string& shift : PatchText::List(line.Param("transpose"))) {
                patch.variants.push_back(PatchText::Number(shift, "transpose"));
            }
            if (patch.variants.empty()) text.Fail(line, "variants needs transpose=a,b,...");
        }
        else if (keyword == "reverb") {
            // A bare reverb line turns the room on with mix 0.2; without the line the mix stays 0
            // and no reverb is heard.
            patch.reverbMix = param("mix", 0.2);
            patch.reverbSize = param("size", 0.5);
            patch.reverbDamp = param("damp", 0.5);
        }
        else if (keyword == "echo") {
            patch.echoMix = param("mix", 0.3);
            patch.echoTime = param("time", 0.15);
            patch.echoFeedback = param("feedback", 0.3);
            patch.echoDamp = param("damp", 0.3);
        }
        else text.Fail(line, "unknown statement '" + std::string(keyword) + "'");
    }
    if (patch.layers.empty()) throw PatchError(text.Name() + ": no voice lines");
    // On this scale 0 is full level and lower values are quieter: -1.5 passes, -0.5 fails.
    if (patch.peakDb > -1.0) throw PatchError(text.Name() + ": peak must stay at or below -1 dBFS");
    return patch;
}

}  // namespace synth
