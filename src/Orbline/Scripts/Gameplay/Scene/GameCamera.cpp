#include "Orbline/Scripts/Gameplay/Scene/GameCamera.h"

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
}
