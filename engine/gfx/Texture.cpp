/*
 * Pairs an SDL texture with, on a software renderer, an ARGB8888 surface of the same pixels that
 * can be read directly. FromSurface first tries a streaming texture whose own memory is viewed as
 * that surface, and falls back to an ordinary texture plus a converted copy. Opacity is settled
 * once at construction, while the visible bounds are scanned on first request and kept.
 */
#include "engine/gfx/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace engine {
namespace {

// Atomic, so textures made on different threads still get different serials.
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
    // The scan reads 32-bit pixels straight from memory, so a surface in another format, or one
    // that needs locking, counts as not opaque.
    opaque_ = pixels_ != nullptr && pixels_->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(pixels_) &&
              AllOpaque(pixels_);
}

const IntRect& Texture::ContentBounds() const {
    if (contentKnown_) return content_;
    contentKnown_ = true;
    // The whole texture is the answer whenever the pixels cannot be read directly, so nothing
    // visible is ever cut off.
    content_ = {0, 0, width_, height_};
    if (pixels_ == nullptr || pixels_->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(pixels_)) {
        return content_;
    }
    int left = pixels_->w, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < pixels_->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels_->pixels) +
                                                            static_cast<size_t>(y) * pixels_->pitch);
        int first = 0;
        while (first < pixels_->w && (row[first] >> 24) == 0) ++first;
        if (first == pixels_->w) continue;
        // Needs no lower bound: the row has a visible pixel at `first`, so the scan stops there at
        // the latest.
        int last = pixels_->w - 1;
        while ((row[last] >> 24) == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0) top = y;
        bottom = y;
    }
    // The edges are inclusive, hence the + 1: visible pixels in columns 2 to 5 and rows 3 to 4
    // give {2, 3, 4, 2}. `top` is still -1 when no row had a visible pixel.
    content_ = top < 0 ? IntRect{} : IntRect{left, top, right - left + 1, bottom - top + 1};
    return content_;
}

Texture::~Texture() {
    // A view of the texture's own pixels goes first.
    if (pixels_) SDL_FreeSurface(pixels_);
    if (handle_) SDL_DestroyTexture(handle_);
}

bool Texture::KeepsPixels(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

namespace {

// The software renderer keeps a texture as a surface in memory. An ARGB streaming texture's surface is the one
// copy of the pixels both SDL and our own blitter draw from, where a static texture plus a copy of our own
// would hold every picture twice.
std::shared_ptr<Texture> SharedPixels(SDL_Renderer* renderer, SDL_Surface* surface, bool placeholder) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb == nullptr) return nullptr;
    SDL_Texture* handle =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, argb->w, argb->h);
    void* pixels = nullptr;
    int pitch = 0;
    SDL_Surface* view = nullptr;
    if (handle != nullptr && SDL_LockTexture(handle, nullptr, &pixels, &pitch) == 0) {
        // Copied row by row because the two surfaces may pad their rows differently.
        for (int y = 0; y < argb->h; ++y) {
            std::memcpy(static_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * pitch,
                        static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch,
                        static_cast<size_t>(argb->w) * 4);
        }
        SDL_UnlockTexture(handle);  // the software renderer's lock hands out its surface itself; it stays valid
        // The view borrows the texture's memory and does not own it, so freeing the view leaves
        // the pixels alone, and it must not be used once the texture is destroyed.
        view = SDL_CreateRGBSurfaceWithFormatFrom(pixels, argb->w, argb->h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    }
    const int w = argb->w, h = argb->h;
    SDL_FreeSurface(argb);
    // Covers a failed create, lock or view alike. No Texture owns the handle yet, so it is
    // destroyed here, and null sends FromSurface to its fallback.
    if (view == nullptr) {
        if (handle != nullptr) SDL_DestroyTexture(handle);
        return nullptr;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    return std::make_shared<Texture>(handle, w, h, placeholder, view);
}

}  // namespace

std::shared_ptr<Texture> Texture::FromSurface(SDL_Renderer* renderer, SDL_Surface* surface, bool placeholder) {
    if (!surface || !renderer) return nullptr;
    if (KeepsPixels(renderer)) {
        if (auto shared = SharedPixels(renderer, surface, placeholder)) return shared;
    }
    SDL_Texture* handle = SDL_CreateTextureFromSurface(renderer, surface);
    if (!handle) return nullptr;
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    SDL_Surface* pixels = nullptr;
    // A failed conversion leaves this null, which the constructor accepts: the texture still draws
    // through its handle but has no pixels to read.
    if (KeepsPixels(renderer)) pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    return std::make_shared<Texture>(handle, surface->w, surface->h, placeholder, pixels);
}

}  // namespace engine
