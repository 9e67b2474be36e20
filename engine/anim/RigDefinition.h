#pragma once
// A figure built from SVG parts on a tree of bones, with keyframed animations of those parts. The file format
// is described in RIG_FORMAT.md next to this header.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/gfx/GfxMath.h"

namespace engine {

struct RigPartDef {
    std::string name;
    int parent = -1;          ///< index into RigDefinition::parts, always below this part's own index
    std::string sprite;       ///< empty: a bone that is not drawn
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    float rotation = 0.0f;    ///< degrees
    Vec2 scale{1.0f, 1.0f};
    int order = 0;
    Color color;
};

enum class RigCurve { Linear, Smooth, Step };

struct RigKey {
    float time = 0.0f;
    float v[4] = {0, 0, 0, 0};
    std::string text;         ///< sprite keys
    RigCurve curve = RigCurve::Linear;
};

struct RigPartTracks {
    int part = -1;
    std::vector<RigKey> position, rotation, scale, color, sprite, order;
};

struct RigAnimation {
    std::string name;
    float duration = 0.0f;
    bool loop = true;
    std::vector<RigPartTracks> tracks;
    std::vector<ClipEvent> events;  ///< sorted by time
};

class RigDefinition {
public:
    std::string name;
    float pixelsPerUnit = 100.0f;
    std::vector<RigPartDef> parts;  ///< parents before their children
    std::map<std::string, RigAnimation, std::less<>> animations;

    /// Reads a rig from JSON text; null (logged with `sourceName`) when it cannot be used.
    static std::shared_ptr<RigDefinition> Parse(std::string_view json, const std::string& sourceName);
    /// Reads a rig file; null (logged) when missing, too large or invalid.
    static std::shared_ptr<RigDefinition> Load(const std::string& path);

    int PartIndex(std::string_view partName) const;
    const RigAnimation* Find(std::string_view animationName) const;
};

}  // namespace engine
