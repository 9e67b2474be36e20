#pragma once
// engine::SpriteAsset: a picture the game names ("Bubbles/Red"), independent of the size it is drawn at.
// SVG files are rasterised on demand at the scale a renderer needs (rounded up to quarter octaves, so a picture
// drawn at many nearby sizes is rasterised a few times, not every frame); PNG files have one size.
// Shared and immutable to game code: hold a SpritePtr, compare by pointer (one asset per name).
#include <map>
#include <memory>
#include <string>

#include "engine/render/GfxBridge.h"
#include "engine/gfx/Sprite.h"

namespace engine {

class TextureCache;

/// What a sprite file does not say itself: its density, pivot and nine-slice borders (design pixels).
struct SpriteMeta {
    float pixelsPerUnit = 100.0f;  ///< design pixels per world unit (and per canvas unit × 100 / ppu)
    Vec2 pivot{0.5f, 0.5f};        ///< 0..1 from the bottom-left
    SpriteBorder border;           ///< left, bottom, right, top in design pixels
};

class SpriteAsset {
public:
    /// An asset of a file (`path` empty: the 8×8 placeholder). Made by SpriteLibrary.
    SpriteAsset(std::string name, std::string path, SpriteMeta meta, bool vector, Vec2 designSize);
    /// An asset of a ready sprite (captures, generated pictures); drawn at its one size.
    explicit SpriteAsset(Sprite fixed);

    /// The resource name (or the fixed sprite's name).
    const std::string& name() const { return name_; }
    /// Size of the picture in design pixels (an SVG's own width and height).
    Vec2 designSize() const { return designSize_; }
    /// Size in world units (design size / pixelsPerUnit).
    Vec2 worldSize() const { return {designSize_.x / meta_.pixelsPerUnit, designSize_.y / meta_.pixelsPerUnit}; }
    float pixelsPerUnit() const { return meta_.pixelsPerUnit; }
    Vec2 pivot() const { return meta_.pivot; }
    const SpriteBorder& border() const { return meta_.border; }
    const SpriteMeta& meta() const { return meta_; }
    /// True for the stand-in of a picture that failed to load.
    bool isPlaceholder() const { return placeholder_; }

    /// The sprite rasterised for drawing at `pixelsPerDesignPixel` screen pixels per design pixel (quantised).
    /// The returned sprite's region, pivot, pixelsPerUnit and border are consistent with that raster; it lives
    /// as long as this asset. Needs the running presentation layer (else the placeholder's empty sprite).
    const Sprite& At(float pixelsPerDesignPixel) const;
    /// The raster scale At() would use for `pixelsPerDesignPixel`.
    static float QuantiseScale(float pixelsPerDesignPixel);
    /// Drops the rasters (the texture cache was cleared, e.g. a new App).
    void ForgetRasters() const;

private:
    std::string name_;
    std::string path_;
    SpriteMeta meta_;
    bool vector_ = false;
    bool placeholder_ = false;
    Vec2 designSize_;
    std::unique_ptr<Sprite> fixed_;
    mutable std::map<int, Sprite> rasters_;  // by quantised scale step
    mutable uint64_t generation_ = 0;        // of the texture cache the rasters came from
};

using SpritePtr = std::shared_ptr<const SpriteAsset>;

}  // namespace engine
