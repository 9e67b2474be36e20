#pragma once
// Pre-scaled, pre-tinted copies of textured quads for the software renderer. SDL's software blitter is fast
// only for unscaled, unmodulated copies; a quad drawn scaled or tinted the same way frame after frame (UI
// panels, sliced borders, translucent sprites) is baked once into a texture of its exact size and colour and
// then drawn with the fast path. A quad must show up in two flushes before it is baked, so values that change
// every frame (a fade, a growing scale) never fill the cache.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/gfx/FlatTable.h"
#include "engine/gfx/GfxMath.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;

namespace engine {

class Texture;

class QuadCache {
public:
    struct Key {
        uint64_t texture;
        int16_t sx, sy, sw, sh;
        int16_t w, h;
        uint32_t rgba;
        bool operator==(const Key& o) const {
            return texture == o.texture && sx == o.sx && sy == o.sy && sw == o.sw && sh == o.sh && w == o.w &&
                   h == o.h && rgba == o.rgba;
        }
    };

    /// Larger quads are never baked.
    static constexpr int MAX_SIDE = 2048;

    QuadCache() = default;
    ~QuadCache();
    QuadCache(const QuadCache&) = delete;
    QuadCache& operator=(const QuadCache&) = delete;

    /// A texture of exactly w × h holding `src` of `texture` scaled and tinted by `rgba`, or null when the quad
    /// is not (yet) baked and must be drawn the normal way.
    const Texture* Find(SDL_Renderer* renderer, const Texture& texture, int sx, int sy, int sw, int sh, int w, int h,
                      const uint8_t rgba[4]);
    /// Ends a flush: drops what has not been used for a while, and everything when over the memory budget.
    void EndFlush();
    /// Writes `src` of `texture`'s in-memory pixels, scaled to w x h and tinted by `rgba`, into the top-left
    /// w x h of `out` (ARGB8888), exactly as a bake does. False without in-memory pixels.
    static bool ScaleInto(const Texture& texture, const SDL_Rect& src, int w, int h, const uint8_t rgba[4],
                          SDL_Surface* out);
    /// Writes only `part` (within the w x h) of what ScaleInto writes untinted, at the same place in `out`,
    /// leaving the rest of `out` as it was. False without in-memory pixels in ARGB8888 or for a cut outside them.
    static bool ScalePartInto(const Texture& texture, const SDL_Rect& src, int w, int h, const IntRect& part,
                              SDL_Surface* out);
    void Clear();
    size_t Bytes() const { return bytes_; }
    size_t Count() const { return entries_.Size(); }

private:
    struct KeyHash {
        uint64_t operator()(const Key& k) const;
    };
    /// One cache line: a look-up reads nothing else.
    struct alignas(64) Entry {
        Key key{};
        bool used = false;
        uint32_t firstSeen = 0;
        uint32_t lastUsed = 0;  // flushes, counted modulo 2^32: only their differences are used
        uint32_t bytes = 0;
        std::shared_ptr<Texture> baked;  // null while only a candidate
    };
    std::shared_ptr<Texture> Bake(SDL_Renderer* renderer, const Texture& texture, const Key& key, const uint8_t rgba[4]);

    FlatTable<Entry, Key, KeyHash> entries_;
    SDL_Renderer* renderer_ = nullptr;
    uint32_t flush_ = 1;
    size_t bytes_ = 0;
};

}  // namespace engine
