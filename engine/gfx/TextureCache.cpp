/*
 * Loads image files into textures and sprites, keeping one texture per path and requested size.
 * Load answers from the cache or goes through Decode and Rasterise, and puts a shared placeholder
 * in the place of a file that fails, so its callers always get a texture. Ready-made SVG rasters
 * can be put in with Adopt, and are reported to the decode callback only when Load first hands
 * them out. LoadSprite sits on top: it picks the raster size of an SVG from its design size and
 * scales the sprite's density and borders to match.
 */
#include "engine/gfx/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "engine/core/Ascii.h"
#include "engine/core/Log.h"
#include "engine/gfx/Bitmap.h"

namespace engine {
namespace {

constexpr int kPlaceholderSize = 8;
constexpr size_t kMaxImageFileBytes = 16u * 1024u * 1024u;
constexpr int kMaxTextureSide = 4096;

bool IsSvg(const std::string& path) { return Ascii::EndsWithIgnoreCase(path, ".svg"); }

bool AllTransparent(SDL_Surface* argb) {
    SDL_LockSurface(argb);
    bool clear = true;
    for (int y = 0; y < argb->h && clear; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            if ((row[x] >> 24) != 0) {
                clear = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(argb);
    return clear;
}

// Reads `name="value"` from the text of an opening tag.
bool ReadAttribute(const std::string& tag, const std::string& name, std::string& value) {
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string::npos) {
        // Only a name at the start or after white space counts: in `stroke-width="2" width="40"` a
        // search for "width" passes over the first hit, which follows a hyphen, and returns 40.
        const bool boundary = pos == 0 || std::isspace(static_cast<unsigned char>(tag[pos - 1]));
        size_t eq = pos + name.size();
        while (eq < tag.size() && std::isspace(static_cast<unsigned char>(tag[eq]))) ++eq;
        if (boundary && eq < tag.size() && tag[eq] == '=') {
            size_t q = eq + 1;
            while (q < tag.size() && std::isspace(static_cast<unsigned char>(tag[q]))) ++q;
            if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
                // The value ends at the same kind of quote that opened it, so the other kind may
                // appear inside.
                const size_t end = tag.find(tag[q], q + 1);
                if (end == std::string::npos) return false;
                value = tag.substr(q + 1, end - q - 1);
                return true;
            }
        }
        pos += name.size();
    }
    return false;
}

// A length in user units; percentages and empty values do not count.
bool ParseLength(const std::string& text, float& out) {
    if (text.empty() || text.find('%') != std::string::npos) return false;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // strtof stops at the first character that is not part of a number, so "24px" gives 24. The
    // negated comparison turns away NaN along with zero and negative lengths.
    if (end == text.c_str() || !(v > 0.0f)) return false;
    out = v;
    return true;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureCache::~TextureCache() { Clear(); }

// `loggedFailures_` is kept: after a clear a failed file is tried again, but its path is not
// logged a second time.
void TextureCache::Clear() {
    cache_.clear();
    adopted_.clear();
    designSizes_.clear();
    placeholder_.reset();
}

void TextureCache::ReleaseUnused() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        // A count of 1 means the cache is the only owner. Placeholder entries stay, so a path that
        // failed is not decoded again.
        if (it->second.use_count() == 1 && it->second != placeholder_) {
            // Has to come before the cache erase, which destroys the key that `it->first` refers
            // to.
            adopted_.erase(it->first);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

std::shared_ptr<Texture> TextureCache::Placeholder() {
    if (placeholder_) return placeholder_;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderSize, kPlaceholderSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        // Even without a surface the result is a non-null texture marked as placeholder, with no
        // handle, so callers need no null check.
        placeholder_ = std::make_shared<Texture>(nullptr, kPlaceholderSize, kPlaceholderSize, true);
        return placeholder_;
    }
    SDL_LockSurface(surface);
    for (int y = 0; y < kPlaceholderSize; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < kPlaceholderSize; ++x) {
            // Makes squares of 4 pixels: pixel (5, 1) gives 1 + 0, odd, so white; pixel (5, 6)
            // gives 1 + 1, even, so magenta.
            const bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
            row[x] = magenta ? 0xFFFF00FFu : 0xFFFFFFFFu;
        }
    }
    SDL_UnlockSurface(surface);
    placeholder_ = Texture::FromSurface(renderer_, surface, true);
    SDL_FreeSurface(surface);
    if (!placeholder_) placeholder_ = std::make_shared<Texture>(nullptr, kPlaceholderSize, kPlaceholderSize, true);
    return placeholder_;
}

Sprite TextureCache::PlaceholderSprite(float pixelsPerUnit) {
    Sprite sprite;
    sprite.name = "placeholder";
    sprite.texture = Placeholder();
    sprite.region = {0, 0, kPlaceholderSize, kPlaceholderSize};
    sprite.pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return sprite;
}

void TextureCache::LogFailureOnce(const std::string& path, const std::string& why) {
    // Keyed by path alone, so a later failure of the same file at another size or for another
    // reason is not logged.
    if (loggedFailures_.insert(path).second) {
        Log::Warning("Sprite \"" + path + "\" could not be loaded (" + why + "); using the placeholder");
    }
}

std::shared_ptr<Texture> TextureCache::FromSurface(SDL_Surface* surface) {
    return Texture::FromSurface(renderer_, surface);
}

std::shared_ptr<Texture> TextureCache::FromBitmap(const Bitmap& image) {
    SDL_Surface* surface = image.ToSurface();
    if (!surface) return nullptr;
    auto texture = FromSurface(surface);
    SDL_FreeSurface(surface);
    return texture;
}

// Returns an ARGB8888 surface that the caller must free, or null with the reason in `why`.
SDL_Surface* TextureCache::Rasterise(const std::string& path, int width, int height, std::string& why) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        why = "missing";
        return nullptr;
    }
    const Sint64 size = SDL_RWsize(rw);
    // Checked before decoding, so an oversized file is never read into memory; SDL reports an
    // unknown size as a negative number, which lands in the "empty file" case.
    if (size <= 0 || static_cast<size_t>(size) > kMaxImageFileBytes) {
        SDL_RWclose(rw);
        why = size <= 0 ? "empty file" : "file too large";
        return nullptr;
    }
    // The 0 leaves the stream open, so the one close below serves both loaders.
    SDL_Surface* decoded = IsSvg(path) ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    if (!decoded) {
        why = std::string("unreadable: ") + IMG_GetError();
        return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (!argb) {
        why = "cannot convert";
        return nullptr;
    }
    // Clamping the request is not enough, since a height of 0 follows the picture's proportions: a
    // 100 x 200 drawing asked for at width 4096 comes out 8192 high and is refused here.
    if (argb->w > kMaxTextureSide || argb->h > kMaxTextureSide) {
        SDL_FreeSurface(argb);
        why = "image too large";
        return nullptr;
    }
    // A picture with no visible pixel counts as a failed load, so even a deliberately blank file
    // shows the placeholder.
    if (AllTransparent(argb)) {
        SDL_FreeSurface(argb);
        why = "fully transparent, probably truncated";
        return nullptr;
    }
    return argb;
}

std::shared_ptr<Texture> TextureCache::Decode(const std::string& path, int width, int height) {
    // Counts attempts, including those that fail.
    ++decodeCount_;
    std::string why;
    SDL_Surface* argb = Rasterise(path, width, height, why);
    if (!argb) {
        LogFailureOnce(path, why);
        return nullptr;
    }
    auto texture = FromSurface(argb);
    SDL_FreeSurface(argb);
    if (!texture) {
        LogFailureOnce(path, std::string("cannot create texture: ") + SDL_GetError());
        return nullptr;
    }
    if (onDecoded_) onDecoded_(path, width, height);
    return texture;
}

// Takes a raster made elsewhere as if Load had decoded it at this size. `argb` stays the caller's
// to free whether or not it is accepted.
bool TextureCache::Adopt(const std::string& path, int width, int height, SDL_Surface* argb, int designWidth,
                         int designHeight) {
    if (argb == nullptr || !IsSvg(path)) return false;
    // Recorded even when the raster itself is then turned down as a duplicate; it spares
    // DesignSize from reading the file. A size already known is kept.
    if (designWidth > 0 && designHeight > 0) designSizes_.try_emplace(path, designWidth, designHeight);
    // Clamped exactly as in Load, or the entry would not be found: a width of 5000 is stored, and
    // looked up, as 4096.
    const Key key{path, std::clamp(width, 0, kMaxTextureSide), std::clamp(height, 0, kMaxTextureSide)};
    if (cache_.count(key) != 0) return false;
    auto texture = FromSurface(argb);
    if (!texture) return false;
    cache_.emplace(key, std::move(texture));
    adopted_.insert(key);
    return true;
}

bool TextureCache::Contains(const std::string& path, int width, int height) const {
    return cache_.count(Key{path, std::clamp(width, 0, kMaxTextureSide), std::clamp(height, 0, kMaxTextureSide)}) != 0;
}

std::shared_ptr<Texture> TextureCache::Load(const std::string& path, int width, int height) {
    // Other formats have a single size, so every request for such a file shares the one 0 x 0
    // entry.
    if (!IsSvg(path)) width = height = 0;
    width = std::clamp(width, 0, kMaxTextureSide);
    height = std::clamp(height, 0, kMaxTextureSide);
    const Key key{path, width, height};
    if (auto it = cache_.find(key); it != cache_.end()) {
        // The erase succeeds only the first time an adopted entry is asked for, so the callback
        // hears of it once, as it would after a decode.
        if (!adopted_.empty() && adopted_.erase(key) != 0 && onDecoded_) onDecoded_(path, width, height);
        return it->second;
    }
    auto texture = Decode(path, width, height);
    if (!texture) texture = Placeholder();
    // A placeholder is stored under the key too, so a broken file is not read again on each
    // request.
    cache_.emplace(key, texture);
    return texture;
}

bool TextureCache::SvgDesignSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // Only the first 8192 bytes are searched, so the opening svg tag must start and end within
    // them.
    std::string head(8192, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    const size_t start = head.find("<svg");
    if (start == std::string::npos) return false;
    const size_t end = head.find('>', start);
    if (end == std::string::npos) return false;
    const std::string tag = head.substr(start, end - start);
    std::string value;
    float w = 0.0f, h = 0.0f;
    bool haveW = ReadAttribute(tag, "width", value) && ParseLength(value, w);
    bool haveH = ReadAttribute(tag, "height", value) && ParseLength(value, h);
    // The viewBox fills in only what is missing: with `width="100%" height="100%" viewBox="0 0 120
    // 80"` both percentages are refused and the size becomes 120 x 80.
    if ((!haveW || !haveH) && ReadAttribute(tag, "viewBox", value)) {
        float box[4] = {0, 0, 0, 0};
        const char* p = value.c_str();
        int n = 0;
        for (; n < 4; ++n) {
            while (*p == ',' || std::isspace(static_cast<unsigned char>(*p))) ++p;
            char* next = nullptr;
            box[n] = std::strtof(p, &next);
            if (next == p) break;
            p = next;
        }
        if (n == 4 && box[2] > 0.0f && box[3] > 0.0f) {
            if (!haveW) w = box[2];
            if (!haveH) h = box[3];
            haveW = haveH = true;
        }
    }
    if (!haveW || !haveH) return false;
    // Rounded up so that a fractional size loses no edge: 10.2 becomes 11.
    width = std::max(1, static_cast<int>(std::ceil(w)));
    height = std::max(1, static_cast<int>(std::ceil(h)));
    return true;
}

bool TextureCache::DesignSize(const std::string& path, int& width, int& height) {
    if (auto it = designSizes_.find(path); it != designSizes_.end()) {
        width = it->second.first;
        height = it->second.second;
        return true;
    }
    if (!SvgDesignSize(path, width, height)) return false;
    // Only successes are remembered; a file without a readable size is opened again on the next
    // call.
    designSizes_.emplace(path, std::make_pair(width, height));
    return true;
}

Sprite TextureCache::LoadSprite(const std::string& path, const SpriteDef& def) {
    const float ppu = def.pixelsPerUnit > 0.0f ? def.pixelsPerUnit : 100.0f;
    std::shared_ptr<Texture> texture;
    float scale = 1.0f;
    if (IsSvg(path)) {
        int designW = 0, designH = 0;
        if (!DesignSize(path, designW, designH)) {
            // No readable size in the header: rasterise at design size and take that.
            auto natural = Load(path, 0, 0);
            designW = natural->Width();
            designH = natural->Height();
        }
        const float rasterScale = def.rasterScale > 0.0f ? def.rasterScale : 1.0f;
        // The height is left to follow from the width, which keeps the drawing's proportions.
        const int targetW = std::max(1, static_cast<int>(std::lround(designW * rasterScale)));
        texture = Load(path, targetW, 0);
        // Taken from the width actually made, which may have been clamped. With a design width of
        // 100 and a raster scale of 2 the texture is 200 wide and `scale` is 2, so a density of
        // 100 becomes 200 and the sprite stays 1 world unit wide.
        if (!texture->IsPlaceholder()) scale = static_cast<float>(texture->Width()) / static_cast<float>(designW);
    } else {
        texture = Load(path);
    }
    // The placeholder sprite keeps only the density; the pivot and borders asked for are dropped,
    // as they belong to the picture that failed.
    if (texture->IsPlaceholder()) return PlaceholderSprite(ppu);
    Sprite sprite;
    sprite.name = path;
    sprite.texture = texture;
    sprite.region = {0, 0, texture->Width(), texture->Height()};
    sprite.pivot = def.pivot;
    sprite.pixelsPerUnit = ppu * scale;
    // Borders are given in design pixels but used in texture pixels, so they grow with the raster:
    // 10 at scale 2 becomes 20.
    sprite.border = {def.border.left * scale, def.border.bottom * scale, def.border.right * scale,
                     def.border.top * scale};
    return sprite;
}

}  // namespace engine
