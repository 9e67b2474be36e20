#pragma once
// An image in memory: 8-bit RGBA, rows from the top. Screen captures, reference pictures in tests.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

struct Rgba8 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

/// Result of comparing two images channel by channel.
struct ImageDiff {
    bool sameSize = false;
    int maxChannelDiff = 0;     ///< largest difference of any channel of any pixel
    int pixelsOverTolerance = 0;
    double meanChannelDiff = 0.0;
};

class Bitmap {
public:
    Bitmap() = default;
    /// A width × height image filled with `fill`.
    Bitmap(int width, int height, Rgba8 fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }
    /// Pixel at column x, row y from the top. Out of range reads as transparent black.
    Rgba8 At(int x, int y) const;
    void Set(int x, int y, Rgba8 value);
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::vector<uint8_t>& Bytes() { return bytes_; }

    /// Copies any surface (converted to RGBA). Empty image on failure.
    static Bitmap FromSurface(SDL_Surface* surface);
    /// A new RGBA32 surface of this image; the caller frees it. Null when empty.
    SDL_Surface* ToSurface() const;
    /// Reads a PNG (or any format SDL_image reads). None when the file cannot be read.
    static std::optional<Bitmap> Load(const std::string& path);
    /// Writes a PNG; false (and a log line) on failure.
    bool SavePng(const std::string& path) const;

    /// Pixels whose largest channel difference exceeds `tolerance` are counted.
    static ImageDiff Compare(const Bitmap& a, const Bitmap& b, int tolerance);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> bytes_;
};

}  // namespace engine
