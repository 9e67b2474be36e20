#include "ZorvLib/Lib/UI/DragDrop/DragPlane.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

engine::Canvas* DragPlane::FindCanvas(engine::GameObject* go) {
    return go != nullptr ? go->GetComponentInParent<engine::Canvas>(true) : nullptr;
}

bool DragPlane::ScreenToPlane(const engine::RectTransform* plane, engine::Vec2 screen, engine::Vec3& out) {
    if (plane == nullptr || plane->IsDestroyRequested()) return false;
    out = engine::Vec3{screen.x, screen.y, plane->position().z};
    return true;
}

engine::Vec3 DragPlane::WorldOffset(engine::Vec3 delta, const engine::Camera* camera) {
    const float scale = camera != nullptr ? camera->pixelsPerUnit() : 1.0f;
    return delta * scale;
}
