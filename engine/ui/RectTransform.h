#pragma once
// engine::RectTransform: the Transform of UI objects. A rectangle placed relative to its parent's rectangle:
//   anchorMin/anchorMax  corners of the anchor box, 0..1 of the parent's rect (equal: a point anchor)
//   pivot                0..1 of this rect; the point the object's position, rotation and scale refer to
//   anchoredPosition     the pivot's offset from the anchor point (the anchor box's point at `pivot`)
//   sizeDelta            this rect's size minus the anchor box's size (with a point anchor: the size itself)
//   offsetMin/offsetMax  the lower-left / upper-right corner relative to the anchor box's corners
// As in the engine the game was written for, the local position stays the truth underneath (Transform's
// position APIs and tweens work on UI objects): anchoredPosition is derived from it, and when a parent's rect
// changes size every child keeps its anchoredPosition while its local position follows. SetParent(p, false)
// keeps the anchored position when the local position is one this class last placed or saw (read, laid out or
// drawn); a local position set through Transform in the same frame, just before, is kept as it is instead.
//
// World space of a UI object is canvas space: a root Canvas puts its rect over the screen with its scale
// factor, so a UI object's world position is its screen position in pixels (origin bottom-left).
//
//     auto* panel = GameObject::Create<RectTransform>("Panel", canvas->transform())->transform();
//     auto* rt = static_cast<RectTransform*>(panel);
//     rt->SetAnchors({0, 0}, {1, 1});  rt->SetOffsets({20, 20}, {-20, -20});   // stretched, 20 px margins
#include "engine/core/Event.h"
#include "engine/core/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    RectTransform() = default;
    ~RectTransform() override;

    /// The object's RectTransform, or null for a plain Transform (a cast that reads well at call sites).
    static RectTransform* Of(const GameObject* go);
    static RectTransform* Of(const Component* c);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    /// Both anchors at once (keeps anchoredPosition and sizeDelta).
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivot_; }
    /// Moves the pivot keeping anchoredPosition (the rect shifts), as setting the property does.
    void SetPivot(Vec2 v);

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 s);
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    void SetOffsets(Vec2 min, Vec2 max);
    /// Sets the size along one axis (0 x, 1 y) so that rect() has `size` there, whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    /// This rect in its own local space: (x, y) the lower-left corner relative to the pivot, and its size.
    Rect rect() const;
    /// The four corners in world (canvas) space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vec3 corners[4]) const;
    /// The axis-aligned world box of the corners (screen pixels under a root canvas).
    Rect WorldRect() const;

    /// Fired after this rect's size changed (its own sizeDelta or anchors, or a parent's resize).
    Event<> sizeChanged;

    /// Re-applies the layout below this rect (what a parent's resize does). Rarely needed by game code.
    void RefreshLayout();
    /// Remembers the local position as one the layout saw (the canvas pass calls it; see the header comment).
    void Remember() const { knownLocal_ = {localPosition_.x, localPosition_.y}; }

protected:
    void OnParentChanged(Transform* oldParent) override;
    void TakeOver(const Transform& previous) override;

private:
    friend class Canvas;
    /// The rect of the parent this one is laid out in; a zero rect without a RectTransform parent.
    Rect ParentRect() const;
    Vec2 AnchorReference(const Rect& parentRect) const;
    Vec2 SizeIn(const Rect& parentRect) const;
    /// Sets the local position from anchoredPosition within `parentRect`.
    void PlaceIn(const Rect& parentRect, Vec2 anchored);
    /// Applies a change of this rect's layout: `before` is the rect before it, for the children.
    void AfterChange(const Rect& before);
    void ChildrenFollow(const Rect& before);
    /// Canvas use: centre (world), size and uniform scale at once.
    void SetCanvasLayout(Vec2 center, Vec2 size, float scale);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.0f, 100.0f};
    // The local position as this class last placed or read it: when a reparent leaves it untouched (the local
    // pose kept), the anchored position is kept instead, as UI reparenting does.
    mutable Vec2 knownLocal_;
};

}  // namespace engine
