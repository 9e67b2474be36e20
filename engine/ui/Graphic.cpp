/*
 * Tracks when a canvas's drawing goes stale and maps a graphic's rect to and from the screen. One
 * process-wide table holds a counter per slot. The draw-affecting setters and the destructor bump
 * the counter of the slot the graphic was last given, so comparing versions reveals a change.
 * HitTest takes a screen point into local space, while RenderRect takes the local rect out to
 * render pixels.
 */
#include "engine/ui/Graphic.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Never destroyed: graphics torn down after statics still bump theirs.
std::vector<uint64_t>& CanvasVersions() {
    static auto* versions = new std::vector<uint64_t>;
    return *versions;
}

}  // namespace

Graphic::~Graphic() { NoteChanged(); }

uint32_t Graphic::NewCanvasVersion() {
    // Counters start at 1, so the 0 that CanvasVersion returns for an unknown slot matches no new
    // one.
    CanvasVersions().push_back(1);
    return static_cast<uint32_t>(CanvasVersions().size() - 1);
}

uint64_t Graphic::CanvasVersion(uint32_t slot) { return slot < CanvasVersions().size() ? CanvasVersions()[slot] : 0; }

void Graphic::NoteChanged() const {
    // The default slot, UINT32_MAX, is out of range, so a graphic not yet given a slot bumps
    // nothing.
    if (versionSlot_ < CanvasVersions().size()) ++CanvasVersions()[versionSlot_];
}

void Graphic::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    NoteChanged();
    OnColorChanged();
}

void Graphic::SetAlpha(float a) {
    Color c = color_;
    c.a = a;
    SetColor(c);
}

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(this); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

void Graphic::SetRaycastTarget(bool on) {
    if (raycastTarget_ == on) return;
    raycastTarget_ = on;
    World::NoteStructureChange();
}

bool Graphic::HitTest(Vec2 screenPoint) const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return false;
    const Vec3 local = rt->InverseTransformPoint({screenPoint.x, screenPoint.y, 0.0f});
    return rt->rect().Contains({local.x, local.y});
}

bool Graphic::RenderRect(const UiDrawContext& context, Rect& out, float& rotation, Vec2& pivot) const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return false;
    const Rect r = rt->rect();
    const Vec3 p = rt->position();
    const Vec3 s = rt->lossyScale();
    const float sx = std::fabs(s.x);
    const float sy = std::fabs(s.y);
    const float left = p.x + r.x * sx;
    const float bottom = p.y + r.y * sy;
    // Render y runs down: with screenHeight 1080, bottom 75 and a scaled height of 50, the top is
    // 1080 - 125 = 955.
    out = {left, context.screenHeight - (bottom + r.height * sy), r.width * sx, r.height * sy};
    rotation = rt->rotation();
    const Vec2 pv = rt->pivot();
    pivot = {pv.x, 1.0f - pv.y};
    return true;
}

}  // namespace engine
