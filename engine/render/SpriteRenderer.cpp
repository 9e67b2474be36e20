#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/gfx/RenderQueue.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

SpriteRenderer::~SpriteRenderer() {
    if (keptSlot_ != RenderQueue::NO_SLOT) RenderQueue::FreeKeptSlot(keptSlot_);
}

void SpriteRenderer::SetSprite(std::string_view resourceName) {
    SetSprite(resourceName.empty() ? nullptr : SpriteLibrary::Load(resourceName));
}

bool SpriteRenderer::isVisible() const { return sprite_ != nullptr && isActiveAndEnabled() && color_.a > 0.0f; }

Rect SpriteRenderer::bounds() const {
    const Transform* t = transform();
    const Vec3 p = t->position();
    if (!sprite_) return {p.x, p.y, 0.0f, 0.0f};
    const Vec2 size = sprite_->worldSize();
    const Vec3 s = t->lossyScale();
    const float w = size.x * std::fabs(s.x);
    const float h = size.y * std::fabs(s.y);
    const Vec2 pivot = sprite_->pivot();
    const float px = (flipX_ != (s.x < 0.0f)) ? 1.0f - pivot.x : pivot.x;
    const float py = (flipY_ != (s.y < 0.0f)) ? 1.0f - pivot.y : pivot.y;
    const Vec2 corners[4] = {{-px * w, -py * h}, {(1 - px) * w, -py * h}, {(1 - px) * w, (1 - py) * h},
                             {-px * w, (1 - py) * h}};
    const float r = t->rotation() * Mathf::Deg2Rad;
    const float c = std::cos(r), sn = std::sin(r);
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const Vec2& k : corners) {
        const float x = p.x + k.x * c - k.y * sn;
        const float y = p.y + k.x * sn + k.y * c;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

int SpriteRenderer::Submit(RenderQueue& queue, const Camera& camera) {
    if (!sprite_ || color_.a <= 0.0f) return 0;
    Transform* t = transform();
    const uint64_t poseSerial = t->worldPoseSerial();
    // Rasterise for the camera's density, not for the Transform's scale: scale tweens must not re-rasterise.
    const float cameraDensity = camera.ortho().PixelsPerUnit();
    const uint64_t generation = Presentation::Get() != nullptr ? Presentation::Get()->textureGeneration() : 0;
    // A raster dropped by the library (a low-memory notice) must not be drawn from the pointer kept to it.
    const uint64_t epoch = SpriteLibrary::RasterEpoch();
    // A raster made again may sit where the dropped one did, holding another texture: what was kept from the
    // dropped one is never queued again.
    const bool rasterKept = raster_ != nullptr && rasterAsset_ == sprite_.get() &&
                            rasterCameraDensity_ == cameraDensity && rasterGeneration_ == generation &&
                            rasterEpoch_ == epoch;
    if (!rasterKept) {
        raster_ = &sprite_->At(cameraDensity / sprite_->pixelsPerUnit());
        rasterAsset_ = sprite_.get();
        rasterCameraDensity_ = cameraDensity;
        rasterGeneration_ = generation;
        rasterEpoch_ = epoch;
    }
    const KeptInputs inputs{poseSerial, camera.viewVersion(), raster_, color_, sortingLayerIndex(), sortingOrder(),
                            flipX_, flipY_};
    const bool fresh = keptSlot_ == RenderQueue::NO_SLOT;
    if (fresh) keptSlot_ = RenderQueue::NewKeptSlot();
    // Until a setter, the pose or the camera's context says otherwise, the pass queues the slot without a call.
    KeepUntilChanged(keptSlot_, t->PoseWatch(), camera.drawContext());
    if (rasterKept && !fresh && inputs == kept_) {
        const int again = queue.SubmitKept(keptSlot_);
        if (again >= 0) return again;
    }
    const Sprite& sprite = *raster_;
    kept_ = inputs;
    if (!sprite.Valid()) {
        queue.SubmitSprite(sprite, WorldSpriteDraw{}, camera.ortho(), keptSlot_);  // keeps "nothing to draw"
        return 0;
    }
    const Transform::WorldPose pose = t->worldPose();
    const Vec3 s = pose.scale;
    WorldSpriteDraw d;
    d.position = {pose.position.x, pose.position.y};
    d.rotation = pose.rotation;
    d.scale = {s.x, s.y};
    d.flipX = flipX_;
    d.flipY = flipY_;
    d.color = color_;
    d.layer = inputs.layer;
    d.order = inputs.order;
    const size_t before = queue.Size();
    queue.SubmitSprite(sprite, d, camera.ortho(), keptSlot_);
    return static_cast<int>(queue.Size() - before);
}

}  // namespace engine
