#pragma once
// engine::Graphic: the base of everything a canvas draws (Image, Text). Holds the colour and the raycast
// target switch; finds its canvas; draws itself in its RectTransform's rect when the canvas pass asks.
// A Graphic must sit on an object with a RectTransform under a Canvas to be drawn or hit.
#include "engine/ui/UiBehaviour.h"
#include "engine/render/GfxBridge.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public UiBehaviour {
public:
    ~Graphic() override;
    UiKind uiKind() const override { return UiKind::Graphic; }

    /// Tint (and, in alpha, opacity; canvas groups multiply it further).
    Color color() const { return color_; }
    void SetColor(Color c);
    float alpha() const { return color_.a; }
    void SetAlpha(float a);
    /// A multiplier on top of the colour that transitions drive (a Button's colour tint), so that they never
    /// overwrite the colour game code sets. Opaque white = none.
    Color tint() const { return tint_; }
    void SetTint(Color c) {
        if (c == tint_) return;
        tint_ = c;
        NoteChanged();
    }
    /// Whether pointer raycasts can hit this graphic (default true).
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on);

    RectTransform* rectTransform() const;
    /// The nearest Canvas above (null when none).
    Canvas* canvas() const;

    /// Whether a raycast at `screenPoint` (pixels, origin bottom-left) hits this graphic's shape. Default: its
    /// rect (rotation honoured). Visibility, canvas groups and masks are checked by the caller.
    virtual bool HitTest(Vec2 screenPoint) const;
    /// Queues this graphic's draw commands (the canvas pass calls it for active, enabled graphics).
    virtual void Draw(UiDrawContext& context) = 0;

    /// The version of the sorting canvas this graphic was last drawn under (`slot`, from NewCanvasVersion):
    /// every change to how the graphic draws bumps it, so a canvas whose version held queues what it queued.
    static uint32_t NewCanvasVersion();
    static uint64_t CanvasVersion(uint32_t slot);
    void SetCanvasVersionSlot(uint32_t slot) { versionSlot_ = slot; }

protected:
    Graphic() = default;
    /// Called after SetColor (Text re-renders when the opaque part of its colour changed).
    virtual void OnColorChanged() {}
    /// The rect of the RectTransform in render pixels (origin top-left, unrotated, scaled) and its world
    /// rotation in degrees; false when the object has no RectTransform.
    bool RenderRect(const UiDrawContext& context, Rect& out, float& rotation, Vec2& pivot) const;
    /// Something that changes how this graphic draws changed (or its draw was worked out anew).
    void NoteChanged() const;

    Color color_;
    Color tint_;
    bool raycastTarget_ = true;
    uint32_t versionSlot_ = UINT32_MAX;
};

}  // namespace engine
