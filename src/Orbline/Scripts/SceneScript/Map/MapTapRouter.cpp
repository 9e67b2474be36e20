/*
 * Turns the first touch into taps on level buttons. A press remembers and shrinks the button under
 * it, and the following frames either drop it, on a drag or a cancelled touch, or click it on
 * release. The click goes to the button that was pressed, without a new search at the release
 * point.
 */
#include "Orbline/Scripts/SceneScript/Map/MapTapRouter.h"

#include "Orbline/Scripts/SceneScript/Map/BranchPairSetup.h"
#include "Orbline/Scripts/SceneScript/Map/SelectLevel.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"

// Inactive buttons are skipped, and where hit areas overlap the one whose centre is closest wins;
// at equal distance the earlier in the list stays.
SelectLevel* MapTapRouter::ButtonAt(engine::Vec2 worldPoint) {
    const BranchPairSetup* setup = BranchPairSetup::Instance.get();
    if (setup == nullptr) return nullptr;
    SelectLevel* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& ref : setup->spawnedButtons) {
        SelectLevel* button = ref.get();
        if (button == nullptr || !button->gameObject()->activeInHierarchy() || !button->Hits(worldPoint)) continue;
        const engine::Vec3 p = button->transform()->position();
        const float d = engine::Vec2::Distance(worldPoint, {p.x, p.y});
        if (best == nullptr || d < bestDistance) {
            best = button;
            bestDistance = d;
        }
    }
    return best;
}

void MapTapRouter::Update() {
    if (engine::Input::touchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    if (touch.phase == engine::TouchPhase::Began) {
        // Restores a button still held from a press whose end was not seen, before pressedScale is
        // overwritten.
        Release();
        // Decided once per press: a touch that starts over a screen panel is ignored until the
        // next one begins.
        tracking = !engine::EventSystem::current()->IsPointerOverGameObject();
        if (!tracking) return;
        const engine::Vec3 world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0.0f});
        if (SelectLevel* button = ButtonAt({world.x, world.y})) {
            pressed = button;
            pressedScale = button->transform()->localScale();
            button->transform()->SetLocalScale(pressedScale * PRESSED_SCALE);
        }
        return;
    }
    if (!tracking) return;
    // Measured from where the touch began, not from the last frame, so slow drags count too.
    // Exactly 12 pixels is still a tap.
    if (engine::Vec2::Distance(touch.position, touch.rawPosition) > TAP_SLOP ||
        touch.phase == engine::TouchPhase::Canceled) {
        // A drag (the map scrolls) or a lost pointer: no tap.
        Release();
        tracking = false;
        return;
    }
    if (touch.phase != engine::TouchPhase::Ended) return;
    // Copied because Release clears pressed. Releasing before the click also gives the button its
    // full scale back before its handler runs.
    engine::Ref<SelectLevel> target = pressed;
    Release();
    tracking = false;
    // A press on empty map leaves the target empty, and a button that is not interactable ignores
    // the tap.
    if (target && target->btn && target->btn->interactable()) target->btn->Click();
}

void MapTapRouter::Release() {
    if (pressed) pressed->transform()->SetLocalScale(pressedScale);
    pressed.reset();
}

void MapTapRouter::OnDisable() {
    Release();
    tracking = false;
}
