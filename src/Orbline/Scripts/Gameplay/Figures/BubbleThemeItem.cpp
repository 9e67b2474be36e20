#include "Orbline/Scripts/Gameplay/Figures/BubbleThemeItem.h"

#include <cstdint>
#include <utility>

#include "Orbline/Scripts/Gameplay/Figures/LevelFiguresView.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Lib/UI/Resources/ResourceLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

/// The level's figures. Once found they are kept for as long as they live and show (a walk over every object
/// each frame cost more than all the bubbles' own work); until then they are looked for at most once a frame.
LevelFiguresView* Figures() {
    static engine::Ref<LevelFiguresView> found;
    static uint64_t frame = UINT64_MAX;
    if (found && found->gameObject()->activeInHierarchy()) return found.get();
    if (frame != engine::Time::frameCount()) {
        frame = engine::Time::frameCount();
        found = engine::FindObjectOfType<LevelFiguresView>();
    }
    return found && found->gameObject()->activeInHierarchy() ? found.get() : nullptr;
}

}  // namespace

std::string BubbleThemeItem::ThemedName(BabyBirdTheme theme, const std::string& spriteName) {
    // The variant is named after the sprite itself, not after the folder the default lives in.
    const size_t slash = spriteName.find_last_of('/');
    const std::string own = slash == std::string::npos ? spriteName : spriteName.substr(slash + 1);
    return THEME_FOLDER + Zorv::ZorvEnum::ToText(theme) + "/" + own;
}

BabyBirdTheme BubbleThemeItem::SelectedBird() {
    LevelFiguresView* view = Figures();
    if (view == nullptr || !view->bound()) return BabyBirdTheme::None;
    return std::as_const(*view).figures().manager().selectedBabyBird;
}

engine::SpritePtr BubbleThemeItem::GetSprite(const engine::SpritePtr& current) const {
    const BabyBirdTheme bird = SelectedBird();
    if (!current || bird == BabyBirdTheme::None) return nullptr;
    return ResourceLoader::Instance()->GetSprite(ThemedName(bird, current->name()), true);
}

void BubbleThemeItem::Awake() {
    img = GetComponent<engine::Image>();
    sr = GetComponent<engine::SpriteRenderer>();
}

template <class Shows>
void BubbleThemeItem::Theme(Shows& shows, engine::SpritePtr& seen, BabyBirdTheme bird) {
    if (!shows || !shows->sprite()) return;
    if (bird == seenBird_ && shows->sprite() == seen) return;
    if (engine::SpritePtr themed = GetSprite(shows->sprite())) shows->SetSprite(themed);
    seen = shows->sprite();
}

void BubbleThemeItem::LateUpdate() {
    const BabyBirdTheme bird = SelectedBird();
    if (bird == BabyBirdTheme::None) return;
    if (bird != seenBird_) {
        imgSeen_.reset();
        srSeen_.reset();
    }
    Theme(img, imgSeen_, bird);
    Theme(sr, srSeen_, bird);
    seenBird_ = bird;
}
