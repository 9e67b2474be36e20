#pragma once
// One GPU-side (or software-renderer) texture, freed with its last owner.
#include <cstdint>
#include <memory>

#include "engine/gfx/GfxMath.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class Texture {
public:
    /// Takes ownership of `handle` (may be null for an empty texture) and of `pixels`, an optional ARGB8888 copy
    /// kept in memory for the software renderer's direct drawing.
    Texture(SDL_Texture* handle, int width, int height, bool placeholder = false, SDL_Surface* pixels = nullptr);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Uploads `surface` (which stays the caller's) as a blended texture; null on failure. With the software
    /// renderer the pixels are also kept in memory for direct drawing.
    static std::shared_ptr<Texture> FromSurface(SDL_Renderer* renderer, SDL_Surface* surface, bool placeholder = false);
    /// Whether textures for this renderer keep their pixels (the software renderer).
    static bool KeepsPixels(SDL_Renderer* renderer);

    SDL_Texture* Handle() const { return handle_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    /// True for the engine's stand-in texture of an image that failed to load.
    bool IsPlaceholder() const { return placeholder_; }
    /// True when every pixel is fully opaque (known only for textures that keep their pixels; false otherwise).
    bool Opaque() const { return opaque_; }
    /// The smallest rectangle of the in-memory copy outside which every pixel is fully transparent (empty for
    /// a picture with nothing visible; the whole texture without a copy). Worked out on first use.
    const IntRect& ContentBounds() const;
    /// The in-memory copy, or null.
    SDL_Surface* Pixels() const { return pixels_; }
    /// Unique for the life of the program (addresses are reused, serials are not).
    uint64_t Serial() const { return serial_; }

private:
    SDL_Texture* handle_;
    int width_;
    int height_;
    bool placeholder_;
    SDL_Surface* pixels_;
    uint64_t serial_;
    bool opaque_ = false;
    mutable bool contentKnown_ = false;
    mutable IntRect content_;
};

}  // namespace engine
