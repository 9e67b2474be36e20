#include "engine/gfx/QuadCache.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/gfx/Texture.h"

namespace engine {
namespace {

constexpr uint32_t kKeepFlushes = 120;           // about two seconds at 60 frames a second
constexpr uint32_t kSweepEvery = 16;
// Six million pixels; a baked texture's one copy of its pixels is shared by SDL and the direct blitter.
constexpr size_t kBudgetBytes = 24u * 1024u * 1024u;

}  // namespace

uint64_t QuadCache::KeyHash::operator()(const Key& k) const {
    uint64_t h = k.texture * 0x9E3779B97F4A7C15ull;
    auto mix = [&h](uint64_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
    mix((static_cast<uint64_t>(static_cast<uint16_t>(k.sx)) << 48) | (static_cast<uint64_t>(static_cast<uint16_t>(k.sy)) << 32) |
        (static_cast<uint64_t>(static_cast<uint16_t>(k.sw)) << 16) | static_cast<uint16_t>(k.sh));
    mix((static_cast<uint64_t>(static_cast<uint16_t>(k.w)) << 48) | (static_cast<uint64_t>(static_cast<uint16_t>(k.h)) << 32) |
        k.rgba);
    return h;
}

QuadCache::~QuadCache() { Clear(); }

void QuadCache::Clear() {
    entries_.Clear();
    bytes_ = 0;
}

const Texture* QuadCache::Find(SDL_Renderer* renderer, const Texture& texture, int sx, int sy, int sw, int sh, int w,
                             int h, const uint8_t rgba[4]) {
    if (renderer != renderer_) {
        Clear();  // baked textures belong to one renderer
        renderer_ = renderer;
    }
    if (w <= 0 || h <= 0 || w > MAX_SIDE || h > MAX_SIDE || sw <= 0 || sh <= 0) return nullptr;
    const Key key{texture.Serial(),
                  static_cast<int16_t>(sx), static_cast<int16_t>(sy), static_cast<int16_t>(sw), static_cast<int16_t>(sh),
                  static_cast<int16_t>(w), static_cast<int16_t>(h),
                  (static_cast<uint32_t>(rgba[0]) << 24) | (static_cast<uint32_t>(rgba[1]) << 16) |
                      (static_cast<uint32_t>(rgba[2]) << 8) | rgba[3]};
    Entry* entry = entries_.Find(key);
    if (entry == nullptr) {
        Entry& fresh = entries_.Insert(key);
        fresh.firstSeen = fresh.lastUsed = flush_;
        return nullptr;
    }
    entry->lastUsed = flush_;
    if (entry->baked) return entry->baked.get();
    if (entry->firstSeen == flush_) return nullptr;  // seen twice in one frame is not yet "again"
    entry->baked = Bake(renderer, texture, key, rgba);
    if (entry->baked) {
        entry->bytes = static_cast<uint32_t>(w) * static_cast<uint32_t>(h) * 4u;
        bytes_ += entry->bytes;
    }
    return entry->baked.get();
}

std::shared_ptr<Texture> QuadCache::Bake(SDL_Renderer* renderer, const Texture& texture, const Key& key,
                                          const uint8_t rgba[4]) {
    const SDL_Rect from{key.sx, key.sy, key.sw, key.sh};
    if (texture.Pixels() != nullptr) {
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, key.w, key.h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!out) return nullptr;
        std::shared_ptr<Texture> baked;
        if (ScaleInto(texture, from, key.w, key.h, rgba, out)) baked = Texture::FromSurface(renderer, out);
        SDL_FreeSurface(out);
        return baked;
    }
    // Only from the default target: SDL restores viewport and clip only when returning to it.
    if (SDL_GetRenderTarget(renderer) != nullptr || !texture.Handle()) return nullptr;
    SDL_Texture* baked =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.w, key.h);
    if (!baked) return nullptr;
    SDL_Texture* src = texture.Handle();
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(src, &blend);
    SDL_BlendMode drawBlend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer, &drawBlend);
    Uint8 dr = 0, dg = 0, db = 0, da = 0;
    SDL_GetRenderDrawColor(renderer, &dr, &dg, &db, &da);
    if (SDL_SetRenderTarget(renderer, baked) != 0) {
        SDL_DestroyTexture(baked);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    // A plain copy applies the tint to colour and alpha alike, so the baked pixels need no modulation later.
    SDL_SetTextureBlendMode(src, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(src, rgba[0], rgba[1], rgba[2]);
    SDL_SetTextureAlphaMod(src, rgba[3]);
    SDL_RenderCopy(renderer, src, &from, nullptr);
    SDL_SetTextureBlendMode(src, blend);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, drawBlend);
    SDL_SetRenderDrawColor(renderer, dr, dg, db, da);
    SDL_SetTextureBlendMode(baked, SDL_BLENDMODE_BLEND);
    return std::make_shared<Texture>(baked, key.w, key.h);
}

bool QuadCache::ScaleInto(const Texture& texture, const SDL_Rect& from, int w, int h, const uint8_t rgba[4],
                          SDL_Surface* out) {
    SDL_Surface* pixels = texture.Pixels();
    if (pixels == nullptr || out == nullptr || w <= 0 || h <= 0 || w > out->w || h > out->h) return false;
    // The same nearest-pixel scaling the software renderer uses, tint applied by a plain copy.
    SDL_Rect area{0, 0, w, h};
    SDL_FillRect(out, &area, 0);
    SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
    SDL_SetSurfaceColorMod(pixels, rgba[0], rgba[1], rgba[2]);
    SDL_SetSurfaceAlphaMod(pixels, rgba[3]);
    SDL_Rect src = from;
    SDL_Rect dst = area;
    const SDL_Rect saved = out->clip_rect;
    SDL_SetClipRect(out, &area);
    if (from.w == w && from.h == h) {
        SDL_BlitSurface(pixels, &src, out, &dst);
    } else {
        SDL_BlitScaled(pixels, &src, out, &dst);
    }
    SDL_SetClipRect(out, &saved);
    SDL_SetSurfaceColorMod(pixels, 255, 255, 255);
    SDL_SetSurfaceAlphaMod(pixels, 255);
    return true;
}

namespace {

// Which source pixel each of `to` scaled pixels copies along one side, as SDL's nearest-pixel scaling (the one
// ScaleInto's untinted copy uses) chooses: in 16.16 steps of from / to, from half a step on. Along each side the
// choice depends only on the two lengths.
void ScaledSide(int from, int to, int first, int last, std::vector<int>& out) {
    const int64_t step = (static_cast<int64_t>(from) << 16) / to;
    out.resize(static_cast<size_t>(last - first));
    for (int i = first; i < last; ++i) out[static_cast<size_t>(i - first)] = static_cast<int>((step / 2 + step * i) >> 16);
}

}  // namespace

bool QuadCache::ScalePartInto(const Texture& texture, const SDL_Rect& src, int w, int h, const IntRect& part,
                              SDL_Surface* out) {
    SDL_Surface* pixels = texture.Pixels();
    if (pixels == nullptr || out == nullptr || w <= 0 || h <= 0 || w > out->w || h > out->h || src.w <= 0 ||
        src.h <= 0 || src.x < 0 || src.y < 0 || src.x + src.w > pixels->w || src.y + src.h > pixels->h ||
        pixels->format->format != SDL_PIXELFORMAT_ARGB8888 || out->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        SDL_MUSTLOCK(pixels) || SDL_MUSTLOCK(out)) {
        return false;
    }
    const int x0 = std::max(part.x, 0), y0 = std::max(part.y, 0);
    const int x1 = std::min(part.x + part.w, w), y1 = std::min(part.y + part.h, h);
    if (x0 >= x1 || y0 >= y1) return true;
    thread_local std::vector<int> columns, rows;
    ScaledSide(src.w, w, x0, x1, columns);
    ScaledSide(src.h, h, y0, y1, rows);
    // An untinted, unblended copy: each scaled pixel is its source pixel as it is.
    for (int y = y0; y < y1; ++y) {
        const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels->pixels) +
                                                             static_cast<size_t>(src.y + rows[static_cast<size_t>(y - y0)]) *
                                                                 pixels->pitch) + src.x;
        auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + static_cast<size_t>(y) * out->pitch) + x0;
        for (size_t i = 0; i < columns.size(); ++i) to[i] = from[columns[i]];
    }
    return true;
}

void QuadCache::EndFlush() {
    const bool over = bytes_ > kBudgetBytes;
    // The walk over every entry runs a few times a second, not every frame: a stale entry costs only its
    // memory for that long, and the budget is still checked every frame.
    if (!over && flush_ % kSweepEvery != 0) {
        ++flush_;
        return;
    }
    entries_.Retain(
        [&](const Entry& e) {
            const bool stale = flush_ - e.lastUsed > (e.baked ? kKeepFlushes : 2);
            return !stale && !(over && e.lastUsed != flush_);
        },
        [&](const Entry& e) { bytes_ -= e.bytes; });
    ++flush_;
}

}  // namespace engine
