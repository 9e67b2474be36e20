#pragma once
// A picture in memory, as the downloads and the screen capture hand it over: its pixels in one of three formats on
// an SDL surface, which the presentation layer uploads when it draws it. Holders share it through shared_ptr;
// Destroy frees the pixels at once and every holder then sees a destroyed texture (IsDestroyed), never a dangling
// one.
//
// Pictures from outside are PNG only and are checked before decoding: at most MAX_SIDE pixels on each side and
// MAX_PNG_BYTES of file, so a small file cannot unpack into gigabytes.
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Zorv {

class Texture2D {
public:
    enum class Format {
        RGBA4444,  ///< 16 bits per pixel, 4 for each of red, green, blue, alpha
        RGB24,     ///< 8 bits for each of red, green, blue; no alpha
        RGBA32,    ///< 8 bits for each of red, green, blue, alpha
    };

    static constexpr int MAX_SIDE = 4096;
    static constexpr size_t MAX_PNG_BYTES = 16u * 1024u * 1024u;

    /// A texture of the given size (each side 1 to MAX_SIDE, clamped) with every pixel zero.
    Texture2D(int width, int height, Format format);
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    /// True once Destroy ran (or the pixels could not be allocated).
    bool IsDestroyed() const { return surface_ == nullptr; }
    /// Frees the pixels; the size reads 0 afterwards.
    void Destroy();

    /// Replaces size and pixels by the decoded PNG, converted into this texture's format. False, with the texture
    /// unchanged and the reason in `error`, for anything that is not a PNG within the limits.
    bool LoadImage(std::string_view bytes, std::string* error = nullptr);
    /// Reads width and height from the PNG header without decoding. False when the bytes do not begin as a PNG.
    static bool ReadPngSize(std::string_view bytes, int& width, int& height);
    /// Writes the picture as a PNG file, through a temporary file renamed into place so that a failed write never
    /// leaves half a file. False with the reason in `error`.
    bool SavePng(const std::filesystem::path& path, std::string* error = nullptr) const;

    /// 8-bit red, green, blue, alpha of one pixel (alpha 255 for RGB24); zeros outside the picture or destroyed.
    SDL_Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, SDL_Color color);

    /// The pixels, for uploading or copying; null once destroyed. The texture keeps ownership.
    SDL_Surface* Surface() const { return surface_; }
    static Uint32 SdlFormat(Format format);

private:
    SDL_Surface* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    Format format_;
};

}  // namespace Zorv
