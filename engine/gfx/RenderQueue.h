#pragma once
// Draw commands of one frame, sorted by (sorting layer, order, submission) and flushed to an SDL_Renderer.
// Positions given to Submit* are either world points (sprites, with a camera) or render pixels (origin
// top-left, y down: UI, text). Textures must stay alive until Flush, which draws and empties the queue.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/gfx/GfxMath.h"
#include "engine/gfx/ImageGeometry.h"
#include "engine/gfx/QuadCache.h"
#include "engine/gfx/Sprite.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class OrthoCamera;

/// A sprite placed in the world.
struct WorldSpriteDraw {
    Vec2 position;            ///< world position of the sprite's pivot
    float rotation = 0.0f;    ///< degrees, counter-clockwise
    Vec2 scale{1.0f, 1.0f};   ///< negative values mirror
    bool flipX = false;
    bool flipY = false;
    Color color;              ///< tint and alpha
    int layer = 1;            ///< SortingLayers index
    int order = 0;            ///< order within the layer
};

/// A textured rectangle in render pixels.
struct ScreenQuadDraw {
    const Texture* texture = nullptr;
    Rect src;                 ///< texture pixels; empty = the whole texture
    Rect dst;                 ///< render pixels
    float rotation = 0.0f;    ///< degrees, counter-clockwise on screen, about `pivot`
    Vec2 pivot{0.5f, 0.5f};   ///< rotation centre, normalised within dst with origin top-left
    bool flipX = false;
    bool flipY = false;
    Color color;
    int layer = 1;
    int order = 0;
    std::optional<Rect> clip; ///< render pixels
};

/// A UI image: a sprite (or, without one, a plain colour) laid into a rectangle in render pixels.
struct UiImageDraw {
    Rect rect;                        ///< render pixels
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    float borderScale = 1.0f;         ///< render pixels per texture pixel of the slice borders
    float rotation = 0.0f;            ///< degrees, counter-clockwise on screen, about `pivot`
    Vec2 pivot{0.5f, 0.5f};           ///< normalised within rect, origin top-left
    Color color;
    int layer = 4;                    ///< "UI"
    int order = 0;
    std::optional<Rect> clip;
};

class RenderQueue {
public:
    RenderQueue();

    /// A world sprite as `camera` sees it. Off-screen sprites are culled here.
    void SubmitSprite(const Sprite& sprite, const WorldSpriteDraw& draw, const OrthoCamera& camera);
    void SubmitQuad(const ScreenQuadDraw& draw);
    /// `sprite` may be null: a plain colour rectangle.
    void SubmitImage(const Sprite* sprite, const UiImageDraw& draw);
    /// A rendered text texture at `dst` (render pixels); `tint` multiplies it (alpha fades without re-rendering).
    void SubmitText(const Texture* texture, const Rect& dst, const Color& tint, int layer, int order,
                    const std::optional<Rect>& clip = std::nullopt);
    /// A filled rectangle of one colour.
    void SubmitRect(const Rect& dst, const Color& color, int layer, int order,
                    const std::optional<Rect>& clip = std::nullopt);

    /// Draws everything in sort order and empties the queue. Returns the number of commands drawn.
    /// `target` may name the surface a software renderer draws into (the one given to SDL_CreateSoftwareRenderer,
    /// or the window surface); unscaled quads are then blended straight into it, several times faster than
    /// SDL's own blitter, with the same arithmetic.
    int Flush(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
    /// Sorts without drawing and empties the queue (CPU cost measurement).
    void Discard();
    size_t Size() const { return items_.size(); }
    int CulledCount() const { return culled_; }
    /// Whether scaled or tinted quads that repeat are baked for the software renderer (on by default; other
    /// renderers scale and tint for free and never bake). Unscaled, untinted quads are drawn directly either way.
    void SetBaking(bool on) { baking_ = on; }
    const QuadCache& Baked() const { return baked_; }

private:
    enum class Kind : uint8_t { Quad, Fill, Geometry };
    struct Item {
        int layer;
        int order;
        uint32_t seq;
        Kind kind;
        bool flipX;
        bool flipY;
        const Texture* texture;
        Rect src;
        Rect dst;
        float angle;     // SDL degrees (clockwise)
        Vec2 centre;     // relative to dst
        uint8_t rgba[4];
        int clip;        // index into clips_, -1 none
        int geometryStart;
        int geometryCount;
    };
    struct GeoVertex {
        Vec2 position;
        Vec2 uv;
    };

    Item& Push(Kind kind, int layer, int order, const Color& color, const std::optional<Rect>& clip);
    void SortItems();
    void Clear();

    std::vector<Item> items_;
    std::vector<Rect> clips_;
    std::vector<GeoVertex> geometry_;
    std::vector<uint32_t> orderIndex_;
    uint32_t nextSeq_ = 0;
    int culled_ = 0;
    bool baking_ = true;
    QuadCache baked_;
};

}  // namespace engine
