#pragma once
// engine::SkeletonAnimation: a figure built from SVG parts (a rig, assets/Rigs/<name>.json, see
// engine/anim/RIG_FORMAT.md) drawn at its object's Transform for every world camera, on its sorting layer and
// order (the parts keep their order within it). Track 0 plays one named animation, looping or once, at
// timeScale × the scaled frame time. Events go to onEvent and IAnimationEventReceivers; onComplete fires with
// the animation's name when a non-looping animation ends (and at each loop's end for looping ones).
// Each part of a figure keeps the place it was last drawn at while its corners stay within HOLD_PIXELS of it
// (and it keeps its picture, tint and order): slow idle motion then redraws a few times a second instead of
// every frame, fast motion every frame. Frames that are read back (RenderQueue::exactFrame) draw the exact pose.
// A figure that no part of could show in a camera's view, wherever its animation takes them, is neither posed
// nor drawn for that camera; its time, events and onComplete go on as ever.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/core/Event.h"
#include "engine/render/GfxBridge.h"
#include "engine/anim/RigInstance.h"
#include "engine/gfx/RenderQueue.h"
#include "engine/gfx/Sprite.h"
#include "engine/render/SpriteAsset.h"

namespace engine {

class SkeletonAnimation : public Renderer {
public:
    /// How far (render pixels) a part's corner may stray from where it was last drawn before it is drawn anew.
    static constexpr float HOLD_PIXELS = 1.0f;

    SkeletonAnimation();
    ~SkeletonAnimation() override;

    Event<const ClipEvent&> onEvent;
    Event<const std::string&> onComplete;

    /// Loads rig `name` ("Players/Leo" -> assets/Rigs/Players/Leo.json); false (logged) when it cannot.
    bool SetRig(std::string_view name);
    /// Uses an already parsed rig.
    void SetRig(std::shared_ptr<const RigDefinition> rig);
    bool valid() const { return instance_ != nullptr; }
    const std::string& rigName() const { return rigName_; }

    /// Sets track 0 to `name` from its start; false for other tracks or unknown names (logged), leaving the
    /// current animation playing.
    bool SetAnimation(int track, const std::string& name, bool loop);
    bool HasAnimation(const std::string& name) const;
    /// Track 0's animation (empty before the first).
    const std::string& AnimationName() const;
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s; }
    bool unscaledTime() const { return unscaled_; }
    void SetUnscaledTime(bool on) { unscaled_ = on; }

    Color color() const { return color_; }
    /// Tints every part (alpha fades the figure).
    void SetColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool on) { flipX_ = on; }

    /// Whether parts drawn as they were last drawn are queued again from what the queue kept of them (on by
    /// default; the pixels are the same either way).
    void SetKeepingDraws(bool on);
    bool keepingDraws() const { return keeping_; }

    /// Advances by `deltaTime` (already scaled by the caller's clock; timeScale applies on top).
    void Advance(float deltaTime);
    /// Queues the parts for `camera`.
    int Submit(RenderQueue& queue, const Camera& camera) override;
    RigInstance* instance() { return instance_.get(); }
    /// Forgets the rigs read so far (a new App; its assets folder may differ).
    static void ClearRigCache();

protected:
    void Update() override;

private:
    std::shared_ptr<const RigDefinition> rig_;
    std::unique_ptr<RigInstance> instance_;
    std::string rigName_;
    float rigPpu_ = 100.0f;  // the rig's design pixels per unit, read once
    float timeScale_ = 1.0f;
    bool unscaled_ = false;
    Color color_;
    bool flipX_ = false;
    bool loop_ = true;
    const RigAnimation* namedFor_ = nullptr;  // the animation `named_` was read for
    bool named_ = false;
    bool completeSent_ = false;
    float lastTime_ = 0.0f;
    std::vector<const ClipEvent*> events_;
    /// Whether some part may show inside `camera`'s view, as far as the animation can take its parts.
    bool MayShow(const Camera& camera);
    /// Drops what the parts were last drawn from: the next Submit draws the exact pose afresh.
    void Forget();

    // What a part's draw is, and what it was last drawn as.
    struct PartDraw {
        int part = -1;
        const Sprite* source = nullptr;  // the raster drawn, only compared
        WorldSpriteDraw draw;
        uint32_t rgba = 0;
        bool cornered = false;  // whether `corners` holds the corners of `draw` (world units)
        Vec2 corners[4];
    };
    /// All one drawn pose needs from frame to frame, by its place in the figure's draw order, side by side
    /// so that a frame walks one small array: the pose its draw was made from, the draw, the draw last
    /// submitted for it, and the picture.
    struct Slot {
        bool made = false;       // `now` was made from the pose below
        bool drawn = false;      // and draws (its picture is there)
        bool still = false;      // made from the same pose as the last Submit's
        bool heldDrawn = false;  // `held` is a draw
        bool queued = false;     // `keep` holds what `held` queued through the view `keptView_`
        uint32_t keep = RenderQueue::NO_SLOT;  // the queue's kept command for this place in the draw order
        uint64_t stamp = 0;      // of the evaluated pose `now` was made from (RigInstance::DrawnStamps)
        int part = -1;           // `now.part` too while `drawn`
        int heldPart = -1;       // `held.part`, here so that a frame's look at the order reads one line a slot
        const std::string* name = nullptr;  // the rig's own text of the picture posed
        Vec2 pivot, position, scale;
        float rotation = 0.0f;
        Color color;
        // The picture is looked up by name only when the slot shows another one, or at another density. Read
        // by every slot made anew: next to the pose, not after the draws.
        const std::string* looked = nullptr;  // never an empty name
        float needed = 0.0f;
        float density = 1.0f;  // the sprite's own density undone: parts are authored at the rig's
        uint64_t generation = 0;  // of the texture cache `source` came from
        uint64_t epoch = 0;       // of the sprite library's rasters
        const Sprite* source = nullptr;
        SpritePtr asset;
        PartDraw now;   // this frame's exact pose
        PartDraw held;  // the pose last drawn
        Sprite sprite;  // the raster with the part's pivot
    };
    /// Whether part `now` may still be drawn as `was`: the same picture, tint, order and mirroring, and every
    /// corner within `reach` world units. Fills in the corners either lacks.
    static bool Holds(PartDraw& now, PartDraw& was, const Sprite& sprite, float reach);
    /// Brings the held draws up to this frame's pose wherever a part strayed (everywhere when `exact`).
    void Hold(float pixelsPerUnit, bool exact);
    std::vector<Slot> slots_;
    bool heldKept_ = false;  // the slots' held draws are what the last Submit drew
    uint64_t heldCamera_ = 0;
    bool keeping_ = true;
    /// Hands the slots' kept commands back to the queue.
    void ReleaseKept();

    // What places a draw on the screen: a kept command was placed through the view it was queued through.
    struct ViewKey {
        float size = 0.0f;
        Vec2 position;
        Rect viewport;
        int width = 0, height = 0;
        bool operator==(const ViewKey&) const = default;
    };
    ViewKey keptView_;

    // What every part's draw is made from besides its own pose, as of the last Submit.
    struct FigureKey {
        const RigDefinition* rig = nullptr;
        float needed = 0.0f;
        float pixelsPerUnit = 0.0f;
        uint64_t generation = 0;
        uint64_t epoch = 0;
        Color color;
        bool flipX = false;
        int layer = 0, order = 0;
        bool operator==(const FigureKey&) const = default;
    };
    FigureKey figure_;
    bool figureKept_ = false;
    uint64_t submittedAt_ = 0;  // Transform::PoseTick() of the last Submit
    Vec3 keptScale_;
    float keptRotation_ = 0.0f;
    // The object's transforms from itself up, read once a Submit instead of once a part.
    struct ChainLevel {
        Vec2 scale, position;
        bool turned = false;
        float cos = 1.0f, sin = 0.0f;
    };
    std::vector<ChainLevel> chain_;
    void ReadChain(const Transform* t);
    /// A point of the object's local space in the world, as Transform::TransformPoint places it.
    Vec2 Place(Vec2 local) const;

    // The rig-space box the current animation keeps every drawn part's origin in, and how far a picture can
    // reach beyond its origin (rig units), for the animation they were worked out for.
    const RigAnimation* extentFor_ = nullptr;
    bool extentKnown_ = false;
    uint64_t extentEpoch_ = 0;
    bool drawsSomething_ = false;
    Vec2 extentMin_, extentMax_;
    float pictureReach_ = 0.0f;
    // That box in the world, with the reach of a picture there, as of the pose tick boxAt_.
    bool boxKept_ = false;
    bool boxFlipX_ = false;
    uint64_t boxAt_ = 0;
    Vec2 boxMin_, boxMax_;
    float boxReach_ = 0.0f;
};

}  // namespace engine
