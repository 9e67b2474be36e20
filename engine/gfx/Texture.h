#pragma once
// One GPU-side (or software-renderer) texture, freed with its last owner.
struct SDL_Texture;

namespace engine {

class Texture {
public:
    /// Takes ownership of `handle` (may be null for an empty texture).
    Texture(SDL_Texture* handle, int width, int height, bool placeholder = false);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* Handle() const { return handle_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    /// True for the engine's stand-in texture of an image that failed to load.
    bool IsPlaceholder() const { return placeholder_; }

private:
    SDL_Texture* handle_;
    int width_;
    int height_;
    bool placeholder_;
};

}  // namespace engine
