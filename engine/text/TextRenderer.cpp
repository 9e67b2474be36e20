/*
 * Draws laid-out labels into textures, caches them by content and queues them for drawing. Render
 * builds a byte key from text and settings and returns the cached label if there is one; otherwise
 * Rasterise lays the text out, blends its layers on a surface and makes a texture from it. Entries
 * are shared with the callers, so eviction never takes a label away from someone still holding it.
 * Submit works only on the finished label and does not touch the cache.
 */
#include "engine/text/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/gfx/RenderQueue.h"
#include "engine/text/FontLibrary.h"

namespace engine {
namespace {

// Appends the value's bytes as they lie in memory, so T must be a plain value without pointers or
// padding. Structs are passed field by field for that reason.
template <typename T>
void AppendRaw(std::string& key, const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}

void AppendColor(std::string& key, const Color& c, bool withAlpha) {
    AppendRaw(key, c.r);
    AppendRaw(key, c.g);
    AppendRaw(key, c.b);
    if (withAlpha) AppendRaw(key, c.a);
}

// Porter-Duff "over" for straight (not premultiplied) alpha. SDL's own blit darkens edges when the
// destination is transparent, which shows as grey fringes around outlined text.
void BlendOver(SDL_Surface* dst, SDL_Surface* src, int dx, int dy, float opacity) {
    if (!src || opacity <= 0.0f) return;
    SDL_Surface* argb = src;
    // The loop below reads each pixel as one 32-bit ARGB value, so other formats are converted
    // first. The converted copy is freed at the end, while `src` stays the caller's.
    if (src->format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!argb) return;
    }
    // Clips the source to the canvas. With dx = -3 the loop starts at x = 0 and reads source
    // column 3.
    const int x0 = std::max(0, dx), y0 = std::max(0, dy);
    const int x1 = std::min(dst->w, dx + argb->w), y1 = std::min(dst->h, dy + argb->h);
    const uint32_t k = static_cast<uint32_t>(std::lround(Clamp01(opacity) * 255.0f));
    SDL_LockSurface(argb);
    SDL_LockSurface(dst);
    for (int y = y0; y < y1; ++y) {
        const auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                          (y - dy) * argb->pitch);
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + y * dst->pitch);
        for (int x = x0; x < x1; ++x) {
            const uint32_t sp = s[x - dx];
            // Scales the pixel's alpha by the opacity, rounding to nearest: opacity 0.5 gives k =
            // 128, and a full pixel gets (255 * 128 + 127) / 255 = 128.
            const uint32_t sa = ((sp >> 24) * k + 127) / 255;
            if (sa == 0) continue;
            const uint32_t dp = d[x];
            const uint32_t da = dp >> 24;
            // Over an empty pixel, or under an opaque source, the source colour is taken
            // unchanged, so the black of the cleared canvas never mixes into soft edges.
            if (sa == 255 || da == 0) {
                d[x] = (sa << 24) | (sp & 0x00FFFFFFu);
                continue;
            }
            // out = src·sa + dst·da·(1 − sa), all over outA
            const uint32_t dWeight = da * (255 - sa) / 255;
            // Cannot be zero, as `sa` is at least 1 here, so the division below is defined.
            // Half-covering white (sa 128) over opaque black has dWeight 127 and outA 255, and
            // each channel becomes 128.
            const uint32_t outA = sa + dWeight;
            auto channel = [&](int shift) {
                const uint32_t sc = (sp >> shift) & 0xFF, dc = (dp >> shift) & 0xFF;
                return ((sc * sa + dc * dWeight + outA / 2) / outA) & 0xFF;
            };
            d[x] = (outA << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
        }
    }
    SDL_UnlockSurface(dst);
    SDL_UnlockSurface(argb);
    if (argb != src) SDL_FreeSurface(argb);
}

// Glyphs are rendered fully opaque because drawPass gives the colour's alpha to BlendOver; using
// it here too would apply it twice.
SDL_Color Opaque(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), 255}; }

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

TextRenderer::~TextRenderer() = default;

// Zero is raised to 1, and a lower capacity takes effect at once.
void TextRenderer::SetCapacity(size_t capacity) {
    capacity_ = std::max<size_t>(1, capacity);
    Evict();
}

std::string TextRenderer::Key(std::string_view text, const TextSettings& s) {
    std::string key;
    key.reserve(text.size() + s.font.size() + 128);
    // The length in front of each string keeps the parts apart: text "ab" with font "c" must not
    // give the same key as "a" with "bc". A setting that changes the picture has to be added to
    // this key, or labels differing only in it would share a texture.
    AppendRaw(key, text.size());
    key.append(text);
    AppendRaw(key, s.font.size());
    key.append(s.font);
    AppendRaw(key, s.size);
    AppendColor(key, s.color, false);
    AppendRaw(key, s.alignment);
    AppendRaw(key, s.richText);
    AppendRaw(key, s.wrap);
    AppendRaw(key, s.bestFit);
    AppendRaw(key, s.minSize);
    AppendRaw(key, s.maxSize);
    AppendRaw(key, s.lineSpacing);
    AppendRaw(key, s.outlineWidth);
    AppendColor(key, s.outlineColor, true);
    AppendColor(key, s.underlayColor, true);
    AppendRaw(key, s.underlayOffset.x);
    AppendRaw(key, s.underlayOffset.y);
    AppendRaw(key, s.underlayDilate);
    AppendRaw(key, s.boxWidth);
    AppendRaw(key, s.boxHeight);
    return key;
}

TextLayoutResult TextRenderer::Layout(std::string_view text, const TextSettings& settings) {
    return TextLayout::Compute(fonts_, text, settings);
}

std::shared_ptr<const RenderedText> TextRenderer::Render(std::string_view text, const TextSettings& settings) {
    // Checked before the lookup, so a label drawn with the old faces is not returned.
    if (fonts_.FaceGeneration() != faceGeneration_) {
        // A script now draws in another face: every kept label may be drawn wrong.
        cache_.clear();
        faceGeneration_ = fonts_.FaceGeneration();
    }
    std::string key = Key(text, settings);
    ++clock_;
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUse = clock_;
        return it->second.text;
    }
    auto rendered = Rasterise(text, settings);
    cache_[std::move(key)] = {rendered, clock_};
    // The new entry has the highest clock value, so it is the last Evict would choose.
    if (cache_.size() > capacity_) Evict();
    return rendered;
}

void TextRenderer::ReleaseUnused() {
    // A count of 1 means that only the cache still holds the label.
    std::erase_if(cache_, [](const auto& item) { return item.second.text.use_count() == 1; });
}

void TextRenderer::Evict() {
    if (cache_.size() <= capacity_) return;
    std::vector<std::pair<uint64_t, const std::string*>> ages;
    ages.reserve(cache_.size());
    for (const auto& [key, entry] : cache_) ages.emplace_back(entry.lastUse, &key);
    std::sort(ages.begin(), ages.end());
    // Drop down to 90 % so a label set just over the limit does not evict on every new text.
    const size_t target = capacity_ - capacity_ / 10;
    // The keys are copied because `ages` points at strings inside the map, which erasing destroys.
    std::vector<std::string> victims;
    for (size_t i = 0; i < ages.size() && cache_.size() - victims.size() > target; ++i) {
        victims.push_back(*ages[i].second);
    }
    for (const auto& key : victims) cache_.erase(key);
}

std::shared_ptr<const RenderedText> TextRenderer::Rasterise(std::string_view text, const TextSettings& settings) {
    auto result = std::make_shared<RenderedText>();
    result->layout = TextLayout::Compute(fonts_, text, settings);
    result->fontSize = result->layout.fontSize;
    const TextLayoutResult& layout = result->layout;
    bool anyInk = false;
    for (const auto& line : layout.lines) {
        for (const auto& run : line.runs) {
            for (char c : run.text) {
                if (c != ' ' && c != '\t') anyInk = true;
            }
        }
    }
    // Rounds outwards to whole pixels so no edge is cut off. Bounds from -2.3 to 7.7 give ox = -3
    // and w = 8 + 3 = 11.
    const int ox = static_cast<int>(std::floor(layout.bounds.x));
    const int oy = static_cast<int>(std::floor(layout.bounds.y));
    const int w = static_cast<int>(std::ceil(layout.bounds.x + layout.bounds.width)) - ox;
    const int h = static_cast<int>(std::ceil(layout.bounds.y + layout.bounds.height)) - oy;
    result->bounds = {static_cast<float>(ox), static_cast<float>(oy), static_cast<float>(w), static_cast<float>(h)};
    // The layout is already filled in, so links and size still work for a label that gets no
    // texture.
    if (!anyInk || w <= 0 || h <= 0 || !renderer_) return result;
    if (w > 8192 || h > 8192) {
        Log::Error("Text label too large to render (" + std::to_string(w) + "x" + std::to_string(h) + ")");
        return result;
    }
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return result;
    // Starts fully transparent, which BlendOver recognises by an alpha of 0.
    SDL_FillRect(canvas, nullptr, 0);
    ++rasterisations_;
    const int size = layout.fontSize;

    // One pass per layer so that no outline covers a neighbouring run's fill.
    auto drawPass = [&](int outline, const Color* fixedColor, Vec2 offset) {
        for (const auto& line : layout.lines) {
            for (const auto& run : line.runs) {
                if (run.text.empty()) continue;
                FontStyle style;
                style.bold = run.bold;
                style.underline = run.underline;
                style.outline = outline;
                TTF_Font* font = fonts_.Get(run.font, size, style);
                if (!font) continue;
                const Color& color = fixedColor ? *fixedColor : run.color;
                SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.text.c_str(), Opaque(color));
                if (!glyphs) continue;
                // Lowers a run whose font has a smaller ascent until the baselines meet: with a
                // line ascent of 20 and a font ascent of 16 it starts 4 pixels down.
                const float top = line.y + line.ascent - static_cast<float>(fonts_.Ascent(run.font, size));
                // An outlined glyph surface is larger by `outline` on every side, so it moves back
                // by that much to stay centred on the fill. Subtracting `ox` turns box coordinates
                // into canvas ones.
                const int x = static_cast<int>(std::lround(line.x + run.x + offset.x)) - outline - ox;
                const int y = static_cast<int>(std::lround(top + offset.y)) - outline - oy;
                BlendOver(canvas, glyphs, x, y, color.a);
                SDL_FreeSurface(glyphs);
            }
        }
    };
    // Layers go from back to front: underlay, outline, then the fill in each run's own colour.
    if (settings.underlayColor.a > 0.0f) {
        if (settings.underlayDilate > 0) drawPass(settings.underlayDilate, &settings.underlayColor, settings.underlayOffset);
        drawPass(0, &settings.underlayColor, settings.underlayOffset);
    }
    if (settings.outlineWidth > 0 && settings.outlineColor.a > 0.0f) {
        drawPass(settings.outlineWidth, &settings.outlineColor, {});
    }
    drawPass(0, nullptr, {});

    result->texture = Texture::FromSurface(renderer_, canvas);
    SDL_FreeSurface(canvas);
    if (!result->texture) Log::Error(std::string("Text texture cannot be created: ") + SDL_GetError());
    return result;
}

void TextRenderer::Submit(RenderQueue& queue, const RenderedText& text, const TextSettings& settings,
                          Vec2 boxTopLeft, float alpha, int layer, int order, const std::optional<Rect>& clip) {
    // Blank or failed labels have no texture and queue nothing.
    if (!text.texture) return;
    const Rect dst{boxTopLeft.x + text.bounds.x, boxTopLeft.y + text.bounds.y, text.bounds.width, text.bounds.height};
    // The tint is white, so the colours in the texture stay as drawn and only alpha changes: a
    // label alpha of 0.5 in a group at 0.5 is drawn at 0.25.
    queue.SubmitText(text.texture.get(), dst, Color{1.0f, 1.0f, 1.0f, settings.color.a * alpha}, layer, order, clip);
}

}  // namespace engine
