#pragma once
// The per-theme look of a bubble graphic: after every frame, while the level has picked its baby bird, the UI
// image and the sprite renderer of its object take the themed variant of the sprite they show,
// "BabyBirdTheme/" + the bird theme's name + "/" + the sprite's own name, when there is one. The variant carries
// the default's own name, so the swap holds from frame to frame and follows animations that change the default.
// Lookups go through the resource cache: each variant (or its absence) is looked up in the assets once.
#include <string>

#include "Scripts/Theme/BabyBirdTheme.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

class BubbleThemeItem : public engine::Component {
public:
    static constexpr const char* THEME_FOLDER = "BabyBirdTheme/";

    engine::Ref<engine::Image> img;
    engine::Ref<engine::SpriteRenderer> sr;

    /// The themed variant of `current` for the level's bird; none without a pick or without a variant.
    engine::SpritePtr GetSprite(const engine::SpritePtr& current) const;
    /// The themed name of a sprite for `theme` ("Bubbles/Ring/Red" -> "BabyBirdTheme/BirdyPink/Red").
    static std::string ThemedName(BabyBirdTheme theme, const std::string& spriteName);
    /// The bird the running level picked; None outside a level or before the pick.
    static BabyBirdTheme SelectedBird();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    /// Swaps the themed variant into what `current` shows when it shows another sprite than last time.
    template <class Shows>
    void Theme(Shows& shows, engine::SpritePtr& seen, BabyBirdTheme bird);

    // What each showed after the last swap, for the bird then: while they still show it, there is nothing to look
    // up (the variant of a variant is itself).
    engine::SpritePtr imgSeen_;
    engine::SpritePtr srSeen_;
    BabyBirdTheme seenBird_ = BabyBirdTheme::None;
};
