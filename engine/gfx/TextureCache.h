#pragma once
// Textures and sprites from image files, cached by path and pixel size.
// SVG files are rasterised at the size the screen needs (so sprites are drawn 1:1 instead of being scaled);
// PNG files load at their own size. A file that is missing, unreadable or fully transparent (nanosvg's answer
// to a truncated SVG) counts as a failed load and yields the 8×8 placeholder, logged once per path.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <string>
#include <utility>

#include "engine/gfx/Sprite.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Bitmap;

/// How a sprite is cut from its file.
struct SpriteDef {
    float pixelsPerUnit = 100.0f;  ///< design pixels (the SVG's own size) per world unit
    Vec2 pivot{0.5f, 0.5f};        ///< normalised, origin bottom-left
    SpriteBorder border;           ///< nine-slice borders in design pixels
    /// Rasterise SVGs at this multiple of their design size (screen pixels per design pixel). Ignored for PNG.
    float rasterScale = 1.0f;
};

class TextureCache {
public:
    /// The renderer must outlive the cache (or `Clear` must run before it goes).
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// Texture of an image file. SVG: rasterised to fit width × height keeping its aspect (0 = free axis;
    /// both 0 = design size). PNG: its own size, width and height ignored. Never null: failures give the placeholder.
    std::shared_ptr<Texture> Load(const std::string& path, int width = 0, int height = 0);
    /// Whole-image sprite of a file, rasterised at `def.rasterScale`; pixelsPerUnit and border are rescaled so
    /// that the world size does not depend on the raster scale. Failures give the placeholder sprite.
    Sprite LoadSprite(const std::string& path, const SpriteDef& def = {});
    /// The 8×8 stand-in texture (magenta and white checks) and a sprite of it at `pixelsPerUnit`.
    std::shared_ptr<Texture> Placeholder();
    Sprite PlaceholderSprite(float pixelsPerUnit = 100.0f);
    /// Uploads an image (not cached).
    std::shared_ptr<Texture> FromBitmap(const Bitmap& image);
    /// Uploads a surface (not cached, the surface stays the caller's). Null on failure.
    std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);

    /// Rasterises (SVG) or decodes (PNG) a file into a new ARGB8888 surface the caller frees; null with the
    /// reason in `why`. Touches no renderer and no cache: safe on any thread.
    static SDL_Surface* Rasterise(const std::string& path, int width, int height, std::string& why);
    /// Takes a picture rasterised ahead of need (by Rasterise, with the same path and size Load would be asked
    /// for) into the cache, with the file's design size when known (SvgDesignSize, read where it was made); the
    /// surface stays the caller's. False when that picture is already cached.
    bool Adopt(const std::string& path, int width, int height, SDL_Surface* argb, int designWidth = 0,
               int designHeight = 0);
    bool Contains(const std::string& path, int width, int height) const;
    /// Called after each picture the cache rasterised itself, and at the first use of one it adopted, with the
    /// path and size it was asked for: what the scene on screen needed.
    void SetDecodeListener(std::function<void(const std::string&, int, int)> listener) {
        onDecoded_ = std::move(listener);
    }

    /// Design size of an SVG (its width/height, else its viewBox). False when the file cannot be read.
    static bool SvgDesignSize(const std::string& path, int& width, int& height);

    /// Drops cached textures nobody else holds (the low-memory notice).
    void ReleaseUnused();
    /// Drops everything (before the renderer is destroyed).
    void Clear();
    size_t CachedCount() const { return cache_.size(); }
    /// Image files decoded or rasterised so far (tests and benchmarks).
    uint64_t DecodeCount() const { return decodeCount_; }
    SDL_Renderer* Renderer() const { return renderer_; }

private:
    using Key = std::tuple<std::string, int, int>;
    std::shared_ptr<Texture> Decode(const std::string& path, int width, int height);
    // SvgDesignSize, read once a file: every raster of a sprite asks for it.
    bool DesignSize(const std::string& path, int& width, int& height);
    void LogFailureOnce(const std::string& path, const std::string& why);

    SDL_Renderer* renderer_;
    std::map<Key, std::shared_ptr<Texture>> cache_;
    std::shared_ptr<Texture> placeholder_;
    std::set<std::string> loggedFailures_;
    std::set<Key> adopted_;  // taken ready and not asked for yet
    std::map<std::string, std::pair<int, int>> designSizes_;
    uint64_t decodeCount_ = 0;
    std::function<void(const std::string&, int, int)> onDecoded_;
};

}  // namespace engine
