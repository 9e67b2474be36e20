#pragma once
// Rasterises labels into textures and caches them, so an unchanged label is never drawn into a texture twice.
// The cache key is the text and every setting except the colour's alpha, which is applied as a tint when the
// texture is drawn (fades cost nothing).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/gfx/GfxMath.h"
#include "engine/gfx/Texture.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextSettings.h"

struct SDL_Renderer;

namespace engine {

class FontLibrary;
class RenderQueue;

struct RenderedText {
    std::shared_ptr<Texture> texture;  ///< null for a label with nothing to draw
    Rect bounds;                       ///< where the texture goes, relative to the box's top-left corner
    TextLayoutResult layout;
    int fontSize = 0;                  ///< the size used (best fit's choice)
};

class TextRenderer {
public:
    /// Both must outlive the renderer's textures' use.
    TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts);
    ~TextRenderer();

    /// The label as a texture: from the cache when text and settings are unchanged.
    std::shared_ptr<const RenderedText> Render(std::string_view text, const TextSettings& settings);
    /// Layout only (best-fit size, lines, links); never rasterises.
    TextLayoutResult Layout(std::string_view text, const TextSettings& settings);
    /// Queues a rendered label whose box has its top-left corner at `boxTopLeft` (render pixels).
    /// `alpha` multiplies the label's own colour alpha (canvas groups).
    static void Submit(RenderQueue& queue, const RenderedText& text, const TextSettings& settings, Vec2 boxTopLeft,
                       float alpha, int layer, int order, const std::optional<Rect>& clip = std::nullopt);

    /// Labels drawn into textures so far (tests and benchmarks).
    uint64_t RasterisationCount() const { return rasterisations_; }
    /// Most labels kept; the least recently used go first. Default 512.
    void SetCapacity(size_t capacity);
    size_t CachedCount() const { return cache_.size(); }
    void Clear() { cache_.clear(); }
    /// Drops the labels no component holds any more.
    void ReleaseUnused();
    FontLibrary& Fonts() { return fonts_; }

private:
    struct Entry {
        std::shared_ptr<const RenderedText> text;
        uint64_t lastUse = 0;
    };
    static std::string Key(std::string_view text, const TextSettings& settings);
    std::shared_ptr<const RenderedText> Rasterise(std::string_view text, const TextSettings& settings);
    void Evict();

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::unordered_map<std::string, Entry> cache_;
    size_t capacity_ = 512;
    uint64_t clock_ = 0;
    uint64_t rasterisations_ = 0;
    uint64_t faceGeneration_ = 0;
};

}  // namespace engine
