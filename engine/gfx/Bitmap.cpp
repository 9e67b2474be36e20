/*
 * Moves pixels between a tightly packed RGBA byte array, SDL surfaces and image files, and
 * measures how far two images differ. Loading goes from file to surface to FromSurface, saving
 * from ToSurface to a PNG. SDL failures come back as an empty image, null, nullopt or false.
 */
#include "engine/gfx/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

Bitmap::Bitmap(int width, int height, Rgba8 fill) : width_(std::max(0, width)), height_(std::max(0, height)) {
    // Widened before multiplying, so a large image does not overflow int.
    bytes_.resize(static_cast<size_t>(width_) * height_ * 4);
    for (size_t i = 0; i < bytes_.size(); i += 4) {
        bytes_[i] = fill.r;
        bytes_[i + 1] = fill.g;
        bytes_[i + 2] = fill.b;
        bytes_[i + 3] = fill.a;
    }
}

Rgba8 Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // Four bytes a pixel, no row padding: in an image 10 wide, x 3, y 2 starts at byte (2 * 10 +
    // 3) * 4 = 92.
    const uint8_t* p = &bytes_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Bitmap::Set(int x, int y, Rgba8 value) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &bytes_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = value.r;
    p[1] = value.g;
    p[2] = value.b;
    p[3] = value.a;
}

Bitmap Bitmap::FromSurface(SDL_Surface* surface) {
    if (!surface) return {};
    // RGBA32 means r, g, b, a in memory order on either endianness, which is the layout of bytes_.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return {};
    Bitmap image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Row by row, since a surface's pitch may exceed w * 4.
        std::memcpy(&image.bytes_[static_cast<size_t>(y) * rgba->w * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

SDL_Surface* Bitmap::ToSurface() const {
    if (Empty()) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_LockSurface(surface);
    for (int y = 0; y < height_; ++y) {
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                    &bytes_[static_cast<size_t>(y) * width_ * 4], static_cast<size_t>(width_) * 4);
    }
    SDL_UnlockSurface(surface);
    return surface;
}

std::optional<Bitmap> Bitmap::Load(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) return std::nullopt;
    Bitmap image = FromSurface(surface);
    SDL_FreeSurface(surface);
    // A file that was read but could not be converted ends here.
    if (image.Empty()) return std::nullopt;
    return image;
}

bool Bitmap::SavePng(const std::string& path) const {
    SDL_Surface* surface = ToSurface();
    if (!surface) {
        Log::Error("Bitmap: nothing to save to " + path);
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error("Bitmap: cannot write " + path + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

ImageDiff Bitmap::Compare(const Bitmap& a, const Bitmap& b, int tolerance) {
    ImageDiff diff;
    diff.sameSize = a.width_ == b.width_ && a.height_ == b.height_;
    // The other fields stay 0 here, so check sameSize before trusting them.
    if (!diff.sameSize) return diff;
    double total = 0.0;
    for (size_t i = 0; i < a.bytes_.size(); i += 4) {
        int worst = 0;
        for (size_t c = 0; c < 4; ++c) {
            const int d = std::abs(static_cast<int>(a.bytes_[i + c]) - static_cast<int>(b.bytes_[i + c]));
            worst = std::max(worst, d);
            total += d;
        }
        diff.maxChannelDiff = std::max(diff.maxChannelDiff, worst);
        // Counted once per pixel: channel differences 3, 0, 5, 1 with tolerance 4 give worst 5,
        // one pixel counted, and 9 added to total.
        if (worst > tolerance) ++diff.pixelsOverTolerance;
    }
    // The mean is per channel, not per pixel; two empty images keep 0 instead of dividing by zero.
    if (!a.bytes_.empty()) diff.meanChannelDiff = total / static_cast<double>(a.bytes_.size());
    return diff;
}

}  // namespace engine
