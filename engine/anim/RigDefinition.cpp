/*
 * Turns a JSON rig into a RigDefinition: parts in parent-first order, and animations whose tracks
 * refer to parts by index. Load reads the file and hands its text to Parse, which builds the part
 * list first because tracks look up their part in it. Damage to the whole, such as bad JSON or no
 * usable parts, yields null with an error logged, while a faulty part, track, key or event is
 * dropped or given a default and the rest is kept.
 */
#include "engine/anim/RigDefinition.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/text/RichText.h"

namespace engine {
namespace {

using nlohmann::json;

// Load checks this before it allocates the text buffer.
constexpr size_t kMaxFileBytes = 4u * 1024u * 1024u;
constexpr size_t kMaxParts = 512;
// Applies to one track; a longer one is dropped whole, not cut short.
constexpr size_t kMaxKeys = 4096;

// A missing key, a value of another type and a non-finite result all give the fallback, so a
// caller sees no difference between absent and unusable.
float Number(const json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return fallback;
    const float v = it->get<float>();
    return std::isfinite(v) ? v : fallback;
}

// Both components are taken or neither: [3, "x"] gives the whole fallback, not 3 with a default
// beside it.
Vec2 Pair(const json& j, const char* key, Vec2 fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
        return fallback;
    }
    const Vec2 v{(*it)[0].get<float>(), (*it)[1].get<float>()};
    return std::isfinite(v.x) && std::isfinite(v.y) ? v : fallback;
}

// Returns an empty string for a missing or non-string value; callers use that as their sign for
// "not given".
std::string Text(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

Color ColorOf(const json& value, Color fallback) {
    Color c;
    if (value.is_string() && RichText::ParseColor(value.get<std::string>(), c)) return c;
    return fallback;
}

// One track's keys; `kind` picks how "value" is read.
enum class Kind { Scalar, Pair, Color, Text, Integer };

// Appends the usable keys to `out` and sorts them by time. False means the track as a whole was
// refused; a single bad key is skipped silently and does not change the result. Inside the switch,
// `continue` moves on to the next key, so the push at the end is reached only with a value read.
bool ReadKeys(const json& array, Kind kind, std::vector<RigKey>& out, const std::string& where) {
    if (!array.is_array()) {
        Log::Warning("Rig " + where + ": a track must be an array of keys");
        return false;
    }
    if (array.size() > kMaxKeys) {
        Log::Warning("Rig " + where + ": too many keys");
        return false;
    }
    for (const auto& k : array) {
        if (!k.is_object()) continue;
        RigKey key;
        key.time = std::max(0.0f, Number(k, "time", 0.0f));
        const std::string curve = Text(k, "curve");
        // A missing or unknown curve name falls back to linear.
        key.curve = curve == "smooth" ? RigCurve::Smooth : curve == "step" ? RigCurve::Step : RigCurve::Linear;
        auto value = k.find("value");
        if (value == k.end()) continue;
        switch (kind) {
            case Kind::Scalar:
            case Kind::Integer:
                if (!value->is_number()) continue;
                key.v[0] = value->get<float>();
                if (!std::isfinite(key.v[0])) continue;
                // Overrides the curve read above, as whole-number values such as a draw order are
                // not to be blended.
                if (kind == Kind::Integer) key.curve = RigCurve::Step;
                break;
            case Kind::Pair: {
                // Pair returns finite components or exactly this fallback, so a NaN x marks
                // failure. A fallback of zeros could not be told from a key that really says [0,
                // 0].
                const Vec2 p = Pair(k, "value", Vec2{NAN, NAN});
                if (!std::isfinite(p.x)) continue;
                key.v[0] = p.x;
                key.v[1] = p.y;
                break;
            }
            case Kind::Color: {
                // The same marker, carried in the red channel.
                const Color c = ColorOf(*value, Color{NAN, 0, 0, 0});
                if (!std::isfinite(c.r)) continue;
                key.v[0] = c.r;
                key.v[1] = c.g;
                key.v[2] = c.b;
                key.v[3] = c.a;
                break;
            }
            case Kind::Text:
                if (!value->is_string()) continue;
                key.text = value->get<std::string>();
                // Strings have nothing in between, so the key switches whatever curve it names.
                key.curve = RigCurve::Step;
                break;
        }
        out.push_back(std::move(key));
    }
    // Stable, so keys of equal time stay in file order. Parse relies on the sorting when it takes
    // the last key's time as the track's end.
    std::stable_sort(out.begin(), out.end(), [](const RigKey& a, const RigKey& b) { return a.time < b.time; });
    return true;
}

}  // namespace

// Linear search. The index is a position in the ordered `parts`, the same numbering that `parent`
// and the tracks use; -1 means no such part.
int RigDefinition::PartIndex(std::string_view partName) const {
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].name == partName) return static_cast<int>(i);
    }
    return -1;
}

// The pointer leads into this definition, so it must not be kept longer than the definition.
const RigAnimation* RigDefinition::Find(std::string_view animationName) const {
    auto it = animations.find(animationName);
    return it == animations.end() ? nullptr : &it->second;
}

std::shared_ptr<RigDefinition> RigDefinition::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Rig file not found: " + path);
        return nullptr;
    }
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    // tellg gives -1 on failure, so this test covers an unreadable size as well as an empty file,
    // and must precede the cast to an unsigned size.
    if (size <= 0 || static_cast<size_t>(size) > kMaxFileBytes) {
        Log::Error("Rig file empty or too large: " + path);
        return nullptr;
    }
    in.seekg(0);
    std::string text(static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    return Parse(text, path);
}

std::shared_ptr<RigDefinition> RigDefinition::Parse(std::string_view text, const std::string& sourceName) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // test catches.
    const json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("Rig " + sourceName + " is not valid JSON");
        return nullptr;
    }
    auto partsIt = root.find("parts");
    if (partsIt == root.end() || !partsIt->is_array() || partsIt->empty()) {
        Log::Error("Rig " + sourceName + " has no parts");
        return nullptr;
    }
    if (partsIt->size() > kMaxParts) {
        Log::Error("Rig " + sourceName + " has too many parts");
        return nullptr;
    }
    auto rig = std::make_shared<RigDefinition>();
    rig->name = Text(root, "name");
    if (rig->name.empty()) rig->name = sourceName;
    rig->pixelsPerUnit = Number(root, "pixelsPerUnit", 100.0f);
    // Zero and negative scales are replaced, so users of the rig can divide by it.
    if (rig->pixelsPerUnit <= 0.0f) rig->pixelsPerUnit = 100.0f;

    // Read parts as written, then order them so that every parent precedes its children.
    std::vector<RigPartDef> raw;
    std::vector<std::string> parentNames;
    std::set<std::string> names;
    for (const auto& p : *partsIt) {
        if (!p.is_object()) continue;
        RigPartDef part;
        part.name = Text(p, "name");
        // The first part of a name wins. Unique names keep the lookups by name, for parents and
        // for tracks, unambiguous.
        if (part.name.empty() || !names.insert(part.name).second) {
            Log::Warning("Rig " + sourceName + ": a part without a name or with a repeated name is skipped");
            continue;
        }
        part.sprite = Text(p, "sprite");
        part.pivot = Pair(p, "pivot", {0.5f, 0.5f});
        part.position = Pair(p, "position", {});
        part.rotation = Number(p, "rotation", 0.0f);
        part.scale = Pair(p, "scale", {1.0f, 1.0f});
        part.order = static_cast<int>(Number(p, "order", 0.0f));
        if (auto c = p.find("color"); c != p.end()) part.color = ColorOf(*c, Color{});
        raw.push_back(std::move(part));
        // Pushed only together with a part, so both lists share their indices even when entries
        // were skipped.
        parentNames.push_back(Text(p, "parent"));
    }
    if (raw.empty()) {
        Log::Error("Rig " + sourceName + " has no usable parts");
        return nullptr;
    }
    // Holds indices into `raw`, with -1 for the root. Searching the whole list lets a child stand
    // before its parent in the file.
    std::vector<int> parentOf(raw.size(), -1);
    for (size_t i = 0; i < raw.size(); ++i) {
        if (parentNames[i].empty()) continue;
        for (size_t j = 0; j < raw.size(); ++j) {
            // A part that names itself finds no match here and is treated like one with an unknown
            // parent.
            if (raw[j].name == parentNames[i] && j != i) parentOf[i] = static_cast<int>(j);
        }
        if (parentOf[i] < 0) {
            Log::Warning("Rig " + sourceName + ": part \"" + raw[i].name + "\" has unknown parent \"" + parentNames[i] +
                         "\"; hung on the root");
        }
    }
    // Maps an index in `raw` to its place in the finished list; -1 means not placed yet.
    std::vector<int> newIndex(raw.size(), -1);
    // Marks are not cleared between starts. Each chain is placed completely before the next start,
    // so a part that is marked but unplaced can only belong to the chain being walked.
    std::vector<bool> visiting(raw.size(), false);
    for (size_t start = 0; start < raw.size(); ++start) {
        // Walk up to the first placed ancestor (or the root), breaking cycles on the way.
        std::vector<int> chain;
        int at = static_cast<int>(start);
        while (at >= 0 && newIndex[static_cast<size_t>(at)] < 0 && !visiting[static_cast<size_t>(at)]) {
            visiting[static_cast<size_t>(at)] = true;
            chain.push_back(at);
            at = parentOf[static_cast<size_t>(at)];
        }
        // The walk came back to its own chain. For A under B, B under C and C under A, starting at
        // A, the chain is A, B, C; cutting C's link makes C a root with B below it and A below B.
        if (at >= 0 && newIndex[static_cast<size_t>(at)] < 0) {
            Log::Warning("Rig " + sourceName + ": parent cycle at part \"" + raw[static_cast<size_t>(at)].name +
                         "\"; hung on the root");
            parentOf[static_cast<size_t>(chain.back())] = -1;
        }
        // Backwards, from the topmost ancestor down, so the parent's new index is known when a
        // child needs it. Parts listed as hand, arm, body, each under the next, end up as body 0,
        // arm 1, hand 2.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            RigPartDef part = raw[static_cast<size_t>(*it)];
            const int parent = parentOf[static_cast<size_t>(*it)];
            part.parent = parent >= 0 ? newIndex[static_cast<size_t>(parent)] : -1;
            newIndex[static_cast<size_t>(*it)] = static_cast<int>(rig->parts.size());
            rig->parts.push_back(std::move(part));
        }
    }

    // Animations are optional; a rig with parts alone is still returned.
    if (auto anims = root.find("animations"); anims != root.end() && anims->is_object()) {
        for (const auto& [animName, a] : anims->items()) {
            if (!a.is_object()) continue;
            RigAnimation anim;
            anim.name = animName;
            // Loops unless "loop" is the boolean false; a number 0 still loops. The type test
            // comes first because get<bool> throws on another type.
            anim.loop = !(a.contains("loop") && a["loop"].is_boolean()) || a["loop"].get<bool>();
            // Collects the latest key or event time, the length used when the file gives none.
            float end = 0.0f;
            if (auto tracks = a.find("tracks"); tracks != a.end() && tracks->is_object()) {
                for (const auto& [partName, t] : tracks->items()) {
                    const int part = rig->PartIndex(partName);
                    if (part < 0 || !t.is_object()) {
                        Log::Warning("Rig " + sourceName + ": animation \"" + animName + "\" moves unknown part \"" +
                                     partName + "\"");
                        continue;
                    }
                    RigPartTracks pt;
                    pt.part = part;
                    const std::string where = sourceName + " " + animName + "/" + partName;
                    // The table points into `pt`, so `pt` may be moved away only after the loop
                    // over it.
                    const struct {
                        const char* key;
                        Kind kind;
                        std::vector<RigKey>* keys;
                    } fields[] = {
                        {"position", Kind::Pair, &pt.position}, {"rotation", Kind::Scalar, &pt.rotation},
                        {"scale", Kind::Pair, &pt.scale},       {"color", Kind::Color, &pt.color},
                        {"sprite", Kind::Text, &pt.sprite},     {"order", Kind::Integer, &pt.order},
                    };
                    for (const auto& f : fields) {
                        // A refused track has been logged and leaves its list empty; the part's
                        // other tracks are still read.
                        if (auto k = t.find(f.key); k != t.end()) ReadKeys(*k, f.kind, *f.keys, where);
                        if (!f.keys->empty()) end = std::max(end, f.keys->back().time);
                    }
                    anim.tracks.push_back(std::move(pt));
                }
            }
            if (auto events = a.find("events"); events != a.end() && events->is_array()) {
                for (const auto& e : *events) {
                    if (!e.is_object()) continue;
                    ClipEvent ce;
                    ce.time = std::max(0.0f, Number(e, "time", 0.0f));
                    ce.name = Text(e, "name");
                    ce.stringParameter = Text(e, "string");
                    ce.intParameter = static_cast<int>(Number(e, "int", 0.0f));
                    ce.floatParameter = Number(e, "float", 0.0f);
                    // Skipped before `end` is raised, so a nameless event does not lengthen the
                    // animation.
                    if (ce.name.empty()) continue;
                    end = std::max(end, ce.time);
                    anim.events.push_back(std::move(ce));
                }
                // Events of equal time keep their file order.
                std::stable_sort(anim.events.begin(), anim.events.end(),
                                 [](const ClipEvent& x, const ClipEvent& y) { return x.time < y.time; });
            }
            // A numeric "duration" wins even when shorter than the keys: with keys to 1.2 and an
            // event at 1.5 the default is 1.5, but a given 1.0 stays 1.0. A negative one becomes
            // 0.
            anim.duration = std::max(0.0f, Number(a, "duration", end));
            rig->animations[animName] = std::move(anim);
        }
    }
    return rig;
}

}  // namespace engine
