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
    std::vector<const Transform*> rootTransforms;  // of the roots, side by side for the check below
    uint64_t listedAt = UINT64_MAX;
    // What the last PrepareAll saw once every root was fitted: while the screen, the viewport, the structure,
    // the scalers and every scale factor stay, and no root moved, another one would fit nothing.
    struct Prepared {
        int screenWidth = -1, screenHeight = -1;
        Rect viewport;
        uint64_t structure = UINT64_MAX;
        uint64_t scalers = 0;
        uint64_t scales = 0;
        uint64_t tick = 0;
        bool operator==(const Prepared&) const = default;
    };
    Prepared prepared;
    uint64_t scales = 1;  // grows with every scale factor set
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
    l.rootTransforms.clear();
    for (Canvas* c : l.enabled) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->sortingCanvas() == c) l.sorted.push_back(c);
        if (c->isRootCanvas()) {
            l.roots.push_back(c);
            l.rootTransforms.push_back(c->transform());
        }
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
    CanvasList& l = L();
    auto seen = [&](uint64_t tick) {
        return CanvasList::Prepared{screenWidth,         screenHeight,        l.viewport, World::StructureVersion(),
                                    CanvasScaler::SettingsVersion(), l.scales, tick};
    };
    // The input phase and the drawing both prepare, and in a still frame the second finds what the first left.
    // The roots' poses are read only when some pose changed since: they lie all over the heap.
    if (l.prepared == seen(l.prepared.tick) &&
        std::all_of(l.rootTransforms.begin(), l.rootTransforms.end(),
                    [&](const Transform* t) { return t->PoseUnchangedSince(l.prepared.tick); })) {
        l.prepared.tick = Transform::PoseTick();  // none of them moved up to now
        return;
    }
    for (size_t i = 0; i < l.roots.size(); ++i) {
        Canvas* c = l.roots[i];
        if (!c->IsDestroyed()) c->FitToScreen(screenWidth, screenHeight);
        // A canvas came or went in what the fit set off: go on with the live list, never a stale pointer.
        if (l.listedAt == UINT64_MAX) Relist();
    }
    l.prepared = l.listedAt == World::StructureVersion() ? seen(Transform::PoseTick()) : CanvasList::Prepared{};
}

Camera* Canvas::worldCamera() const { return worldCamera_.get(); }
// A hit names the camera of its canvas: what a resting pointer found before must be found again.
void Canvas::SetWorldCamera(Camera* camera) {
    if (worldCamera_.get() == camera) return;
    worldCamera_ = camera;
    World::NoteStructureChange();
}

void Canvas::SetRenderMode(RenderMode mode) {
    if (renderMode_ == mode) return;
    renderMode_ = mode;
    World::NoteStructureChange();
}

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
    if (!(scale > 0.0f) || scale == scaleFactor_) return;
    scaleFactor_ = scale;
    ++L().scales;
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

Canvas* Canvas::rootCanvas() const {
    LookUpHelpers();
    return root_;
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
    const Canvas* c = this;
    while (Canvas* p = ParentCanvas(c)) c = p;
    root_ = const_cast<Canvas*>(c);
    lookedUpAt_ = World::StructureVersion();
    // A raycaster switched on or off, come or gone, moves the structure version too.
    if (auto* r = static_cast<GraphicRaycaster*>(raycaster_.get())) {
        takesRaycasts_ = r->enabled();
    } else {
        takesRaycasts_ = root_ != this && root_->raycasterEnabled();
    }
}

GraphicRaycaster* Canvas::raycaster() const {
    LookUpHelpers();
    return static_cast<GraphicRaycaster*>(raycaster_.get());
}

bool Canvas::takesRaycasts() const {
    LookUpHelpers();
    return takesRaycasts_;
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
