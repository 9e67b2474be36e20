#pragma once
// engine::SpriteLibrary: sprite resource names to SpriteAssets, from assets/Sprites/<name>.svg or .png through
// engine::Resources. One asset per name for the whole run; a missing picture logs once and yields the 8×8
// placeholder (never null). Borders, pivots and densities come from SetMeta, or from the optional settings file
// assets/Sprites/sprites.json: { "<name>": { "border": [l, b, r, t], "pivot": [x, y], "pixelsPerUnit": n } }.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/SpriteAsset.h"

namespace engine {

class SpriteLibrary {
public:
    /// The folder under the assets that sprite names are relative to.
    static constexpr const char* SPRITES_FOLDER = "Sprites";

    /// The asset of `name`; the placeholder asset (logged once per name) when it cannot be found.
    static SpritePtr Load(std::string_view name);
    /// True when `name` resolves to a sprite file.
    static bool Exists(std::string_view name);
    /// Sets the density, pivot and borders of `name` (before or after its first Load; an asset already
    /// loaded is replaced, so holders of the old pointer keep the old meta).
    static void SetMeta(std::string_view name, const SpriteMeta& meta);
    /// The meta `name` loads with (sprites.json, SetMeta or the defaults).
    static SpriteMeta MetaOf(std::string_view name);
    /// A sprite asset around a ready sprite (not cached by name).
    static SpritePtr FromSprite(Sprite sprite);
    /// The shared placeholder asset.
    static SpritePtr Placeholder();
    /// Drops every raster of every named asset (their textures die with the renderer at quit).
    static void ReleaseRasters();
    /// Drops the rasters of the assets nobody but the library holds (the low-memory notice); the next draw of
    /// such a picture rasterises it again.
    static void ReleaseUnusedRasters();
    /// Moves whenever rasters are dropped: a raster kept from an earlier reading may be gone.
    static uint64_t RasterEpoch();
    /// Forgets every asset and meta (between tests; the assets folder changed).
    static void Clear();
};

}  // namespace engine
