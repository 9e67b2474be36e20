#include "Orbline/Scripts/Gameplay/Scene/GameCamera.h"

#include <algorithm>

#include "ZorvLib/Lib/Helper/ZorvUILib.h"
#include "ZorvLib/Lib/UI/Screen/ScreenShapeWatch.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void GameCamera::Awake() { Refit(); }

void GameCamera::LateUpdate() {
    // The fit follows the screen and the background's picture: while they hold and the camera still reads as
    // fitted, the last fit stands.
    const Zorv::ZorvUILib::ScreenSize screen = Zorv::ZorvUILib::Screen();
    const auto* picture = background ? background->sprite().get() : nullptr;
    if (fitted_ && screen.width == fittedScreen_.width && screen.height == fittedScreen_.height &&
        picture == fittedPicture_.get() && camera_ && camera_->orthographicSize() == view_.orthographicSize &&
        transform()->localPosition().y == view_.centreY) {
        // Nothing else in the level moves or zooms this camera, nor swaps its background: the fit holds until the
        // screen changes shape.
        if (ScreenShapeWatch::Sleepable(this)) engine::World::SleepLateUpdate(this);
        return;
    }
    Refit();
}

void GameCamera::Refit() {
    const Zorv::ZorvUILib::ScreenSize screen = Zorv::ZorvUILib::Screen();
    view_ = GameSceneLayout::Fit(screen.width, screen.height);
    if (!camera_) camera_ = GetComponent<engine::Camera>();
    if (camera_) camera_->SetOrthographicSize(view_.orthographicSize);
    fitted_ = true;
    fittedScreen_ = screen;
    fittedPicture_ = background ? background->sprite() : nullptr;
    transform()->SetLocalPosition(engine::Vec3{0.0f, view_.centreY, transform()->localPosition().z});
    if (background && background->sprite()) {
        const engine::Vec2 size = background->sprite()->worldSize();
        if (size.x > 0.0f && size.y > 0.0f) {
            const float cover = std::max(2.0f * view_.halfWidth / size.x, 2.0f * view_.orthographicSize / size.y);
            background->transform()->SetLocalScale({cover, cover, 1.0f});
        }
    }
}
