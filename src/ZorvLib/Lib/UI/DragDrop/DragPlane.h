#pragma once
// Shared steps of the drag sources: the canvas a source belongs to and where a screen point lands on a dragging
// plane. UI world space is canvas space (screen pixels), so a point lands on a plane at the plane's depth.
#include "engine/core/Math.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class RectTransform;
}  // namespace engine

class DragPlane {
public:
    DragPlane() = delete;

    /// The nearest canvas on `go` or its ancestors; null when none.
    static engine::Canvas* FindCanvas(engine::GameObject* go);
    /// The world point of `screen` on `plane`; false (out untouched) without a plane.
    static bool ScreenToPlane(const engine::RectTransform* plane, engine::Vec2 screen, engine::Vec3& out);
    /// A world-unit offset in canvas units: scaled by the camera's pixels per unit when there is a camera.
    static engine::Vec3 WorldOffset(engine::Vec3 delta, const engine::Camera* camera);
};
