/*
 * Decides once, at start, whether a gate gets a wall, and builds the wall as a child object. A
 * gate that is neither the first locked one nor being unlocked ends the steps early and stays
 * bare. For a gate being unlocked the steps go on after a delay and swap the wall for the opening
 * prefab.
 */
#include "Scripts/Map/GateItem.h"

#include "Scripts/SpriteLoader.h"
#include "Scripts/UnlockManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"

namespace {
constexpr const char* LAYER = "Default";
constexpr int WALL_ORDER = 2;
constexpr float WALL_SCALE = 0.9f;
// The wall stands in the arch's opening, a little above the path.
constexpr engine::Vec3 WALL_OFFSET{0.0f, 0.12f, 0.0f};
}  // namespace

void GateItem::Start() { StartSteps(ShowGate()); }

engine::Steps GateItem::ShowGate() {
    if (!UnlockManager::HasInstance()) co_return;
    UnlockManager* unlocks = UnlockManager::Instance();
    // Read before the wait and kept, so a later change in UnlockManager does not alter this run.
    const bool opening = unlocks->AmUnlocking(myIndex);
    if (unlocks->GetFirstLockedGateRegion() != myIndex && !opening) co_return;
    engine::GameObject* w = engine::GameObject::Create("Wall", transform());
    w->transform()->SetLocalPosition(WALL_OFFSET);
    w->transform()->SetLocalScale({WALL_SCALE, WALL_SCALE, 1.0f});
    auto* image = w->AddComponent<engine::SpriteRenderer>();
    if (SpriteLoader::HasInstance()) image->SetSprite(SpriteLoader::Instance()->effects.gateWall.name);
    image->SetSortingLayerName(LAYER);
    image->SetSortingOrder(WALL_ORDER);
    w->SetActive(true);
    wall = w;
    if (!opening) co_return;
    co_await engine::Seconds{OPEN_DELAY};
    openingObject = engine::Resources::Instantiate(OPENING_PREFAB, transform());
    // The reference is checked again because the wall may have been destroyed during the wait.
    if (wall) wall->SetActive(false);
}
