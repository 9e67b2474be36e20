/*
 * Places a UI element over a point of the game world, once, through a step sequence that Start
 * launches; the point is converted from world to screen coordinates by the main camera.
 */
#include "Scripts/Special/SetHandPosition.h"

#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

void SetHandPosition::Start() { StartSteps(Place()); }

engine::Steps SetHandPosition::Place() {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    engine::Camera* camera = engine::Camera::main();
    auto* rt = engine::RectTransform::Of(gameObject());
    // Without a camera, a rect or the gameplay controller the hand stays where the layout put it,
    // and there is no later retry.
    if (camera == nullptr || rt == nullptr || !GameplayControllerComponent::HasInstance()) co_return;
    GameplayController* rules = GameplayControllerComponent::Instance()->rules();
    if (rules == nullptr) co_return;
    const BoardVec2 waiting = rules->WaitingMarker();
    // UI world space is screen pixels under a root canvas.
    const engine::Vec3 screen = camera->WorldToScreenPoint(engine::Vec3{waiting.x, waiting.y, 0.0f});
    rt->SetPosition(engine::Vec2{screen.x, screen.y});
}
