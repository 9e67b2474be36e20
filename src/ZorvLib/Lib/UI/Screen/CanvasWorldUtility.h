#pragma once
// Converts between world units of an orthographic camera and units of a canvas laid out for its scaler's reference
// resolution (both centred on the screen).
#include "engine/core/Math.h"

namespace engine {
class Camera;
class CanvasScaler;
}  // namespace engine

class CanvasWorldUtility {
public:
    CanvasWorldUtility() = delete;

    /// Reference units of a world point; zero without a scaler or camera, or for a camera without size.
    static engine::Vec2 WorldToCanvasPoint(engine::Vec3 worldPosition, const engine::CanvasScaler* canvasScaler,
                                           const engine::Camera* camera);
    /// The world point of a point in reference units, at the camera's z; zero without a scaler or camera.
    static engine::Vec3 CanvasToWorldPoint(engine::Vec2 screenPoint, const engine::CanvasScaler* canvasScaler,
                                           const engine::Camera* camera);
};
