#include "engine/gfx/Texture.h"

#include <SDL.h>

#include <atomic>

namespace engine {
namespace {

std::atomic<uint64_t> gNextSerial{1};

bool AllOpaque(const SDL_Surface* argb) {
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                            static_cast<size_t>(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            if ((row[x] >> 24) != 0xFF) return false;
        }
    }
    return true;
}

}  // namespace

Texture::Texture(SDL_Texture* handle, int width, int height, bool placeholder, SDL_Surface* pixels)
    : handle_(handle), width_(width), height_(height), placeholder_(placeholder), pixels_(pixels),
      serial_(gNextSerial++) {
    opaque_ = pixels_ != nullptr && pixels_->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(pixels_) &&
              AllOpaque(pixels_);
}

Texture::~Texture() {
    if (handle_) SDL_DestroyTexture(handle_);
    if (pixels_) SDL_FreeSurface(pixels_);
}

bool Texture::KeepsPixels(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Renderer* renderer, SDL_Surface* surface, bool placeholder) {
    if (!surface || !renderer) return nullptr;
    SDL_Texture* handle = SDL_CreateTextureFromSurface(renderer, surface);
    if (!handle) return nullptr;
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    SDL_Surface* pixels = nullptr;
    if (KeepsPixels(renderer)) pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    return std::make_shared<Texture>(handle, surface->w, surface->h, placeholder, pixels);
}

}  // namespace engine
