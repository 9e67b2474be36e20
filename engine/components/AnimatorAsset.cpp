/*
 * Turns JSON documents into animation clips and animator controllers, and caches the controllers
 * by asset name. LoadController looks in the cache, then reads and parses the text and hands it to
 * ParseController, which uses ParseClip for named clips and for clips written inside a state.
 * Structural mistakes are logged with the source name and make the whole parse return null, so a
 * half-built controller is never returned. Optional scalar values of the wrong type quietly fall
 * back to their defaults.
 */
#include "engine/components/AnimatorAsset.h"

#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

using nlohmann::json;

// A local static is built at first use, whatever the order in which other globals are set up.
// std::less<> lets find take a string_view without building a string.
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
    return cache;
}

// Matches the exact spelling, capitals included. `out` is written only on a match, so callers must
// test the result before they read it.
bool PropertyOf(const std::string& name, AnimProperty& out) {
    static const std::pair<const char*, AnimProperty> table[] = {
        {"PositionX", AnimProperty::PositionX}, {"PositionY", AnimProperty::PositionY},
        {"PositionZ", AnimProperty::PositionZ}, {"RotationZ", AnimProperty::RotationZ},
        {"ScaleX", AnimProperty::ScaleX},       {"ScaleY", AnimProperty::ScaleY},
        {"ScaleZ", AnimProperty::ScaleZ},       {"ColorR", AnimProperty::ColorR},
        {"ColorG", AnimProperty::ColorG},       {"ColorB", AnimProperty::ColorB},
        {"ColorA", AnimProperty::ColorA},
    };
    for (const auto& [n, p] : table) {
        if (name == n) {
            out = p;
            return true;
        }
    }
    return false;
}

bool ModeOf(const std::string& name, CurveMode& out) {
    if (name == "linear") out = CurveMode::Linear;
    else if (name == "smooth") out = CurveMode::Smooth;
    else if (name == "easeInOut") out = CurveMode::EaseInOut;
    else if (name == "constant") out = CurveMode::Constant;
    else return false;
    return true;
}

// There is no default type: a parameter without "type" arrives here as an empty string and is
// refused.
bool ParamTypeOf(const std::string& name, AnimatorParameterType& out) {
    if (name == "trigger") out = AnimatorParameterType::Trigger;
    else if (name == "bool") out = AnimatorParameterType::Bool;
    else if (name == "int") out = AnimatorParameterType::Int;
    else if (name == "float") out = AnimatorParameterType::Float;
    else return false;
    return true;
}

bool ConditionOf(const std::string& name, ConditionMode& out) {
    if (name == "if") out = ConditionMode::If;
    else if (name == "ifNot") out = ConditionMode::IfNot;
    else if (name == "greater") out = ConditionMode::Greater;
    else if (name == "less") out = ConditionMode::Less;
    else if (name == "equals") out = ConditionMode::Equals;
    else if (name == "notEqual") out = ConditionMode::NotEqual;
    else return false;
    return true;
}

// A missing key and a value of another type both give the fallback: "speed": "2" is text, so a
// state's speed stays 1. On a json value that is not an object, find returns end(), which gives
// the fallback too.
float Number(const json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

std::string Text(const json& j, const char* key, const std::string& fallback = {}) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Accepts only true and false; a 1 in the file counts as the wrong type and gives the fallback.
bool Flag(const json& j, const char* key, bool fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// A curve from [[t, v], ...] (slopes by `mode`) or [{time, value, in, out}, ...].
bool ReadCurve(const json& keys, CurveMode mode, Curve& out) {
    if (!keys.is_array() || keys.empty()) return false;
    // The first key decides the form for the whole list, and a later key of the other form fails
    // the curve. `mode` matters only for pairs, because object keys bring their own slopes.
    if (keys.front().is_array()) {
        std::vector<std::pair<float, float>> points;
        for (const auto& k : keys) {
            if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number()) return false;
            points.emplace_back(k[0].get<float>(), k[1].get<float>());
        }
        out = Curve::FromPoints(points, mode);
        return true;
    }
    std::vector<Keyframe> frames;
    for (const auto& k : keys) {
        if (!k.is_object() || !k.contains("time") || !k.contains("value")) return false;
        Keyframe f;
        f.time = Number(k, "time", 0.0f);
        f.value = Number(k, "value", 0.0f);
        f.inTangent = Number(k, "in", 0.0f);
        f.outTangent = Number(k, "out", 0.0f);
        frames.push_back(f);
    }
    out = Curve(std::move(frames));
    return true;
}

}  // namespace

// `sourceName` labels the log messages and names a clip that has no "name" of its own. A malformed
// track fails the clip, while a nameless event is only left out.
std::shared_ptr<AnimationClip> AnimatorAsset::ParseClip(const json& doc, const std::string& sourceName) {
    if (!doc.is_object()) {
        Log::Error("Animation '" + sourceName + "': a clip must be a JSON object");
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->name = Text(doc, "name", sourceName);
    clip->loop = Flag(doc, "loop", false);
    if (doc.contains("length")) clip->SetLength(Number(doc, "length", -1.0f));
    if (auto it = doc.find("tracks"); it != doc.end()) {
        if (!it->is_array()) {
            Log::Error("Animation '" + sourceName + "': \"tracks\" must be an array");
            return nullptr;
        }
        for (const auto& t : *it) {
            AnimProperty property;
            CurveMode mode = CurveMode::Linear;
            Curve curve;
            const std::string prop = t.is_object() ? Text(t, "property") : "";
            // The order of these tests matters: a track that is not an object has an empty
            // property name and fails at PropertyOf, before t.value, which would throw on it.
            // `property` is also set by then whenever the later tests run.
            if (!PropertyOf(prop, property) || !ModeOf(Text(t, "mode", "linear"), mode) ||
                !ReadCurve(t.value("keys", json()), mode, curve)) {
                Log::Error("Animation '" + sourceName + "': a track is malformed (property \"" + prop + "\")");
                return nullptr;
            }
            clip->Track(Text(t, "path"), property, std::move(curve));
        }
    }
    if (auto it = doc.find("sprites"); it != doc.end() && it->is_array()) {
        for (const auto& t : *it) {
            std::vector<SpriteKey> keys;
            for (const auto& k : t.value("keys", json::array())) {
                // Bad sprite keys are dropped one by one: [[0, "a"], [0.1, 5]] keeps just the
                // first. The track fails only when no key is left.
                if (k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_string()) {
                    keys.push_back({k[0].get<float>(), k[1].get<std::string>()});
                }
            }
            if (keys.empty()) {
                Log::Error("Animation '" + sourceName + "': a sprite track has no keys");
                return nullptr;
            }
            // The file may list its keys in any order; the clip receives them by rising time.
            std::sort(keys.begin(), keys.end(), [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
            clip->Sprites(Text(t, "path"), std::move(keys));
        }
    }
    if (auto it = doc.find("events"); it != doc.end() && it->is_array()) {
        for (const auto& e : *it) {
            if (!e.is_object() || Text(e, "name").empty()) continue;
            ClipEvent ev;
            ev.time = Number(e, "time", 0.0f);
            ev.name = Text(e, "name");
            ev.stringParameter = Text(e, "string");
            ev.floatParameter = Number(e, "float", 0.0f);
            // Read as a float and then cut toward zero, so 2.7 becomes 2.
            ev.intParameter = static_cast<int>(Number(e, "int", 0.0f));
            clip->events.push_back(std::move(ev));
        }
    }
    return clip;
}

// Builds in order of dependence: clips before the states that name them, and states before the
// transitions and the default that are checked against them.
std::shared_ptr<AnimatorController> AnimatorAsset::ParseController(const json& doc, const std::string& sourceName) {
    // The contains test must come before doc["states"], since operator[] on a const json object is
    // undefined for a missing key.
    if (!doc.is_object() || !doc.contains("states") || !doc["states"].is_array() || doc["states"].empty()) {
        Log::Error("Animator '" + sourceName + "': needs a non-empty \"states\" array");
        return nullptr;
    }
    // States that name the same entry share one clip object.
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
    if (auto it = doc.find("clips"); it != doc.end() && it->is_object()) {
        for (auto& [name, c] : it->items()) {
            json copy = c;
            // The key becomes the clip's name unless it has one. Clip "idle" of animator "door" is
            // thus named "idle", while its errors are logged under "door/idle". The edit needs a
            // copy because `doc` is const.
            if (copy.is_object() && !copy.contains("name")) copy["name"] = name;
            auto clip = ParseClip(copy, sourceName + "/" + name);
            if (!clip) return nullptr;
            clips[name] = clip;
        }
    }
    auto controller = std::make_shared<AnimatorController>();
    if (auto it = doc.find("parameters"); it != doc.end() && it->is_array()) {
        for (const auto& p : *it) {
            AnimatorParameterType type;
            if (!p.is_object() || Text(p, "name").empty() || !ParamTypeOf(Text(p, "type"), type)) {
                Log::Error("Animator '" + sourceName + "': a parameter is malformed");
                return nullptr;
            }
            float def = 0.0f;
            if (auto d = p.find("default"); d != p.end()) {
                // Defaults are held as floats for all parameter types: true becomes 1, false 0,
                // and a value that is neither boolean nor number 0.
                def = d->is_boolean() ? (d->get<bool>() ? 1.0f : 0.0f) : d->is_number() ? d->get<float>() : 0.0f;
            }
            controller->AddParameter(Text(p, "name"), type, def);
        }
    }
    for (const auto& s : doc["states"]) {
        if (!s.is_object() || Text(s, "name").empty()) {
            Log::Error("Animator '" + sourceName + "': a state has no name");
            return nullptr;
        }
        AnimatorState state;
        state.name = Text(s, "name");
        state.speed = Number(s, "speed", 1.0f);
        if (auto c = s.find("clip"); c != s.end()) {
            // A string refers to the "clips" table, and any other value is parsed as a clip in
            // place. An explicit null is therefore an error, while leaving "clip" out gives a
            // state without one.
            if (c->is_string()) {
                auto found = clips.find(c->get<std::string>());
                if (found == clips.end()) {
                    Log::Error("Animator '" + sourceName + "': state \"" + state.name + "\" names an unknown clip");
                    return nullptr;
                }
                state.clip = found->second;
            } else {
                auto clip = ParseClip(*c, sourceName + "/" + state.name);
                if (!clip) return nullptr;
                state.clip = clip;
            }
        }
        controller->AddState(std::move(state));
    }
    if (auto it = doc.find("transitions"); it != doc.end() && it->is_array()) {
        for (const auto& t : *it) {
            // Only the target is checked here; "from" is passed on as written, or empty when it is
            // absent.
            if (!t.is_object() || !controller->HasState(Text(t, "to"))) {
                Log::Error("Animator '" + sourceName + "': a transition goes to an unknown state");
                return nullptr;
            }
            AnimatorTransition tr;
            tr.from = Text(t, "from");
            tr.to = Text(t, "to");
            tr.hasExitTime = Flag(t, "hasExitTime", false);
            tr.exitTime = Number(t, "exitTime", 1.0f);
            tr.canTransitionToSelf = Flag(t, "canTransitionToSelf", false);
            for (const auto& c : t.value("conditions", json::array())) {
                AnimatorCondition cond;
                cond.parameter = c.is_object() ? Text(c, "parameter") : "";
                // A condition needs a parameter name, but its mode may be left out and then means
                // "if". A mode that is present as text and not known fails the controller.
                if (cond.parameter.empty() || !ConditionOf(Text(c, "mode", "if"), cond.mode)) {
                    Log::Error("Animator '" + sourceName + "': a condition is malformed");
                    return nullptr;
                }
                cond.threshold = Number(c, "threshold", 0.0f);
                tr.conditions.push_back(std::move(cond));
            }
            controller->AddTransition(std::move(tr));
        }
    }
    if (const std::string def = Text(doc, "default"); !def.empty()) {
        if (!controller->HasState(def)) {
            Log::Error("Animator '" + sourceName + "': the default state \"" + def + "\" does not exist");
            return nullptr;
        }
        controller->SetDefaultState(def);
    }
    // Comes last, so that the machine starts from the parameters and default state set above.
    controller->Rebind();
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorAsset::LoadController(std::string_view name) {
    if (auto it = Cache().find(name); it != Cache().end()) return it->second;
    auto text = Resources::LoadText(name);
    if (!text) return nullptr;
    // The false turns off exceptions, so a syntax error gives a discarded value to test for.
    json doc = json::parse(*text, nullptr, false);
    if (doc.is_discarded()) {
        Log::Error("Animator '" + std::string(name) + "': not valid JSON");
        return nullptr;
    }
    std::shared_ptr<const AnimatorController> controller = ParseController(doc, std::string(name));
    // Only successes are cached; after a failure the next call reads and parses the asset again.
    if (controller) Cache().emplace(std::string(name), controller);
    return controller;
}

// Controllers already handed out live on through their shared pointers, and the next load of a
// name reads its text anew.
void AnimatorAsset::Clear() { Cache().clear(); }

}  // namespace engine
