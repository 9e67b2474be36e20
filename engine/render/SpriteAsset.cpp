/*
 * Turns one named picture into sprites at the scales asked for and keeps each result by its scale
 * step. At() answers from the fixed sprite if there is one, then from the kept rasters, and only
 * then from the texture cache. Kept rasters belong to one texture generation and are dropped when
 * Presentation reports another.
 */
#include "engine/render/SpriteAsset.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/TextureCache.h"
#include "engine/render/Presentation.h"

namespace engine {
namespace {

// Quarter-octave steps: a picture drawn at many nearby sizes is rasterised at most ~19% too large, a few times.
constexpr float STEPS_PER_OCTAVE = 4.0f;
constexpr float MIN_RASTER_SCALE = 1.0f / 64.0f;
constexpr float MAX_RASTER_SCALE = 16.0f;

// Rounds up, so a raster is not noticeably smaller than asked: 1.1 gives log2 × 4 = 0.55, step 1,
// scale 1.19. The 1e-3 keeps a scale already on a step from slipping to the next through float
// error. Clamping bounds the steps to -24..16.
int StepOf(float scale) {
    scale = std::clamp(scale, MIN_RASTER_SCALE, MAX_RASTER_SCALE);
    return static_cast<int>(std::ceil(std::log2(scale) * STEPS_PER_OCTAVE - 1e-3f));
}

float ScaleOfStep(int step) { return std::exp2(static_cast<float>(step) / STEPS_PER_OCTAVE); }

const Sprite& EmptySprite() {
    static const Sprite empty;
    return empty;
}

}  // namespace

SpriteAsset::SpriteAsset(std::string name, std::string path, SpriteMeta meta, bool vector, Vec2 designSize)
    : name_(std::move(name)), path_(std::move(path)), meta_(meta), vector_(vector), designSize_(designSize) {
    // worldSize() divides by this, so it must stay above zero.
    if (meta_.pixelsPerUnit <= 0.0f) meta_.pixelsPerUnit = 100.0f;
    placeholder_ = path_.empty();
    if (placeholder_) designSize_ = {8.0f, 8.0f};
}

SpriteAsset::SpriteAsset(Sprite fixed) {
    name_ = fixed.name;
    meta_.pixelsPerUnit = fixed.pixelsPerUnit > 0.0f ? fixed.pixelsPerUnit : 100.0f;
    meta_.pivot = fixed.pivot;
    meta_.border = fixed.border;
    designSize_ = {static_cast<float>(fixed.region.w), static_cast<float>(fixed.region.h)};
    placeholder_ = fixed.IsPlaceholder();
    // Moved last, because the lines above still read from it.
    fixed_ = std::make_unique<Sprite>(std::move(fixed));
}

float SpriteAsset::QuantiseScale(float pixelsPerDesignPixel) { return ScaleOfStep(StepOf(pixelsPerDesignPixel)); }

void SpriteAsset::ForgetRasters() const { rasters_.clear(); }

const Sprite& SpriteAsset::At(float pixelsPerDesignPixel) const {
    if (fixed_) return *fixed_;
    Presentation* p = Presentation::Get();
    if (p == nullptr) return EmptySprite();
    // Clearing ends the references earlier calls returned; adding a raster does not, as map nodes
    // stay put.
    if (generation_ != p->textureGeneration()) {
        rasters_.clear();
        generation_ = p->textureGeneration();
    }
    // PNGs and the placeholder have one size.
    const int step = vector_ ? StepOf(pixelsPerDesignPixel) : 0;
    auto it = rasters_.find(step);
    if (it != rasters_.end()) return it->second;

    Sprite sprite;
    if (placeholder_) {
        sprite = p->textures().PlaceholderSprite(meta_.pixelsPerUnit);
    } else {
        SpriteDef def;
        def.pixelsPerUnit = meta_.pixelsPerUnit;
        def.pivot = meta_.pivot;
        def.border = meta_.border;
        def.rasterScale = vector_ ? ScaleOfStep(step) : 1.0f;
        sprite = p->textures().LoadSprite(path_, def);
        sprite.name = name_;
        // A PNG of unknown size takes it from its first loaded sprite. An SVG cannot, because its
        // region is scaled by the raster step.
        if (!vector_ && !sprite.IsPlaceholder() && designSize_.x <= 0.0f) {
            const_cast<SpriteAsset*>(this)->designSize_ = {static_cast<float>(sprite.region.w),
                                                           static_cast<float>(sprite.region.h)};
        }
    }
    return rasters_.emplace(step, std::move(sprite)).first->second;
}

}  // namespace engine
