/*
 * Lays a UI rectangle out from its parent's: rect() works the size out anew on each call, walking
 * up through ParentRect, and the anchored position is derived from the stored local one. The
 * anchor and pivot setters read the anchored position and old rect first, change the fields,
 * restore the position with PlaceIn, then call AfterChange. AfterChange and ChildrenFollow call
 * each other down the tree, and sizeChanged fires on the way back up. knownLocal_ lets
 * OnParentChanged tell a kept local pose from a newly set one.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// The tolerance keeps float rounding from starting a pass over the whole subtree.
bool SameRect(const Rect& a, const Rect& b) {
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f && std::fabs(a.width - b.width) < 1e-4f &&
           std::fabs(a.height - b.height) < 1e-4f;
}

}  // namespace

RectTransform::~RectTransform() = default;

RectTransform* RectTransform::Of(const GameObject* go) {
    return go != nullptr ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
}

RectTransform* RectTransform::Of(const Component* c) { return c != nullptr ? Of(c->gameObject()) : nullptr; }

Rect RectTransform::ParentRect() const {
    const auto* p = dynamic_cast<const RectTransform*>(parent());
    return p != nullptr ? p->rect() : Rect{};
}

Vec2 RectTransform::SizeIn(const Rect& pr) const {
    // In a parent 800 wide, anchors 0 to 1 with a sizeDelta of -40 give 800 - 40 = 760.
    return {pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Vec2 RectTransform::AnchorReference(const Rect& pr) const {
    // The pivot picks the point within the anchor box: anchors 0.25 and 0.75 with pivot 0.5 give
    // 0.5 of the parent. With equal anchors the pivot drops out.
    const float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    const float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

Rect RectTransform::rect() const {
    const Vec2 size = SizeIn(ParentRect());
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::anchoredPosition() const {
    // Even a read counts as seeing the local position, so a reparent that leaves it untouched then
    // keeps the anchored position.
    Remember();
    return Vec2{localPosition_.x, localPosition_.y} - AnchorReference(ParentRect());
}

void RectTransform::PlaceIn(const Rect& parentRect, Vec2 anchored) {
    const Vec2 p = AnchorReference(parentRect) + anchored;
    SetLocalPosition(Vec2{p.x, p.y});
    Remember();
}

void RectTransform::SetAnchoredPosition(Vec2 p) { PlaceIn(ParentRect(), p); }

void RectTransform::SetSizeDelta(Vec2 s) {
    if (s == sizeDelta_) return;
    const Rect before = rect();
    // The local position stays as it is: the anchor reference does not depend on sizeDelta, so the
    // rect grows or shrinks around its pivot.
    sizeDelta_ = s;
    AfterChange(before);
}

void RectTransform::SetAnchorMin(Vec2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vec2 v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    // Both values depend on the anchors, so they must be read before the fields change.
    const Vec2 anchored = anchoredPosition();
    const Rect before = rect();
    anchorMin_ = min;
    anchorMax_ = max;
    PlaceIn(ParentRect(), anchored);
    AfterChange(before);
}

void RectTransform::SetPivot(Vec2 v) {
    if (v == pivot_) return;
    const Vec2 anchored = anchoredPosition();
    const Rect before = rect();
    pivot_ = v;
    // With stretched anchors the reference point moves with the pivot, so the local position has
    // to be worked out again.
    PlaceIn(ParentRect(), anchored);
    AfterChange(before);
}

Vec2 RectTransform::offsetMin() const {
    const Vec2 a = anchoredPosition();
    // An anchored x of 0, a sizeDelta of -40 and pivot 0.5 give 0 + 20 = 20, a margin of 20 on the
    // left.
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
    const Vec2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1.0f - pivot_.x), a.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
    const Vec2 offset = v - offsetMin();
    const Vec2 anchored = anchoredPosition();
    SetSizeDelta({sizeDelta_.x - offset.x, sizeDelta_.y - offset.y});
    // The pivot moves by the share of the offset that leaves the opposite corner still. With pivot
    // 0.5, an offset of 10 takes 10 off the size and moves the pivot by 5.
    SetAnchoredPosition({anchored.x + offset.x * (1.0f - pivot_.x), anchored.y + offset.y * (1.0f - pivot_.y)});
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 offset = v - offsetMax();
    const Vec2 anchored = anchoredPosition();
    SetSizeDelta({sizeDelta_.x + offset.x, sizeDelta_.y + offset.y});
    SetAnchoredPosition({anchored.x + offset.x * pivot_.x, anchored.y + offset.y * pivot_.y});
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // Each call leaves the other corner alone, so the second does not undo the first. sizeChanged
    // can fire for both.
    SetOffsetMin(min);
    SetOffsetMax(max);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Rect pr = ParentRect();
    Vec2 s = sizeDelta_;
    if (axis == 0) {
        // SizeIn solved for sizeDelta: a size of 300 in a parent 800 wide with anchors 0 to 0.5
        // needs 300 - 400 = -100.
        s.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    } else {
        s.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
    }
    SetSizeDelta(s);
}

void RectTransform::GetWorldCorners(Vec3 corners[4]) const {
    const Rect r = rect();
    const float z = 0.0f;
    corners[0] = TransformPoint({r.x, r.y, z});
    corners[1] = TransformPoint({r.x, r.y + r.height, z});
    corners[2] = TransformPoint({r.x + r.width, r.y + r.height, z});
    corners[3] = TransformPoint({r.x + r.width, r.y, z});
}

Rect RectTransform::WorldRect() const {
    Vec3 c[4];
    GetWorldCorners(c);
    // Rotation can put any corner at an extreme, so all four are compared; a rotated rect gets a
    // box larger than itself.
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, c[i].x);
        maxX = std::max(maxX, c[i].x);
        minY = std::min(minY, c[i].y);
        maxY = std::max(maxY, c[i].y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void RectTransform::AfterChange(const Rect& before) {
    // What is drawn in this rect, and in those below, may have been kept for the rect it had.
    NotePoseChanged();
    const Rect after = rect();
    // An unchanged rect ends the recursion here: a child with point anchors keeps its size when
    // its parent resizes, so nothing below it needs placing.
    if (SameRect(before, after)) return;
    ChildrenFollow(before);
    // A new pivot shifts the rect without resizing it; the children follow, but no event fires.
    // Handlers run once the children are placed.
    if (std::fabs(before.width - after.width) > 1e-4f || std::fabs(before.height - after.height) > 1e-4f) {
        sizeChanged.Invoke();
    }
}

void RectTransform::ChildrenFollow(const Rect& before) {
    const Rect now = rect();
    // A snapshot: a size-changed handler may add or move children.
    std::vector<Ref<RectTransform>> kids;
    for (Transform* t : children()) {
        if (auto* rt = dynamic_cast<RectTransform*>(t)) kids.emplace_back(rt);
    }
    for (auto& ref : kids) {
        RectTransform* c = ref.get();
        // A handler run for an earlier sibling may have destroyed this child or moved it to
        // another parent.
        if (c == nullptr || c->parent() != this) continue;
        // anchoredPosition() would measure against the parent's new rect, so the offset is taken
        // from the old one by hand.
        const Vec2 anchored = Vec2{c->localPosition_.x, c->localPosition_.y} - c->AnchorReference(before);
        const Vec2 oldSize = c->SizeIn(before);
        const Rect childBefore{-c->pivot_.x * oldSize.x, -c->pivot_.y * oldSize.y, oldSize.x, oldSize.y};
        c->PlaceIn(now, anchored);
        c->AfterChange(childBefore);
    }
}

void RectTransform::RefreshLayout() {
    // Fires whether or not the size differs, parents before children. A child with a plain
    // Transform is skipped along with what is below it.
    sizeChanged.Invoke();
    for (Transform* t : std::vector<Transform*>(children())) {
        if (auto* rt = dynamic_cast<RectTransform*>(t)) rt->RefreshLayout();
    }
}

void RectTransform::OnParentChanged(Transform* oldParent) {
    const auto* oldRect = dynamic_cast<const RectTransform*>(oldParent);
    const Rect oldParentRect = oldRect != nullptr ? oldRect->rect() : Rect{};
    // parent() is already the new one here, so the old size is rebuilt from oldParent; a parent
    // without a rect counts as a zero rect.
    const Vec2 oldSize = SizeIn(oldParentRect);
    const Rect before{-pivot_.x * oldSize.x, -pivot_.y * oldSize.y, oldSize.x, oldSize.y};
    const Vec2 local{localPosition_.x, localPosition_.y};
    if (local == knownLocal_) {
        // The local pose was kept (SetParent(p, false)): keep the anchored position within the new parent.
        const Vec2 anchored = local - AnchorReference(oldParentRect);
        PlaceIn(ParentRect(), anchored);
    } else {
        Remember();
    }
    AfterChange(before);
}

void RectTransform::TakeOver(const Transform& previous) {
    Transform::TakeOver(previous);
    // A plain Transform has no layout to hand over, so this object's own anchors, pivot and size
    // stay.
    if (const auto* rt = dynamic_cast<const RectTransform*>(&previous)) {
        anchorMin_ = rt->anchorMin_;
        anchorMax_ = rt->anchorMax_;
        pivot_ = rt->pivot_;
        sizeDelta_ = rt->sizeDelta_;
    }
    Remember();
}

void RectTransform::SetCanvasLayout(Vec2 center, Vec2 size, float scale) {
    const Rect before = rect();
    anchorMin_ = anchorMax_ = pivot_ = {0.5f, 0.5f};
    sizeDelta_ = size;
    if (parent() == nullptr) {
        SetLocalPosition(center);
        SetLocalScale({scale, scale, 1.0f});
    } else {
        SetPosition(center);
        const Vec3 ps = parent()->lossyScale();
        // Dividing by the parent's scale makes the world scale come out as asked: scale 1 under a
        // parent at 2 gives 0.5. A zero parent scale is left out of the division.
        SetLocalScale({ps.x != 0.0f ? scale / ps.x : scale, ps.y != 0.0f ? scale / ps.y : scale, 1.0f});
    }
    Remember();
    AfterChange(before);
}

}  // namespace engine
