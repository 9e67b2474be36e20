/*
 * Shows the crying icon of the picked character on the object's image. Awake finds the image, and
 * OnEnable asks LevelCharacter for the theme and the sprite loader for its icon; a missing image,
 * loader, pick or icon leaves the sprite as it is.
 */
#include "Orbline/Scripts/Gameplay/Figures/CharacterCryingFace.h"

#include <utility>

#include "Orbline/Scripts/Gameplay/Figures/LevelFiguresView.h"
#include "Scripts/SpriteLoader.h"
#include "engine/core/GameObject.h"

std::optional<CharacterTheme> CharacterCryingFace::LevelCharacter() {
    auto* view = engine::FindObjectOfType<LevelFiguresView>();
    if (view == nullptr || !view->bound()) return std::nullopt;
    const CharacterItem* character = std::as_const(*view).figures().manager().selectedCharacter();
    // A pick whose theme is None counts as no pick, so callers never receive None.
    if (character == nullptr || character->me == CharacterTheme::None) return std::nullopt;
    return character->me;
}

void CharacterCryingFace::Awake() { image = GetComponent<engine::Image>(); }

void CharacterCryingFace::OnEnable() {
    if (!image || !SpriteLoader::HasInstance()) return;
    const std::optional<CharacterTheme> theme = LevelCharacter();
    if (!theme) return;
    if (const std::optional<SpriteHandle> icon = SpriteLoader::Instance()->GetCharacterCryingIcon(*theme))
        image->SetSprite(icon->name);
}
