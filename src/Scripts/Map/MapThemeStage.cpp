/*
 * Turns the item chosen by the shared stage into a picture name and shows it in one UI image. The
 * Show overloads change the stage and end in Refresh, which remembers the item, looks up its
 * portrait through PictureOf and lets Animate switch the frame cyclers. Update ticks the stage and
 * calls Refresh only when the shown item is no longer the remembered one.
 */
#include "Scripts/Map/MapThemeStage.h"

#include <vector>

#include "Scripts/SpriteLoader.h"
#include "Scripts/Theme/Extensions.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

std::string MapThemeStage::PictureOf(CharacterTheme theme) {
    if (!Extensions::IsSpecific(theme)) return {};
    // The enum's text is part of the picture's path, so renaming a theme value means renaming its
    // picture as well.
    return "CharacterUI/Players/" + Zorv::ZorvEnum::ToText(theme);
}
std::string MapThemeStage::PictureOf(DragonTheme theme) {
    if (!Extensions::IsSpecific(theme)) return {};
    return "CharacterUI/Dragons/" + Zorv::ZorvEnum::ToText(theme);
}
std::string MapThemeStage::PictureOf(BabyBirdTheme theme) {
    // Baby birds are tested by number: zero and below have no picture.
    if (static_cast<int>(theme) <= 0) return {};
    return "Icons/BabyBirds/" + Zorv::ZorvEnum::ToText(theme);
}
std::string MapThemeStage::PictureOf(Animals animal) {
    if (!SpriteLoader::HasInstance()) return {};
    const std::optional<SpriteHandle> icon = SpriteLoader::Instance()->GetAnimalIcon(animal);
    // Without a loader or an icon the name is empty, which Refresh treats as nothing to show.
    return icon ? icon->name : std::string();
}

// The item's value is a plain number whose enum depends on the kind, so the cast selects the
// matching overload. An animal that carries its own figure name uses that instead of the icon.
std::string MapThemeStage::PictureOf(const CharactersUI::Item& item) {
    switch (item.kind) {
    case CharactersUI::Item::Kind::Character: return PictureOf(static_cast<CharacterTheme>(item.me));
    case CharactersUI::Item::Kind::Dragon: return PictureOf(static_cast<DragonTheme>(item.me));
    case CharactersUI::Item::Kind::BabyBird: return PictureOf(static_cast<BabyBirdTheme>(item.me));
    case CharactersUI::Item::Kind::Animal: return item.figure.empty() ? PictureOf(static_cast<Animals>(item.me)) : item.figure;
    }
    return {};
}

MapThemeStage::MapThemeStage() {
    // Taken by reference, so the flag changes in this component's own stage and not in a copy.
    for (CharactersUI::Item& item : stage_.items) item.unlockedOnly = false;
}

void MapThemeStage::Refresh(const std::string& what) {
    showing_ = stage_.Shown();
    shown = showing_ != nullptr ? PictureOf(*showing_) : std::string();
    // An item without a portrait leaves the stage empty, as a value without an item does.
    if (showing_ != nullptr && shown.empty() && !what.empty()) ZorvLog::Error("No char found: " + what);
    // The remembered item and the picture name are already set here, so they are right even
    // without an image.
    if (!figure) return;
    if (shown.empty()) {
        Animate(nullptr);
        figure->gameObject()->SetActive(false);
        return;
    }
    figure->SetSprite(shown);
    figure->SetPreserveAspect(true);
    figure->gameObject()->SetActive(true);
    // The still portrait is set first. Baby birds and animals keep it, as Animate switches both
    // cyclers off for them.
    Animate(showing_);
}

void MapThemeStage::Animate(const CharactersUI::Item* item) {
    using Kind = CharactersUI::Item::Kind;
    const bool character = item != nullptr && item->kind == Kind::Character;
    const bool dragon = item != nullptr && item->kind == Kind::Dragon;
    if (!figure) return;
    // Made switched off, so that they wait for their theme before they look for frames.
    if (character && !characterFrames) {
        characterFrames = figure->gameObject()->AddComponent<CharacterThemeImageBlinker>();
        characterFrames->SetEnabled(false);
        characterFrames->startOnFirstFrame = true;
    }
    if (dragon && !dragonFrames) {
        dragonFrames = figure->gameObject()->AddComponent<DragonImageBlinker>();
        dragonFrames->SetEnabled(false);
        dragonFrames->startOnFirstFrame = true;
    }
    // Switched off and on again: each showing takes the frames of the theme shown now.
    if (characterFrames) {
        characterFrames->SetEnabled(false);
        if (character) characterFrames->me = static_cast<CharacterTheme>(item->me);
        characterFrames->SetEnabled(character);
    }
    // Both blocks run for whatever is shown. Going from a dragon to a character ends here with the
    // dragon cycler off, so the two do not compete for the image.
    if (dragonFrames) {
        dragonFrames->SetEnabled(false);
        if (dragon) dragonFrames->me = static_cast<DragonTheme>(item->me);
        dragonFrames->SetEnabled(dragon);
    }
}

void MapThemeStage::CloseAll() {
    stage_.CloseAll();
    Refresh();
}

void MapThemeStage::Show(CharacterTheme theme) {
    // Update ticks the stage only at intervals, so its time is brought up to date before a
    // character, possibly the cycling Random one, is shown.
    stage_.Tick(engine::Time::time());
    stage_.Show(theme);
    Refresh(Zorv::ZorvEnum::ToText(theme));
}
void MapThemeStage::Show(DragonTheme theme) {
    stage_.Show(theme);
    Refresh(Zorv::ZorvEnum::ToText(theme));
}
void MapThemeStage::Show(BabyBirdTheme theme) {
    stage_.Show(theme);
    Refresh(Zorv::ZorvEnum::ToText(theme));
}
void MapThemeStage::Show(Animals animal) {
    stage_.Show(animal);
    Refresh(Zorv::ZorvEnum::ToText(animal));
}

void MapThemeStage::Update() {
    // The stage's throttled tick: real time between ticks, game time for the Random cycle.
    sinceTick_ += engine::Time::unscaledDeltaTime();
    if (sinceTick_ < CharactersUI::TICK) return;
    // Reset to zero instead of reduced by the interval, so one long frame leads to a single tick
    // and not to several in a row.
    sinceTick_ = 0.0f;
    stage_.Tick(engine::Time::time());
    // Comparing items first keeps the cyclers from restarting on each tick while the same item
    // stays.
    if (stage_.Shown() != showing_) Refresh();
}
