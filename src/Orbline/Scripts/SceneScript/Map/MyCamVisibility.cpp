/*
 * Turns the object's position into a near-or-far state for the main camera and raises an event
 * when it changes. Enabling schedules one check a frame later; any later check must be called from
 * outside.
 */
#include "Orbline/Scripts/SceneScript/Map/MyCamVisibility.h"

#include "ZorvLib/Lib/Singletons/ZorvTween.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace {
// Viewport y strictly between these: the screen spans 0..1, so one screen height of margin on each side.
constexpr float BAND_LOW = -1.0f;
constexpr float BAND_HIGH = 2.0f;
}  // namespace

void MyCamVisibility::OnEnable() {
    if (started) return;
    started = true;
    engine::Ref<MyCamVisibility> self(this);
    // The Ref is tested when the callback runs, since the object may be destroyed within that
    // frame.
    Zorv::ZorvTween::Instance()->DelayFrame([self] {
        if (self) self->Check();
    });
}

bool MyCamVisibility::IsNearCamera(float worldX, float worldY) {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return false;
    const float y = camera->WorldToViewportPoint({worldX, worldY, 0.0f}).y;
    return y > BAND_LOW && y < BAND_HIGH;
}

void MyCamVisibility::Check() {
    const engine::Vec3 p = transform()->position();
    ShowMe(IsNearCamera(p.x, p.y));
}

void MyCamVisibility::ShowMe(bool state) {
    // `first` lets an initial false through, though it equals the default.
    const bool changed = first || state != isVisbile;
    isVisbile = state;
    first = false;
    if (changed) VisibilityChanged.Invoke();
}
