#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gfx/SortingLayers.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct CanvasList {
    std::vector<Canvas*> enabled;
    uint64_t nextOrder = 0;
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
    // The sorted canvases and the roots as found at a structure version of the world: finding them looks up
    // the parents of every canvas, and in a still frame they come out the same. Every change that can alter
    // them (activation, parents, components, sorting) moves the version; enabling and destroying a canvas also
    // drop them here.
    std::vector<Canvas*> sorted;
    std::vector<Canvas*> roots;
    uint64_t listedAt = UINT64_MAX;
};

CanvasList& L() {
    static CanvasList list;
    return list;
}

Canvas* ParentCanvas(const Canvas* c) {
    Transform* p = c->transform()->parent();
    return p != nullptr ? p->gameObject()->GetComponentInParent<Canvas>(true) : nullptr;
}

void Unlist() { L().listedAt = UINT64_MAX; }

}  // namespace

Canvas::~Canvas() {
    std::erase(L().enabled, this);
    Unlist();
}

void Canvas::Awake() {
    // A canvas lays its children out as rectangles.
    if (RectTransform::Of(this) == nullptr) gameObject()->AddComponent<RectTransform>();
    if (isRootCanvas() && GetComponent<GraphicRaycaster>() == nullptr) gameObject()->AddComponent<GraphicRaycaster>();
    order_ = ++L().nextOrder;
}

void Canvas::OnEnable() {
    if (std::find(L().enabled.begin(), L().enabled.end(), this) == L().enabled.end()) L().enabled.push_back(this);
    fittedWidth_ = -1;
    Unlist();
}

void Canvas::OnDisable() {
    std::erase(L().enabled, this);
    Unlist();
}

void Canvas::Relist() {
    CanvasList& l = L();
    if (l.listedAt == World::StructureVersion()) return;
    l.sorted.clear();
    l.roots.clear();
    for (Canvas* c : l.enabled) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->sortingCanvas() == c) l.sorted.push_back(c);
        if (c->isRootCanvas()) l.roots.push_back(c);
    }
    std::stable_sort(l.sorted.begin(), l.sorted.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingLayer_ != b->sortingLayer_) return a->sortingLayer_ < b->sortingLayer_;
        if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
        return a->order_ < b->order_;
    });
    l.listedAt = World::StructureVersion();
}

std::vector<Canvas*> Canvas::SortedCanvases() { return DrawOrder(); }

const std::vector<Canvas*>& Canvas::DrawOrder() {
    Relist();
    return L().sorted;
}

void Canvas::PrepareAll(int screenWidth, int screenHeight) {
    Relist();
    for (size_t i = 0; i < L().roots.size(); ++i) {
        Canvas* c = L().roots[i];
        if (!c->IsDestroyed()) c->FitToScreen(screenWidth, screenHeight);
        // A canvas came or went in what the fit set off: go on with the live list, never a stale pointer.
        if (L().listedAt == UINT64_MAX) Relist();
    }
}

Camera* Canvas::worldCamera() const { return worldCamera_.get(); }
void Canvas::SetWorldCamera(Camera* camera) { worldCamera_ = camera; }

void Canvas::SetSortingLayerName(std::string name) {
    sortingLayer_ = SortingLayers::IndexOf(name);
    sortingLayerName_ = std::move(name);
    World::NoteStructureChange();
}

// The order of canvases decides which one a pointer hits first.
void Canvas::SetSortingOrder(int order) {
    if (sortingOrder_ == order) return;
    sortingOrder_ = order;
    World::NoteStructureChange();
}

void Canvas::SetOverrideSorting(bool on) {
    if (overrideSorting_ == on) return;
    overrideSorting_ = on;
    World::NoteStructureChange();
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) {
        if (Canvas* root = rootCanvas(); root != nullptr && root != this) return root->scaleFactor();
    }
    return scaleFactor_;
}

void Canvas::SetScaleFactor(float scale) {
    if (scale > 0.0f) scaleFactor_ = scale;
}

bool Canvas::isRootCanvas() const { return ParentCanvas(this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = ParentCanvas(c)) c = p;
    return const_cast<Canvas*>(c);
}

Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->overrideSorting_) {
        Canvas* p = ParentCanvas(c);
        if (p == nullptr) break;
        c = p;
    }
    return const_cast<Canvas*>(c);
}

void Canvas::LookUpHelpers() const {
    if (lookedUpAt_ == World::StructureVersion()) return;
    scaler_ = GetComponent<CanvasScaler>();
    raycaster_ = GetComponent<GraphicRaycaster>();
    lookedUpAt_ = World::StructureVersion();
}

GraphicRaycaster* Canvas::raycaster() const {
    LookUpHelpers();
    return static_cast<GraphicRaycaster*>(raycaster_.get());
}

bool Canvas::raycasterEnabled() const {
    auto* r = raycaster();
    return r != nullptr && r->enabled();
}

void Canvas::SetRaycasterEnabled(bool on) {
    auto* r = GetComponent<GraphicRaycaster>();
    if (r == nullptr) {
        if (!on) return;
        r = gameObject()->AddComponent<GraphicRaycaster>();
    }
    if (r != nullptr) r->SetEnabled(on);
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(this); }

Rect Canvas::screenViewport() { return L().viewport; }

void Canvas::SetScreenViewport(Rect fractions) {
    const bool whole = !(fractions.width > 0.0f && fractions.height > 0.0f);
    L().viewport = whole ? Rect{0.0f, 0.0f, 1.0f, 1.0f} : fractions;
}

void Canvas::FitToScreen(int screenWidth, int screenHeight) {
    const Rect view = L().viewport;
    const FitSeen& seen = fitSeen_;
    if (seen.structure == World::StructureVersion() && seen.screenWidth == screenWidth &&
        seen.screenHeight == screenHeight && seen.viewport == view && seen.scalers == CanvasScaler::SettingsVersion() &&
        scaleFactor_ == fittedScale_ && transform()->PoseUnchangedSince(seen.tick)) {
        return;
    }
    Fit(screenWidth, screenHeight);
    fitSeen_ = {screenWidth, screenHeight, view, World::StructureVersion(), CanvasScaler::SettingsVersion(),
                Transform::PoseTick()};
}

void Canvas::Fit(int screenWidth, int screenHeight) {
    if (!isRootCanvas()) return;
    const Rect view = L().viewport;
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(screenWidth) * view.width)));
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(screenHeight) * view.height)));
    LookUpHelpers();
    if (auto* scaler = static_cast<CanvasScaler*>(scaler_.get()); scaler != nullptr && scaler->enabled()) {
        SetScaleFactor(scaler->ComputeScale(width, height));
    }
    RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    const Vec3 p = rt->position();
    const float cx = static_cast<float>(screenWidth) * (view.x + view.width * 0.5f);
    const float cy = static_cast<float>(screenHeight) * (view.y + view.height * 0.5f);
    const bool moved = p.x != cx || p.y != cy;
    if (!moved && width == fittedWidth_ && height == fittedHeight_ && scaleFactor_ == fittedScale_) return;
    fittedWidth_ = width;
    fittedHeight_ = height;
    fittedScale_ = scaleFactor_;
    // What lies under a still pointer may have moved with the new layout.
    World::NoteStructureChange();
    rt->SetCanvasLayout({cx, cy}, {width / scaleFactor_, height / scaleFactor_}, scaleFactor_);
}

}  // namespace engine
