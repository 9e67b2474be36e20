#include "engine/ui/UiPass.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/gfx/SortingLayers.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct WalkState {
    float alpha = 1.0f;
    bool raycasts = true;
    bool hasClip = false;
    Rect clip;  // screen pixels, origin bottom-left
};

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax());
    const float y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

/// Calls visit(graphic, state) for every graphic of the sorting canvas `root`, in draw order.
template <class F>
void Walk(Transform* t, const Canvas& root, WalkState state, F& visit) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    const Mask* mask = nullptr;
    // One flag read per component; the graphics are kept for the second pass (a handful per object at most).
    Graphic* graphics[8];
    int graphicCount = 0;
    bool moreGraphics = false;
    for (int i = 0; i < go->ComponentCount(); ++i) {
        Component* c = go->ComponentAt(i);
        if (!c->IsUiBehaviour() || c->IsDestroyed()) continue;
        auto* ui = static_cast<UiBehaviour*>(c);
        switch (ui->uiKind()) {
            case UiKind::Canvas:
                if (ui != &root) {
                    if (!ui->enabled()) return;                                    // hides what it holds
                    if (static_cast<Canvas*>(ui)->overrideSorting()) return;       // drawn in its own pass
                }
                break;
            case UiKind::CanvasGroup: {
                auto* group = static_cast<CanvasGroup*>(ui);
                if (!group->enabled()) break;
                if (group->ignoreParentGroups()) {
                    state.alpha = group->alpha();
                    state.raycasts = group->blocksRaycasts();
                } else {
                    state.alpha *= group->alpha();
                    state.raycasts = state.raycasts && group->blocksRaycasts();
                }
                break;
            }
            case UiKind::Mask:
                if (ui->enabled()) mask = static_cast<Mask*>(ui);
                break;
            case UiKind::Graphic:
                if (graphicCount < 8) {
                    graphics[graphicCount++] = static_cast<Graphic*>(ui);
                } else {
                    moreGraphics = true;
                }
                break;
        }
    }
    if (auto* rt = RectTransform::Of(go)) rt->Remember();
    if (mask != nullptr) {
        if (auto* rt = RectTransform::Of(go)) {
            const Rect r = rt->WorldRect();
            state.clip = state.hasClip ? Intersect(state.clip, r) : r;
            state.hasClip = true;
        }
    }
    const bool hiddenByMask = mask != nullptr && !mask->showMaskGraphic();
    if (moreGraphics) {
        graphicCount = 0;
        for (Graphic* g : go->GetComponents<Graphic>()) {
            if (g->enabled()) visit(*g, state, hiddenByMask);
        }
    }
    for (int i = 0; i < graphicCount; ++i) {
        if (graphics[i]->enabled()) visit(*graphics[i], state, hiddenByMask);
    }
    const auto& children = t->children();
    for (size_t i = 0; i < children.size(); ++i) Walk(children[i], root, state, visit);
}

}  // namespace

namespace {

// One raycast step at one graphic: what Raycast and a probing Draw both do.
bool Hits(const Graphic& g, const WalkState& state, Vec2 screenPoint) {
    if (!g.raycastTarget() || !state.raycasts) return false;
    if (state.hasClip && !state.clip.Contains(screenPoint)) return false;
    return g.HitTest(screenPoint);
}

RaycastResult HitAt(Graphic& g, const Canvas& canvas, Vec2 screenPoint, int depth) {
    RaycastResult r;
    r.gameObject = g.gameObject();
    r.screenPosition = screenPoint;
    r.sortingLayer = canvas.sortingLayerIndex();
    r.sortingOrder = canvas.sortingOrder();
    r.depth = depth;
    r.eventCamera = canvas.renderMode() == RenderMode::ScreenSpaceCamera ? canvas.worldCamera() : nullptr;
    return r;
}

}  // namespace

int UiPass::Draw(Canvas& canvas, RenderQueue& queue, int screenHeight, std::span<UiProbe> probes) {
    UiDrawContext ctx;
    ctx.queue = &queue;
    ctx.layer = canvas.sortingLayerIndex();
    ctx.order = canvas.sortingOrder();
    ctx.scaleFactor = canvas.scaleFactor();
    ctx.screenHeight = screenHeight;
    int depth = 0;
    auto visit = [&](Graphic& g, const WalkState& state, bool hidden) {
        if (!probes.empty()) {
            ++depth;
            for (UiProbe& probe : probes) {
                if (Hits(g, state, probe.screenPoint)) probe.hits.push_back(HitAt(g, canvas, probe.screenPoint, depth));
            }
        }
        if (hidden || state.alpha <= 0.0f) return;
        ctx.alpha = state.alpha;
        if (state.hasClip) {
            if (state.clip.width <= 0.0f || state.clip.height <= 0.0f) return;
            ctx.clip = Rect{state.clip.x, screenHeight - state.clip.yMax(), state.clip.width, state.clip.height};
        } else {
            ctx.clip.reset();
        }
        g.Draw(ctx);
    };
    Walk(canvas.transform(), canvas, WalkState{}, visit);
    return ctx.submitted;
}

void UiPass::Raycast(Canvas& canvas, Vec2 screenPoint, std::vector<RaycastResult>& hits) {
    std::vector<RaycastResult> found;
    int depth = 0;
    auto visit = [&](Graphic& g, const WalkState& state, bool) {
        ++depth;
        if (Hits(g, state, screenPoint)) found.push_back(HitAt(g, canvas, screenPoint, depth));
    };
    Walk(canvas.transform(), canvas, WalkState{}, visit);
    hits.insert(hits.end(), found.rbegin(), found.rend());
}

}  // namespace engine
