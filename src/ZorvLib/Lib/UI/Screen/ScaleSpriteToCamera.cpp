/*
 * Start takes the main camera's half-height and the sprite's world height, gets one factor from
 * ScaleFor and applies it to x and y alike. It runs once, so later changes of camera size or
 * sprite are not followed.
 */
#include "ZorvLib/Lib/UI/Screen/ScaleSpriteToCamera.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

float ScaleSpriteToCamera::ScaleFor(float orthographicSize, float spriteHeight) {
    // 0 means there is no usable scale; Start tests for it before touching the transform.
    if (spriteHeight <= 0.0f) return 0.0f;
    // A half-height of 5 and a sprite 4 units high give 2 x 5 / 4 = 2.5.
    return 2.0f * orthographicSize / spriteHeight;
}

void ScaleSpriteToCamera::Start() {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    engine::Camera* camera = engine::Camera::main();
    if (renderer == nullptr || !renderer->sprite() || camera == nullptr) {
        ZorvLog::Warn(name() + " ScaleSpriteToCamera needs a sprite and a main camera");
        return;
    }
    const float f = ScaleFor(camera->orthographicSize(), renderer->sprite()->worldSize().y);
    // A picture without height would scale to infinity and vanish: leave it as the scene has it.
    if (f <= 0.0f) {
        ZorvLog::Warn(name() + " ScaleSpriteToCamera: the sprite has no height");
        return;
    }
    transform()->SetLocalScale(engine::Vec3{f, f, 1.0f});
    transform()->SetLocalPosition(engine::Vec3{0.0f, 0.0f, 0.0f});
}
