#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/RenderQueue.h"
#include "engine/render/Presentation.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Design pixels of a sprite per canvas unit at pixelsPerUnit 100, as UI sprites are authored.
constexpr float REFERENCE_PIXELS_PER_UNIT = 100.0f;

}  // namespace

void Image::SetSprite(std::string_view resourceName) {
    SetSprite(resourceName.empty() ? nullptr : SpriteLibrary::Load(resourceName));
}

void Image::SetFillAmount(float amount) {
    amount = Mathf::Clamp01(amount);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    NoteChanged();
}

void Image::SetNativeSize() {
    const SpritePtr& s = activeSprite();
    RectTransform* rt = rectTransform();
    if (!s || rt == nullptr) return;
    const float k = REFERENCE_PIXELS_PER_UNIT / s->pixelsPerUnit();
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({s->designSize().x * k, s->designSize().y * k});
}

bool Image::Layout(const UiDrawContext& context, const Sprite*& drawn, UiImageDraw& d) const {
    Rect rect;
    float rotation = 0.0f;
    Vec2 pivot;
    if (!RenderRect(context, rect, rotation, pivot)) return false;
    Color c = color_ * tint_;
    c.a *= context.alpha;
    if (c.a <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return false;

    d.type = type_;
    d.fillMethod = fillMethod_;
    d.fillOrigin = fillOrigin_;
    d.fillAmount = fillAmount_;
    d.fillClockwise = fillClockwise_;
    d.rotation = rotation;
    d.pivot = pivot;
    d.color = c;
    d.layer = context.layer;
    d.order = context.order;
    d.clip = context.clip;

    const SpritePtr& asset = activeSprite();
    if (!asset) {
        // A plain colour fills along its axis too (radial fills need a sprite's texture).
        if (type_ == ImageType::Filled && fillMethod_ != FillMethod::Radial360) {
            if (fillAmount_ <= 0.0f) return false;
            if (fillMethod_ == FillMethod::Horizontal) {
                const float w = rect.width * fillAmount_;
                if (fillOrigin_ == 1) rect.x += rect.width - w;
                rect.width = w;
            } else {
                const float h = rect.height * fillAmount_;
                if (fillOrigin_ != 1) rect.y += rect.height - h;  // origin 0 is the bottom; render y runs down
                rect.height = h;
            }
        }
        d.rect = rect;
        drawn = nullptr;
        return true;
    }
    const Vec2 design = asset->designSize();
    const RectTransform* rt = rectTransform();
    const Rect local = rt->rect();
    const float canvasUnitsPerDesignPixel = REFERENCE_PIXELS_PER_UNIT / asset->pixelsPerUnit() / ppuMultiplier_;
    // Rasterise for the layout size, not the animated scale, so that scale tweens never re-rasterise.
    float needed = 1.0f;
    if (type_ == ImageType::Sliced) {
        needed = context.scaleFactor * canvasUnitsPerDesignPixel;
    } else if (design.x > 0.0f && design.y > 0.0f) {
        needed = std::max(local.width / design.x, local.height / design.y) * context.scaleFactor;
    }
    const Sprite& sprite = asset->At(needed);

    if (preserveAspect_ && type_ != ImageType::Sliced && design.x > 0.0f && design.y > 0.0f) {
        const float aspect = design.x / design.y;
        const float px = rect.x + pivot.x * rect.width;
        const float py = rect.y + pivot.y * rect.height;
        float w = rect.width, h = rect.height;
        if (w / h > aspect) {
            w = h * aspect;
        } else {
            h = w / aspect;
        }
        // Centred in the rect, as the rect's pivot is where the rect itself sits.
        const float cx = rect.x + rect.width * 0.5f;
        const float cy = rect.y + rect.height * 0.5f;
        rect = {cx - w * 0.5f, cy - h * 0.5f, w, h};
        d.pivot = {(px - rect.x) / w, (py - rect.y) / h};
    }
    d.rect = rect;
    if (type_ == ImageType::Sliced && sprite.Valid() && design.x > 0.0f) {
        const float texturePerDesign = static_cast<float>(sprite.region.w) / design.x;
        const float scaleX = std::fabs(rt->lossyScale().x);
        d.borderScale = canvasUnitsPerDesignPixel * scaleX / texturePerDesign;
    }
    drawn = &sprite;
    return true;
}

Image::DrawKey Image::KeyFor(const UiDrawContext& context) const {
    DrawKey k;
    const SpritePtr& asset = activeSprite();
    k.asset = asset.get();
    if (asset) k.design = asset->designSize();  // a picture's first raster may tell its size
    k.generation = Presentation::Get() != nullptr ? Presentation::Get()->textureGeneration() : 0;
    k.epoch = SpriteLibrary::RasterEpoch();
    k.color = color_;
    k.tint = tint_;
    k.type = type_;
    k.fillMethod = fillMethod_;
    k.fillOrigin = fillOrigin_;
    k.fillAmount = fillAmount_;
    k.fillClockwise = fillClockwise_;
    k.preserveAspect = preserveAspect_;
    k.ppuMultiplier = ppuMultiplier_;
    k.pass = UiPassKey::Of(context);
    return k;
}

void Image::Draw(UiDrawContext& context) {
    DrawKey key = KeyFor(context);
    // Laying a picture out reads its rect and every rect above it; a still one queues what it queued before.
    if (!kept_.valid || context.movedAt > kept_.tick || !(key == kept_.key)) {
        kept_.valid = true;
        kept_.tick = Transform::PoseTick();
        kept_.key = std::move(key);
        kept_.draw = UiImageDraw{};
        kept_.shows = Layout(context, kept_.sprite, kept_.draw);
        // What its canvas kept may be older than this.
        NoteChanged();
    }
    if (!kept_.shows) return;
    context.queue->SubmitImage(kept_.sprite, kept_.draw);
    ++context.submitted;
}

}  // namespace engine
