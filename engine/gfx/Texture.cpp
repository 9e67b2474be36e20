#include "engine/gfx/Texture.h"

#include <SDL.h>

namespace engine {

Texture::Texture(SDL_Texture* handle, int width, int height, bool placeholder)
    : handle_(handle), width_(width), height_(height), placeholder_(placeholder) {}

Texture::~Texture() {
    if (handle_) SDL_DestroyTexture(handle_);
}

}  // namespace engine
