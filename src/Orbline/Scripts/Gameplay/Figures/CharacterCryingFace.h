#pragma once
// The crying face of the level's character, where the game scene shows the player's loss: each time it is shown,
// its image takes the crying icon of the character the level picked (the image keeps what it had outside a level
// or before the pick).
#include <optional>

#include "Scripts/Theme/CharacterTheme.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class CharacterCryingFace : public engine::Component {
public:
    /// The character the running level picked; none outside a level or before the pick.
    static std::optional<CharacterTheme> LevelCharacter();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::Image> image;
};
