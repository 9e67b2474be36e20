#include "Orbline/Scripts/Gameplay/Scene/GameCamera.h"

#include <algorithm>

#include "ZorvLib/Lib/Helper/ZorvUILib.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void GameCamera::Awake() { Refit(); }

void GameCamera::LateUpdate() { Refit(); }

void GameCamera::Refit() {
    const Zorv::ZorvUILib::ScreenSize screen = Zorv::ZorvUILib::Screen();
    view_ = GameSceneLayout::Fit(screen.width, screen.height);
    if (auto* camera = GetComponent<engine::Camera>()) camera->SetOrthographicSize(view_.orthographicSize);
    transform()->SetLocalPosition(engine::Vec3{0.0f, view_.centreY, transform()->localPosition().z});
    if (background && background->sprite()) {
        const engine::Vec2 size = background->sprite()->worldSize();
        if (size.x > 0.0f && size.y > 0.0f) {
            const float cover = std::max(2.0f * view_.halfWidth / size.x, 2.0f * view_.orthographicSize / size.y);
            background->transform()->SetLocalScale({cover, cover, 1.0f});
        }
    }
}
