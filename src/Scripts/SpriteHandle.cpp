/*
 * Turns a resource name into a handle whose path stays empty when no sprite file matches.
 */
#include "Scripts/SpriteHandle.h"

#include <vector>

#include "ZorvLib/Core/ZorvLog.h"
#include "engine/scene/Resources.h"

SpriteHandle SpriteHandle::Resolve(std::string_view name) {
    static const std::vector<std::string> SPRITE_EXTENSIONS = {".svg", ".png"};
    SpriteHandle sprite;
    sprite.name = std::string(name);
    // An empty name leaves an unset slot and returns before any lookup or warning.
    if (name.empty()) return sprite;
    if (auto file = engine::Resources::ResolvePath("Sprites/" + sprite.name, SPRITE_EXTENSIONS)) {
        sprite.path = *file;
    } else {
        ZorvLog::Warn("Sprite not found: " + sprite.name + " (the placeholder is shown)");
    }
    return sprite;
}
