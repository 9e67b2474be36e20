/*
 * Keeps the marker's face in step with the chosen character and bobs its pin while the component
 * is enabled. OnEnable subscribes to theme changes and starts the tween; OnDisable undoes both.
 */
#include "Orbline/Scripts/SceneScript/Map/MapMarker.h"

#include "Scripts/Theme/BubbleThemeManager.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace {
constexpr float BOB_HEIGHT = 0.08f;
constexpr float BOB_TIME = 0.7f;
}  // namespace

const char* MapMarker::FaceOf(int characterTheme) {
    switch (static_cast<CharacterTheme>(characterTheme)) {
        case CharacterTheme::Bear: return "Icons/Characters/Bear";
        case CharacterTheme::Cat: return "Icons/Characters/Cat";
        case CharacterTheme::Rabbit: return "Icons/Characters/Rabbit";
        case CharacterTheme::Squirrel: return "Icons/Characters/Squirrel";
        case CharacterTheme::Raccoon: return "Icons/Characters/Raccoon";
        // Random, and any other theme without a case above, ends here.
        default: return "Icons/Characters/Fox";
    }
}

void MapMarker::RefreshFace() {
    if (!face) return;
    const CharacterTheme chosen =
        BubbleThemeManager::HasInstance() ? BubbleThemeManager::Instance()->charTheme : CharacterTheme::Random;
    // Without a theme manager the choice counts as Random and so shows the fox.
    face->SetSprite(FaceOf(static_cast<int>(chosen)));
}

void MapMarker::OnEnable() {
    RefreshFace();
    BubbleThemeManager::ThemeChanged.Add(this, [this] { RefreshFace(); });
    if (pin) {
        // The rest position is taken once only. The marker can be disabled in mid-bob, and reading
        // the position again on the next enable would take a raised pin for the resting one and
        // let it creep upwards.
        if (!restKnown) {
            pinRest = pin->transform()->localPosition();
            restKnown = true;
        }
        pin->transform()->SetLocalPosition(pinRest);
        engine::Tween::MoveLocal(pin.get(), {pinRest.x, pinRest.y + BOB_HEIGHT, pinRest.z}, BOB_TIME)
            .Ease(engine::Ease::SineInOut)
            .Repeat(-1, true);
    }
}

void MapMarker::OnDisable() {
    BubbleThemeManager::ThemeChanged.Remove(this);
    if (pin) engine::Tween::CancelAll(pin.get());
}
