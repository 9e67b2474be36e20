#pragma once
// The level's camera: sits on the camera rig (whose height the level's pans move, through its MovingQueue) and
// fits the play field to the screen (GameSceneLayout) whenever the screen changes shape, so a resized window or
// another screen shape keeps the field whole. The rig's height is the rules' camera height.
#include "Orbline/Scripts/Gameplay/Scene/GameSceneLayout.h"
#include "ZorvLib/Lib/Helper/ZorvUILib.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

class GameCamera : public engine::Component {
public:
    /// The region's background, a child of the camera: scaled to cover the whole view.
    engine::Ref<engine::SpriteRenderer> background;

    /// The view as last fitted.
    const GameSceneLayout::View& view() const { return view_; }
    /// Fits now for the current screen.
    void Refit();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    GameSceneLayout::View view_;
    engine::Ref<engine::Camera> camera_;
    // What the last fit was made for.
    bool fitted_ = false;
    Zorv::ZorvUILib::ScreenSize fittedScreen_;
    engine::SpritePtr fittedPicture_;  // held, so that no other picture can come to stand at its address
};
