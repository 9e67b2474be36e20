#pragma once
// The star beside a leaderboard row: the friend's highest level on the leaderboard star, or the invitable star
// without a number.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LBStar : public engine::Component {
public:
    /// Its own image when not set.
    engine::Ref<engine::Image> img;
    /// The image's sprite when first seen.
    engine::SpritePtr defaultSprite;
    /// A text among its children when not set.
    engine::Ref<engine::Text> myLevelText;

    /// The default sprite and no text.
    void Reset();
    /// `sprite` (when given) and `text`; the text's object shows only for a text that is not empty.
    void Set(const engine::SpritePtr& sprite, const std::string& text);

protected:
    void Awake() override;

private:
    /// Its own image, that image's first sprite and the level text, where none was set.
    void FindParts();
};
