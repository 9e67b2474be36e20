#pragma once
// Animator controllers and clips from JSON assets (format in ANIMATOR_FORMAT.md next to this header).
// Parsed controllers are cached by resource name; each Animator plays its own copy.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/render/GfxBridge.h"
#include "engine/anim/AnimatorController.h"

namespace engine {

class AnimatorAsset {
public:
    /// The controller of resource `name` (a JSON text asset, e.g. "Animations/Bird"); null (logged) when missing
    /// or invalid.
    static std::shared_ptr<const AnimatorController> LoadController(std::string_view name);
    /// Parses a controller document; null (logged with `sourceName`) when it cannot be used.
    static std::shared_ptr<AnimatorController> ParseController(const nlohmann::json& doc,
                                                               const std::string& sourceName);
    /// Parses one clip object; null (logged) when invalid.
    static std::shared_ptr<AnimationClip> ParseClip(const nlohmann::json& doc, const std::string& sourceName);
    /// Forgets the cache.
    static void Clear();
};

}  // namespace engine
