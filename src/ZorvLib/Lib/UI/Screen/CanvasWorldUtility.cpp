/*
 * Both conversions relate the scaler's reference resolution to the camera's view height, which is
 * twice its orthographic size. The camera's own x and y are not taken into account, so points are
 * measured from the world origin.
 */
#include "ZorvLib/Lib/UI/Screen/CanvasWorldUtility.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"

engine::Vec2 CanvasWorldUtility::WorldToCanvasPoint(engine::Vec3 worldPosition,
                                                    const engine::CanvasScaler* canvasScaler,
                                                    const engine::Camera* camera) {
    if (canvasScaler == nullptr || camera == nullptr || camera->orthographicSize() <= 0.0f) return {};
    const engine::Vec2 reference = canvasScaler->referenceResolution();
    const float viewHeight = 2.0f * camera->orthographicSize();
    // With a reference height of 1920 and an orthographic size of 4, a world y of 2 becomes 1920 x
    // 2 / 8 = 480; the other method turns 480 back into 2.
    return {reference.x * worldPosition.x / viewHeight, reference.y * worldPosition.y / viewHeight};
}

engine::Vec3 CanvasWorldUtility::CanvasToWorldPoint(engine::Vec2 screenPoint, const engine::CanvasScaler* canvasScaler,
                                                    const engine::Camera* camera) {
    if (canvasScaler == nullptr || camera == nullptr) return {};
    const engine::Vec2 reference = canvasScaler->referenceResolution();
    // The reference is the divisor in this direction, so it is what needs the check; a camera of
    // size 0 merely gives x and y of 0.
    if (reference.x <= 0.0f || reference.y <= 0.0f) return {};
    const float size = camera->orthographicSize();
    return {size * screenPoint.x * 2.0f / reference.x, size * screenPoint.y * 2.0f / reference.y,
            camera->transform()->position().z};
}
