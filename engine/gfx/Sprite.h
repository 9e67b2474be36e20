#pragma once
// A sprite: a region of a texture with a pivot and a pixel density. World size = region size / pixelsPerUnit.
#include <memory>
#include <string>

#include "engine/gfx/GfxMath.h"
#include "engine/gfx/Texture.h"

namespace engine {

/// Nine-slice borders in texture pixels of the sprite's region.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    bool IsZero() const { return left <= 0.0f && bottom <= 0.0f && right <= 0.0f && top <= 0.0f; }
};

struct Sprite {
    std::string name;                  ///< the path or resource name it was loaded from
    std::shared_ptr<Texture> texture;  ///< null for "no sprite"
    IntRect region;                    ///< pixels of the texture, origin top-left as in the image
    Vec2 pivot{0.5f, 0.5f};            ///< 0..1 within the region, origin bottom-left (0.5, 0.5 = centre)
    float pixelsPerUnit = 100.0f;      ///< texture pixels per world unit
    SpriteBorder border;               ///< for sliced drawing

    bool Valid() const { return texture != nullptr && region.w > 0 && region.h > 0; }
    bool IsPlaceholder() const { return texture && texture->IsPlaceholder(); }
    /// Size in world units.
    Vec2 WorldSize() const {
        return {static_cast<float>(region.w) / pixelsPerUnit, static_cast<float>(region.h) / pixelsPerUnit};
    }
};

}  // namespace engine
