/*
 * Drives an emitter from the component's life cycle and turns its particles into render queue
 * entries. The emitter holds its own copy of the position, so Play, Emit and Advance hand over the
 * Transform's current one before acting. Submit draws the visible particles as sprites, or as
 * plain squares when there is no usable sprite.
 */
#include "engine/components/ParticleSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/gfx/RenderQueue.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

ParticleSystem::ParticleSystem() { SetSortingLayerName("ParticleEffects"); }
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::SetSprite(std::string_view resourceName) {
    sprite_ = resourceName.empty() ? nullptr : SpriteLibrary::Load(resourceName);
}

void ParticleSystem::Play() {
    const Vec3 p = transform()->position();
    emitter_.SetPosition({p.x, p.y});
    emitter_.Play();
}

void ParticleSystem::Stop(bool clear) { emitter_.Stop(clear); }

void ParticleSystem::Emit(int count) {
    const Vec3 p = transform()->position();
    emitter_.SetPosition({p.x, p.y});
    emitter_.Emit(count);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake_) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // Passes true to clear the particles already out, not just to end emission.
    emitter_.Stop(true);
}

void ParticleSystem::Update() { Advance(Time::deltaTime(), Time::unscaledDeltaTime()); }

void ParticleSystem::Advance(float scaledDelta, float unscaledDelta) {
    const Vec3 p = transform()->position();
    emitter_.SetPosition({p.x, p.y});
    emitter_.Update(scaledDelta, unscaledDelta);
}

int ParticleSystem::Submit(RenderQueue& queue, const Camera& camera) {
    draws_.clear();
    emitter_.Draw(draws_);
    if (draws_.empty()) return 0;
    const OrthoCamera& cam = camera.ortho();
    // The result is the growth of the queue from here, so skipped particles are not counted.
    const size_t before = queue.Size();
    const Sprite* raster = nullptr;
    float unit = 1.0f;
    if (sprite_) {
        // Asks for a raster to suit the zoom: a camera at 200 pixels per unit and a sprite at 100
        // give a scale of 2.
        raster = &sprite_->At(cam.PixelsPerUnit() / sprite_->pixelsPerUnit());
        const Vec2 ws = sprite_->worldSize();
        // The longer side is fitted to the particle size: a 2 by 1 sprite at size 0.5 is scaled by
        // 0.25 and covers 0.5 by 0.25.
        unit = std::max(ws.x, ws.y);
        // Dropping the raster selects the square below and also keeps a zero unit out of the
        // division.
        if (!raster->Valid() || unit <= 0.0f) raster = nullptr;
    }
    for (const ParticleDraw& p : draws_) {
        if (p.color.a <= 0.0f || p.size <= 0.0f) continue;
        if (raster != nullptr) {
            WorldSpriteDraw d;
            d.position = p.position;
            d.rotation = p.rotation;
            d.scale = {p.size / unit, p.size / unit};
            d.color = p.color;
            d.layer = sortingLayerIndex();
            d.order = sortingOrder();
            queue.SubmitSprite(*raster, d, cam);
        } else {
            const Vec2 at = cam.WorldToRender(p.position);
            // Size 0.5 at 100 pixels per unit gives a half of 25: a 50-pixel square whose corner
            // is moved back by 25 to centre it.
            const float half = p.size * cam.PixelsPerUnit() * 0.5f;
            queue.SubmitRect({at.x - half, at.y - half, half * 2.0f, half * 2.0f}, p.color, sortingLayerIndex(),
                             sortingOrder());
        }
    }
    return static_cast<int>(queue.Size() - before);
}

}  // namespace engine
