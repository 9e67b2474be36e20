#pragma once
// engine::Image: a sprite (or, without one, a plain colour) laid into its RectTransform's rect.
//   Simple   the whole sprite stretched over the rect (or fitted inside with preserveAspect)
//   Sliced   nine-slice: corners keep their size (one design pixel per canvas unit × 100 / pixelsPerUnit),
//            edges and middle stretch
//   Filled   a part of the sprite by fillAmount: horizontal, vertical or radial
// overrideSprite, when set, is drawn instead of sprite.
#include <string_view>

#include "engine/render/SpriteAsset.h"
#include "engine/gfx/RenderQueue.h"
#include "engine/ui/Graphic.h"
#include "engine/gfx/ImageGeometry.h"

namespace engine {

class Image : public Graphic {
public:
    using Type = ImageType;

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) {
        if (sprite == sprite_) return;
        sprite_ = std::move(sprite);
        kept_.valid = false;
        NoteChanged();
    }
    /// By resource name (SpriteLibrary); empty clears.
    void SetSprite(std::string_view resourceName);
    const SpritePtr& overrideSprite() const { return override_; }
    void SetOverrideSprite(SpritePtr sprite) {
        if (sprite == override_) return;
        override_ = std::move(sprite);
        kept_.valid = false;
        NoteChanged();
    }
    /// The sprite drawn: the override when set, else the sprite.
    const SpritePtr& activeSprite() const { return override_ ? override_ : sprite_; }

    ImageType type() const { return type_; }
    void SetType(ImageType type) {
        if (type == type_) return;
        type_ = type;
        NoteChanged();
    }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) {
        if (method == fillMethod_) return;
        fillMethod_ = method;
        NoteChanged();
    }
    /// See FillOrigin in engine/gfx/ImageGeometry.h.
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) {
        if (origin == fillOrigin_) return;
        fillOrigin_ = origin;
        NoteChanged();
    }
    /// 0..1 (clamped).
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on) {
        if (on == fillClockwise_) return;
        fillClockwise_ = on;
        NoteChanged();
    }
    /// Simple and filled images keep the sprite's aspect inside the rect.
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) {
        if (on == preserveAspect_) return;
        preserveAspect_ = on;
        NoteChanged();
    }
    /// Multiplies the nine-slice border size (default 1).
    float pixelsPerUnitMultiplier() const { return ppuMultiplier_; }
    void SetPixelsPerUnitMultiplier(float m) {
        ppuMultiplier_ = m > 0.0f ? m : ppuMultiplier_;
        NoteChanged();
    }

    /// Sizes the rect to the sprite's design size in canvas units (design pixels × 100 / pixelsPerUnit).
    void SetNativeSize();

    void Draw(UiDrawContext& context) override;

private:
    // Everything a draw is made from besides the rect's place, which the canvas pass vouches for.
    struct DrawKey {
        const SpriteAsset* asset = nullptr;
        Vec2 design;
        uint64_t generation = 0;  // of the texture cache
        uint64_t epoch = 0;       // of the sprite library's rasters
        Color color, tint;
        ImageType type = ImageType::Simple;
        FillMethod fillMethod = FillMethod::Radial360;
        FillOrigin fillOrigin = 0;
        float fillAmount = 1.0f;
        bool fillClockwise = true;
        bool preserveAspect = false;
        float ppuMultiplier = 1.0f;
        UiPassKey pass;
        bool operator==(const DrawKey&) const = default;
    };
    DrawKey KeyFor(const UiDrawContext& context) const;
    /// Works out what to queue; false when nothing shows.
    bool Layout(const UiDrawContext& context, const Sprite*& sprite, UiImageDraw& d) const;
    // What the last Draw queued: a still image queues it again as it was.
    struct KeptDraw {
        bool valid = false;
        bool shows = false;
        uint64_t tick = 0;  // Transform::PoseTick() when it was made
        DrawKey key;
        const Sprite* sprite = nullptr;
        UiImageDraw draw;
    };
    KeptDraw kept_;

    SpritePtr sprite_;
    SpritePtr override_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    FillOrigin fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    float ppuMultiplier_ = 1.0f;
};

}  // namespace engine
