#pragma once
// The star strip under an unlocked level button: 0 to 3 stars in the look of the level's region.
#include <string>

#include "engine/core/Component.h"

class LevelStars : public engine::Component {
public:
    /// Shows the strip of `stars` on this object's sprite.
    void SetStars(int stars, int level);
    /// The strip's picture name for `stars` (outside 0..3: logged and clamped); empty without a sprite registry.
    static std::string GetSprite(int stars, int level);
};
