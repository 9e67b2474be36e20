#pragma once
// engine::SpriteRenderer: draws a sprite at its object's Transform (position, z rotation, scale) for every
// world camera, sorted by sorting layer, then order in layer, then creation. Pivot and size come from the
// sprite; colour tints it (alpha fades it); flips mirror it about its pivot.
//
//     auto* r = go->AddComponent<engine::SpriteRenderer>();
//     r->SetSprite("Bubbles/Red");
//     r->SetSortingLayerName("Animals");
//     r->SetSortingOrder(3);
#include <string>
#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteAsset.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    ~SpriteRenderer() override;

    /// The sprite drawn; null draws nothing.
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) {
        // Once let go of, an asset's place may be taken by another: the raster kept from it would be stale.
        if (sprite.get() != sprite_.get()) rasterAsset_ = nullptr;
        sprite_ = std::move(sprite);
        MarkChanged();
    }
    /// By resource name (see SpriteLibrary); an empty name clears the sprite.
    void SetSprite(std::string_view resourceName);

    /// Tint and alpha (default opaque white).
    Color color() const { return color_; }
    void SetColor(Color c) {
        color_ = c;
        MarkChanged();
    }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) {
        color_.a = a;
        MarkChanged();
    }

    bool flipX() const { return flipX_; }
    void SetFlipX(bool on) {
        flipX_ = on;
        MarkChanged();
    }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool on) {
        flipY_ = on;
        MarkChanged();
    }

    /// The world-space box the sprite covers now (rotation included, as its axis-aligned bounds); an empty
    /// rectangle at the position without a sprite.
    Rect bounds() const;
    /// True when enabled, active and holding a sprite.
    bool isVisible() const;

    int Submit(RenderQueue& queue, const Camera& camera) override;

private:
    // The raster last drawn, for as long as the asset, the camera's density and the texture generation stay the
    // same (an asset's own density never changes: the asset need not be read to know the raster holds).
    const Sprite* raster_ = nullptr;
    const SpriteAsset* rasterAsset_ = nullptr;
    float rasterCameraDensity_ = 0.0f;
    uint64_t rasterGeneration_ = 0;
    uint64_t rasterEpoch_ = 0;

    SpritePtr sprite_;
    Color color_;
    bool flipX_ = false;
    bool flipY_ = false;

    // What the last submit queued (kept by the queue) and everything it was worked out from: while all of it
    // stays, the next submit hands the kept command back.
    struct KeptInputs {
        uint64_t pose = 0;  // the Transform's world pose serial
        uint64_t view = 0;  // the camera's view version
        const Sprite* raster = nullptr;
        Color color;
        int layer = 0;
        int order = 0;
        bool flipX = false;
        bool flipY = false;
        bool operator==(const KeptInputs&) const = default;
    };
    KeptInputs kept_;
    uint32_t keptSlot_ = UINT32_MAX;
};

}  // namespace engine
