#pragma once
// Draw commands of one frame, sorted by (sorting layer, order, submission) and flushed to an SDL_Renderer.
// Positions given to Submit* are either world points (sprites, with a camera) or render pixels (origin
// top-left, y down: UI, text). Textures must stay alive until Flush (which draws and empties the queue), or
// until the DrawList that Record filled has been drawn.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/GfxMath.h"
#include "engine/gfx/ImageGeometry.h"
#include "engine/gfx/QuadCache.h"
#include "engine/gfx/SoftwareBlitter.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/TurnCache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_FRect;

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

    /// A world sprite as `camera` sees it. Off-screen sprites are culled here. With `keepIn` (a slot of
    /// NewKeptSlot), what it queued, or that it queued nothing, is kept there for SubmitKept.
    void SubmitSprite(const Sprite& sprite, const WorldSpriteDraw& draw, const OrthoCamera& camera,
                      uint32_t keepIn = NO_SLOT);

    /// Places shared by every queue where a submitter keeps what it queued last, so that while its inputs stay
    /// the same it queues that again instead of working it out: one packed array, not the submitters, is read.
    static constexpr uint32_t NO_SLOT = UINT32_MAX;
    static uint32_t NewKeptSlot();
    static void FreeKeptSlot(uint32_t slot);
    /// Queues again what `slot` kept (counting a kept cull as a cull) and returns how many commands that was;
    /// -1 when it keeps nothing (never filled, or forgotten since).
    int SubmitKept(uint32_t slot);
    /// Forgets every kept draw: the next submit of each works it out anew.
    static void ForgetKept();

    /// What a submitter queued in one go (a canvas), kept to be queued again as it was.
    class KeptBatch {
    public:
        KeptBatch() = default;
        ~KeptBatch();
        KeptBatch(KeptBatch&& other) noexcept;
        KeptBatch& operator=(KeptBatch&& other) noexcept;
        KeptBatch(const KeptBatch&) = delete;
        KeptBatch& operator=(const KeptBatch&) = delete;
        /// Whether it holds what was queued (it may be empty: nothing to draw) and was not forgotten since.
        bool Holds() const;
        void Drop() { filled_ = false; }

    private:
        friend class RenderQueue;
        std::vector<uint32_t> slots_;
        size_t count_ = 0;
        uint64_t epoch_ = 0;
        bool filled_ = false;
    };
    /// Keeps in `batch` what was queued since the queue held `from` items.
    void KeepSince(size_t from, KeptBatch& batch);
    /// Queues again what `batch` keeps; returns how many commands that was.
    int SubmitBatch(const KeptBatch& batch);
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
    /// or the window surface); quads are then blended straight into it, several times faster than SDL's own
    /// blitter, with the same arithmetic.
    int Flush(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
    /// Sorts what was submitted, appends it to `frame` in drawing order and empties the queue.
    void Record(DrawList& frame);
    /// Draws the commands of `frame` (recorded by Record, textures still alive) in order. With `area`, only
    /// what falls inside it, clipped to it, starting from the last command that covers it opaquely: the same
    /// pixels there as drawing everything. Returns the number of commands drawn.
    int Draw(SDL_Renderer* renderer, SDL_Surface* target, const DrawList& frame, const IntRect* area = nullptr);
    /// Draws `frame` into each of `areas`, which must not overlap: the same pixels as one Draw per area, with
    /// each command read once. Returns the number of commands drawn, once for each area they were drawn in.
    int Draw(SDL_Renderer* renderer, SDL_Surface* target, const DrawList& frame, std::span<const IntRect> areas);
    /// Ends a frame's drawing (however many Draw calls it took): the baked quads age by one frame, and a
    /// scratch surface far larger than the last few seconds needed is let go.
    void EndFrame();
    /// Pixels the scratch surface holds now (0: none).
    size_t ScratchPixels() const;
    /// Frames over which the scratch surface's use is weighed, and the size it keeps whatever the use.
    static constexpr int SCRATCH_WINDOW_FRAMES = 180;
    static constexpr size_t SCRATCH_KEPT_PIXELS = 256 * 256;
    /// Sorts without drawing and empties the queue (CPU cost measurement).
    void Discard();
    size_t Size() const { return items_.size(); }
    int CulledCount() const { return culled_; }
    /// Whether scaled or tinted quads that repeat are baked for the software renderer (on by default; other
    /// renderers scale and tint for free and never bake). Unscaled, untinted quads are drawn directly either way.
    void SetBaking(bool on) { baking_ = on; }
    /// Whether this frame is read back (a screenshot, a capture): what moves slowly draws exactly where it is
    /// instead of where it was last drawn (SkeletonAnimation's hold).
    void SetExactFrame(bool on) { exactFrame_ = on; }
    bool exactFrame() const { return exactFrame_; }
    const QuadCache& Baked() const { return baked_; }
    /// Whether pictures drawn turned straight into the target keep their turn for the next draw at the same
    /// turn (on by default; the pixels are the same either way).
    void SetKeepingTurns(bool on) {
        keepTurns_ = on;
        if (!on) turned_.Clear();
    }
    const TurnCache& Turns() const { return turned_; }

    ~RenderQueue();
    RenderQueue(const RenderQueue&) = delete;
    RenderQueue& operator=(const RenderQueue&) = delete;

private:
    // Small, so that queuing a kept command writes 16 bytes: its sort key is in keys_, its command (unless the
    // slot holds it) in commands_.
    struct Item {
        uint32_t keep;     // the kept slot it came from or was kept in (NO_SLOT: none)
        uint32_t command;  // its place in commands_, or IN_SLOT
        uint64_t fill;     // which filling of that slot it is (0: none)
    };
    // The command was not copied: the slot holds it, finished as Record finishes it, until Record or until the
    // slot is filled anew (which copies it into commands_ first).
    static constexpr uint32_t IN_SLOT = UINT32_MAX;
    /// Copies into its item the command a queue still reads from `slot`, which is about to change.
    static void TakeOutOfSlot(uint32_t slot);
    /// Lets go of the slots the items still read from (the items are about to go).
    void ReleaseSlots();

    DrawCommand& Push(DrawCommand::Kind kind, int layer, int order, const Color& color, const std::optional<Rect>& clip);
    Item& PushItem(int layer, int order);
    /// An item with a command of its own, default made.
    DrawCommand& PushCommand(int layer, int order);
    /// The items in drawing order, as indices into items_ (valid until the next submit).
    std::span<const uint32_t> SortItems();
    void Clear();
    /// A surface of at least w x h for quads scaled or tinted once (not baked): they reach the screen through
    /// the same blend as everything else, so a clipped redraw paints exactly what a whole one does.
    SDL_Surface* Scratch(int w, int h);
    /// Draws a mirrored or turned quad (see DrawsFromScaled) from a scaled copy of it (baked when `bake` and it
    /// repeats) straight into `target`. False when it cannot, and nothing was drawn.
    bool BlendFromScaled(SDL_Renderer* renderer, bool bake, const DrawCommand& item, const SDL_Rect& src,
                         const SDL_FRect& dst, const SDL_Rect& clip, size_t drawnArea, SDL_Surface* target);

    /// `areas` clipped to the screen, or the whole screen unclipped when `whole`.
    int DrawIn(SDL_Renderer* renderer, SDL_Surface* target, const DrawList& frame, std::span<const IntRect> areas,
               bool whole);

    struct Area {
        IntRect limit;
        size_t first;  // the last command that covers it opaquely
    };
    std::vector<Area> areas_;
    std::vector<Item> items_;
    std::vector<DrawCommand> commands_;
    // (layer, order) of each item in one number, so that ordering reads a small array instead of the items.
    std::vector<uint64_t> keys_;
    std::vector<DrawVertex> geometry_;
    std::vector<uint32_t> identity_;
    std::array<std::vector<uint32_t>, 4> keptOrders_;  // the last batches' orders, for SortItems to try first
    std::vector<uint32_t> mergeScratch_;
    std::vector<uint32_t> runStarts_;
    size_t nextKept_ = 0;
    int culled_ = 0;
    bool baking_ = true;
    bool exactFrame_ = false;
    QuadCache baked_;
    TurnCache turned_;
    bool keepTurns_ = true;
    DrawList flushList_;
    SDL_Surface* scratch_ = nullptr;
    size_t scratchNeed_ = 0;  // the most pixels one draw asked of it in this window
    int scratchFrames_ = 0;
};

}  // namespace engine
