/*
 * Reads the main camera's local y once per enabling, so a camera that moves later is not followed;
 * without a main camera the object stays put.
 */
#include "ZorvLib/Lib/UI/Screen/SetPosToCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void SetPosToCamera::OnEnable() {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    const engine::Vec3 own = transform()->localPosition();
    transform()->SetLocalPosition(engine::Vec3{own.x, camera->transform()->localPosition().y, own.z});
}
