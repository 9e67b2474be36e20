/*
 * Keeps a process-wide list of the enabled cameras, from which the main camera and the drawing
 * order are picked, and keeps each camera's view in step with its Transform, its rect and the
 * screen. Sync compares the view with the last one noted and gives it a new version number when it
 * differs. SyncDrawContext combines that version with two numbers from its caller into one number
 * that changes when one of them does; it reads the version as it stands, so Sync has to come
 * first. The conversions at the end work on what Synced() returns.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Presentation.h"

namespace engine {
namespace {

// Shared by the cameras, so two cameras do not get the same number; 0 is left to mean not yet set.
uint64_t viewClock = 0;
uint64_t contextClock = 0;

// Exact comparison: the smallest difference counts as a new view, and a NaN in a compared field
// counts as one each time.
bool SameView(const OrthoCamera& a, const OrthoCamera& b) {
    return a.orthographicSize == b.orthographicSize && a.position.x == b.position.x && a.position.y == b.position.y &&
           a.viewport.x == b.viewport.x && a.viewport.y == b.viewport.y && a.viewport.width == b.viewport.width &&
           a.viewport.height == b.viewport.height && a.ScreenWidth() == b.ScreenWidth() &&
           a.ScreenHeight() == b.ScreenHeight();
}

struct CameraList {
    std::vector<Camera*> enabled;
    std::vector<Camera*> drawOrder;
    bool ordered = false;  // drawOrder holds every enabled camera in order
    uint64_t nextOrder = 0;
};

CameraList& L() {
    static CameraList list;
    return list;
}

}  // namespace

// Removes the pointer even if OnDisable never ran. drawOrder may still hold it, but is not read
// again until rebuilt.
Camera::~Camera() {
    std::erase(L().enabled, this);
    L().ordered = false;
}

void Camera::OnEnable() {
    // A new number at each enabling, so a camera switched off and on again draws after the others
    // of its depth.
    order_ = ++L().nextOrder;
    if (std::find(L().enabled.begin(), L().enabled.end(), this) == L().enabled.end()) L().enabled.push_back(this);
    L().ordered = false;
}

void Camera::OnDisable() {
    std::erase(L().enabled, this);
    L().ordered = false;
}

void Camera::SetDepth(float depth) {
    depth_ = depth;
    L().ordered = false;
}

// Goes through the cameras in the order they were added to the list, whatever their depth; null
// when none qualifies.
Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : L().enabled) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        // A camera that draws nothing (a backdrop that only clears, as behind a letterbox) never stands in.
        if (first == nullptr && c->cullingMask() != 0) first = c;
    }
    return first;
}

const std::vector<Camera*>& Camera::allCameras() {
    // Asked every frame, changed rarely: the order is worked out again only after a change.
    CameraList& l = L();
    // The cached order is still checked camera by camera, since one can become inactive before
    // ordered is cleared.
    if (l.ordered) {
        for (const Camera* c : l.drawOrder) {
            if (!c->isActiveAndEnabled()) l.ordered = false;
        }
        if (l.ordered) return l.drawOrder;
    }
    std::vector<Camera*>& out = l.drawOrder;
    out.clear();
    for (Camera* c : l.enabled) {
        if (c->isActiveAndEnabled()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        return a->depth_ != b->depth_ ? a->depth_ < b->depth_ : a->order_ < b->order_;
    });
    // One left out for now (on its way to being disabled, say) is looked for again next time.
    l.ordered = out.size() == l.enabled.size();
    return out;
}

Rect Camera::rect() const { return {ortho_.viewport.x, ortho_.viewport.y, ortho_.viewport.width, ortho_.viewport.height}; }

void Camera::SetRect(Rect viewport) {
    // Clamped into the screen, as the engine the game was written for does.
    const float x0 = std::clamp(viewport.x, 0.0f, 1.0f);
    const float y0 = std::clamp(viewport.y, 0.0f, 1.0f);
    // The far edges are taken from the unclamped input, so the part off the screen is cut away,
    // not shifted in: x -0.25 with width 0.5 becomes x 0 with width 0.25.
    const float x1 = std::clamp(viewport.x + viewport.width, 0.0f, 1.0f);
    const float y1 = std::clamp(viewport.y + viewport.height, 0.0f, 1.0f);
    ortho_.viewport = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    NoteViewChanged();
}

void Camera::NoteViewChanged() const {
    syncedView_ = ortho_;
    viewVersion_ = ++viewClock;
}

void Camera::Sync() const {
    const Vec3 p = transform()->position();
    ortho_.position = Vec2{p.x, p.y};
    // Without a Presentation the last screen size stays in use.
    if (Presentation* pres = Presentation::Get()) ortho_.SetScreenSize(pres->screenWidth(), pres->screenHeight());
    // The Transform and the screen move the view without telling the camera: it compares.
    if (viewVersion_ == 0 || !SameView(ortho_, syncedView_)) NoteViewChanged();
}

void Camera::SyncDrawContext(uint64_t textureGeneration, uint64_t rasterEpoch) const {
    if (drawContext_ != 0 && contextView_ == viewVersion_ && contextGeneration_ == textureGeneration &&
        contextEpoch_ == rasterEpoch) {
        return;
    }
    contextView_ = viewVersion_;
    contextGeneration_ = textureGeneration;
    contextEpoch_ = rasterEpoch;
    drawContext_ = ++contextClock;
}

// The cast drops the fraction: 639.6 gives 639.
int Camera::pixelWidth() const { return static_cast<int>(Synced().PixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(Synced().PixelRect().height); }
float Camera::aspect() const { return Synced().Aspect(); }
float Camera::pixelsPerUnit() const { return Synced().PixelsPerUnit(); }
Rect Camera::worldBounds() const { return Synced().WorldBounds(); }

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return Synced().WorldToScreenPoint(world); }
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return Synced().ScreenToWorldPoint(screen); }
Vec3 Camera::WorldToViewportPoint(Vec3 world) const { return Synced().WorldToViewportPoint(world); }
Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const { return Synced().ViewportToWorldPoint(viewport); }
Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    const Vec2 s = Synced().ViewportToScreenPoint(Vec2{viewport.x, viewport.y});
    return {s.x, s.y, viewport.z};
}
Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    const Vec2 v = Synced().ScreenToViewportPoint(Vec2{screen.x, screen.y});
    return {v.x, v.y, screen.z};
}

}  // namespace engine
