/*
 * Keeps a picture in one SDL surface of a fixed pixel format, loads it from PNG bytes, saves it as
 * PNG and reads or writes single pixels. Loading checks the byte count and the size in the PNG
 * header before it decodes, then converts to the texture's own format and swaps the surface in
 * last. The surface is owned here and may be null, after a failed allocation or once destroyed, so
 * saving and pixel access test for that first.
 */
#include "ZorvLib/Core/Texture2D.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <system_error>

namespace Zorv {
namespace {

constexpr unsigned char PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, then the IHDR chunk: length (13), type, width, height.
constexpr size_t PNG_HEADER_BYTES = 8 + 4 + 4 + 4 + 4;

// The caller must make sure that four bytes exist from the given position. The step through
// unsigned char keeps bytes from 0x80 up from being sign-extended into the higher bits; 00 00 01
// 00 reads as 256.
uint32_t ReadBigEndian(std::string_view bytes, size_t at) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

void SetError(std::string* error, std::string why) {
    if (error != nullptr) *error = std::move(why);
}

}  // namespace

Uint32 Texture2D::SdlFormat(Format format) {
    switch (format) {
        case Format::RGBA4444: return SDL_PIXELFORMAT_RGBA4444;
        case Format::RGB24: return SDL_PIXELFORMAT_RGB24;
        case Format::RGBA32: return SDL_PIXELFORMAT_RGBA32;
    }
    return SDL_PIXELFORMAT_RGBA32;
}

Texture2D::Texture2D(int width, int height, Format format) : format_(format) {
    // Sizes outside the range are pulled in, not refused: a width of 0 gives a texture one pixel
    // wide.
    width = std::clamp(width, 1, MAX_SIDE);
    height = std::clamp(height, 1, MAX_SIDE);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, SDL_BITSPERPIXEL(SdlFormat(format)), SdlFormat(format));
    if (surface_ != nullptr) {
        SDL_FillRect(surface_, nullptr, 0);
        width_ = width;
        height_ = height;
    }
}

Texture2D::~Texture2D() { Destroy(); }

// Clearing the pointer and the size makes a second call harmless, which the destructor relies on
// after an explicit Destroy.
void Texture2D::Destroy() {
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    width_ = 0;
    height_ = 0;
}

bool Texture2D::ReadPngSize(std::string_view bytes, int& width, int& height) {
    // The header is 24 bytes long and the last read below covers bytes 20 to 23, so this one check
    // covers them all. On failure the two outputs stay untouched.
    if (bytes.size() < PNG_HEADER_BYTES) return false;
    if (!std::equal(std::begin(PNG_SIGNATURE), std::end(PNG_SIGNATURE), bytes.begin(),
                    [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); })) {
        return false;
    }
    if (ReadBigEndian(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") return false;
    uint32_t w = ReadBigEndian(bytes, 16);
    uint32_t h = ReadBigEndian(bytes, 20);
    // The upper limit is the largest int, so the casts below cannot turn a size negative.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool Texture2D::LoadImage(std::string_view bytes, std::string* error) {
    if (bytes.size() > MAX_PNG_BYTES) {
        SetError(error, "the picture is larger than " + std::to_string(MAX_PNG_BYTES) + " bytes");
        return false;
    }
    int w = 0;
    int h = 0;
    if (!ReadPngSize(bytes, w, h)) {
        SetError(error, "not a PNG picture");
        return false;
    }
    // Tested on the header alone, because a small file can declare a huge picture and decoding
    // would allocate memory for it.
    if (w > MAX_SIDE || h > MAX_SIDE) {
        SetError(error, "the picture is " + std::to_string(w) + "x" + std::to_string(h) + ", more than " +
                            std::to_string(MAX_SIDE) + " pixels on a side");
        return false;
    }
    // SDL reads straight from the caller's bytes without a copy, so they must stay valid until
    // decoding is done.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) {
        SetError(error, SDL_GetError());
        return false;
    }
    SDL_Surface* decoded = IMG_LoadPNG_RW(rw);
    // IMG_LoadPNG_RW leaves the stream open, so it is closed here whether or not decoding worked.
    SDL_RWclose(rw);
    if (decoded == nullptr) {
        SetError(error, std::string("cannot decode the picture: ") + IMG_GetError());
        return false;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SdlFormat(format_), 0);
    SDL_FreeSurface(decoded);
    if (converted == nullptr) {
        SetError(error, std::string("cannot convert the picture: ") + SDL_GetError());
        return false;
    }
    // The old surface goes after both the decoding and the conversion have succeeded, so a failed
    // load keeps the previous picture.
    Destroy();
    surface_ = converted;
    width_ = converted->w;
    height_ = converted->h;
    return true;
}

bool Texture2D::SavePng(const std::filesystem::path& path, std::string* error) const {
    if (surface_ == nullptr) {
        SetError(error, "the texture is destroyed");
        return false;
    }
    // IMG_SavePNG wants 8-bit channels.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) {
        SetError(error, std::string("cannot convert the picture: ") + SDL_GetError());
        return false;
    }
    // Written under a neighbouring name and then renamed, so a failed write leaves an existing
    // file at the target as it was. The same folder keeps the rename within one file system.
    std::filesystem::path temporary = path;
    temporary += ".part";
    bool ok = IMG_SavePNG(rgba, temporary.string().c_str()) == 0;
    SDL_FreeSurface(rgba);
    std::error_code ec;
    if (!ok) {
        SetError(error, "cannot write '" + path.string() + "': " + IMG_GetError());
        std::filesystem::remove(temporary, ec);
        return false;
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        // The message is built before the cleanup, because remove() overwrites ec.
        SetError(error, "cannot write '" + path.string() + "': " + ec.message());
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

// Outside the picture, or without a surface, the answer is transparent black.
SDL_Color Texture2D::GetPixel(int x, int y) const {
    SDL_Color color{0, 0, 0, 0};
    if (surface_ == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_) return color;
    const int bpp = surface_->format->BytesPerPixel;
    // Rows are stepped by pitch because they may be padded: three RGB24 pixels take 9 bytes, but
    // SDL rounds the row up to 12.
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * bpp;
    Uint32 value = 0;
    switch (bpp) {
        case 2: value = *reinterpret_cast<const Uint16*>(p); break;
        case 3:
            // No integer type is three bytes wide, so the value is put together in the machine's
            // byte order, as SDL_GetRGBA expects.
            value = SDL_BYTEORDER == SDL_BIG_ENDIAN ? (p[0] << 16 | p[1] << 8 | p[2]) : (p[0] | p[1] << 8 | p[2] << 16);
            break;
        default: value = *reinterpret_cast<const Uint32*>(p); break;
    }
    // Channels are widened to 8 bits, and a format without alpha reports 255.
    SDL_GetRGBA(value, surface_->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

// A pixel outside the picture is ignored. The fill replaces the pixel without blending, and the
// colour is reduced to the format: in RGBA4444 a channel of 135 is stored as 8 and reads back as
// 136.
void Texture2D::SetPixel(int x, int y, SDL_Color color) {
    if (surface_ == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    SDL_Rect one{x, y, 1, 1};
    SDL_FillRect(surface_, &one, SDL_MapRGBA(surface_->format, color.r, color.g, color.b, color.a));
}

}  // namespace Zorv
