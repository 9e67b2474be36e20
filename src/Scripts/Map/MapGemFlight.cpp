/*
 * Creates a short-lived gem with an amount label, sends it along a curve from a world position to
 * the counter and schedules its removal. Everything is set up in one call and no handle is kept;
 * without a main camera nothing is created.
 */
#include "Scripts/Map/MapGemFlight.h"

#include <string>

#include "Orbline/Scripts/SceneScript/Map/MapLabel.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/render/SpriteRenderer.h"

namespace {
constexpr const char* GEM_SPRITE = "Icons/Gem";
constexpr const char* LAYER = "ParticleEffects";
constexpr float GEM_SCALE = 0.55f;
// Margin of the default target from the top-right corner, pixels.
constexpr float CORNER_MARGIN = 60.0f;
}  // namespace

void MapGemFlight::Fly(engine::Vec3 worldFrom, int amount) {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    engine::Vec2 screen;
    if (target) {
        screen = target();
    } else {
        const engine::Presentation* p = engine::Presentation::Get();
        // Without a Presentation a screen of 540 by 960 is assumed, which puts the default target
        // at 480, 900.
        const float w = p != nullptr ? static_cast<float>(p->screenWidth()) : 540.0f;
        const float h = p != nullptr ? static_cast<float>(p->screenHeight()) : 960.0f;
        screen = {w - CORNER_MARGIN, h - CORNER_MARGIN};
    }
    // The counter is given in screen pixels but the gem moves in the world. The conversion happens
    // once, at launch, so a camera that moves during the flight does not shift the goal.
    const engine::Vec3 to = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    engine::GameObject* gem = engine::GameObject::Create("GemFlight");
    gem->transform()->SetPosition(engine::Vec3{worldFrom.x, worldFrom.y, 0.0f});
    gem->transform()->SetLocalScale({GEM_SCALE, GEM_SCALE, 1.0f});
    auto* image = gem->AddComponent<engine::SpriteRenderer>();
    image->SetSprite(GEM_SPRITE);
    image->SetSortingLayerName(LAYER);
    auto* label = gem->AddComponent<MapLabel>();
    label->Set(std::string("+").append(std::to_string(amount)));
    label->settings().size = 26;
    label->outlineWidth = 3.0f;
    label->settings().outlineColor = engine::Color::FromBytes(0x5a, 0x1a, 0x6a);
    label->offset = {0.0f, -0.45f};
    label->SetSortingLayerName(LAYER);
    label->SetSortingOrder(1);
    const engine::Vec3 start{worldFrom.x, worldFrom.y, 0.0f};
    // The first control point lies straight above the start, so the gem rises before it turns. The
    // second lies left of and below the goal, so it arrives from the lower left.
    const engine::Vec3 rise{worldFrom.x, worldFrom.y + 1.6f, 0.0f};
    const engine::Vec3 end{to.x, to.y, 0.0f};
    const engine::Vec3 bend{end.x - 0.8f, end.y - 0.4f, 0.0f};
    engine::Tween::Bezier(gem, start, rise, bend, end, FLIGHT_TIME).Ease(engine::Ease::QuadInOut);
    // Shrinking towards 0.55 * 0.6 = 0.33 starts at 0.75 s, so the first half of the flight is at
    // full size.
    engine::Tween::Scale(gem, {GEM_SCALE * 0.6f, GEM_SCALE * 0.6f, 1.0f}, FLIGHT_TIME).Delay(FLIGHT_TIME * 0.5f);
    // Removed at 1.55 s, just after the curve ends, so the gem still reaches its goal.
    engine::Object::Destroy(gem, FLIGHT_TIME + 0.05f);
}
