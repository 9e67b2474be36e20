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

namespace {
std::vector<CharacterTheme> UnlockedCharacters() {
    std::vector<CharacterTheme> out;
    for (int v = 1; v <= 6; ++v) {
        const auto theme = static_cast<CharacterTheme>(v);
        if (UnlockManager::HasInstance() && UnlockManager::Instance()->IsUnlocked(theme)) out.push_back(theme);
    }
    return out;
}
}  // namespace

std::string MapThemeStage::PictureOf(CharacterTheme theme) {
    if (!Extensions::IsSpecific(theme)) return {};
    return "CharacterUI/Players/" + Zorv::ZorvEnum::ToText(theme);
}
std::string MapThemeStage::PictureOf(DragonTheme theme) {
    if (!Extensions::IsSpecific(theme)) return {};
    return "CharacterUI/Dragons/" + Zorv::ZorvEnum::ToText(theme);
}
std::string MapThemeStage::PictureOf(BabyBirdTheme theme) {
    if (static_cast<int>(theme) <= 0) return {};
    return "Icons/BabyBirds/" + Zorv::ZorvEnum::ToText(theme);
}
std::string MapThemeStage::PictureOf(Animals animal) {
    if (!SpriteLoader::HasInstance()) return {};
    const std::optional<SpriteHandle> icon = SpriteLoader::Instance()->GetAnimalIcon(animal);
    return icon ? icon->name : std::string();
}

void MapThemeStage::CloseAll() {
    cycling = false;
    shown.clear();
    if (figure) figure->gameObject()->SetActive(false);
}

void MapThemeStage::ShowPicture(const std::string& picture, const std::string& what) {
    CloseAll();
    if (picture.empty()) {
        ZorvLog::Error("No char found: " + what);
        return;
    }
    shown = picture;
    if (figure) {
        figure->SetSprite(picture);
        figure->SetPreserveAspect(true);
        figure->gameObject()->SetActive(true);
    }
}

void MapThemeStage::Show(CharacterTheme theme) {
    if (theme == CharacterTheme::Random) {
        // The Random choice cycles through the characters the player has.
        std::vector<CharacterTheme> unlocked = UnlockedCharacters();
        ShowPicture(unlocked.empty() ? std::string() : PictureOf(unlocked.front()), "Random");
        cycling = unlocked.size() > 1;
        cycleIndex = 0;
        lastSwitch = engine::Time::time();
        return;
    }
    ShowPicture(PictureOf(theme), Zorv::ZorvEnum::ToText(theme));
}
void MapThemeStage::Show(DragonTheme theme) { ShowPicture(PictureOf(theme), Zorv::ZorvEnum::ToText(theme)); }
void MapThemeStage::Show(BabyBirdTheme theme) { ShowPicture(PictureOf(theme), Zorv::ZorvEnum::ToText(theme)); }
void MapThemeStage::Show(Animals animal) { ShowPicture(PictureOf(animal), Zorv::ZorvEnum::ToText(animal)); }

void MapThemeStage::Update() {
    if (!cycling || engine::Time::time() - lastSwitch < DELTA_SWITCH) return;
    const std::vector<CharacterTheme> unlocked = UnlockedCharacters();
    if (unlocked.empty()) return;
    lastSwitch = engine::Time::time();
    cycleIndex = (cycleIndex + 1) % static_cast<int>(unlocked.size());
    shown = PictureOf(unlocked[static_cast<size_t>(cycleIndex)]);
    if (figure) figure->SetSprite(shown);
}
