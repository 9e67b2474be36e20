/*
 * Searches upward from the highest unlocked level for the first level that brings something, then
 * stores its icon and a matching tap action. Preparation happens on enabling and the tap only runs
 * the stored action, so the announcement matches the icon chosen then, even if progress has moved
 * on since. When the search finds nothing, the tap is passed to the comingSoon button.
 */
#include "Scripts/Map/WhatsNextButton.h"

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Scripts/Map/UnlockUI.h"
#include "Scripts/SpriteLoader.h"
#include "Scripts/Theme/Extensions.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvRandom.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"

namespace {
constexpr int MAX_LEVEL = 20000;

// Looked up at the tap rather than during preparation, so the announcement screen need not exist
// when the button is enabled.
UnlockUI* Announcer() { return UnlockUI::HasInstance() ? UnlockUI::Instance() : nullptr; }
}  // namespace

void WhatsNextButton::OnEnable() {
    CancelAutoPlayButton::OnEnable();
    Prepare();
}

void WhatsNextButton::Prepare() {
    onClickEvent = nullptr;
    nextLevel = 0;
    UnlockManager* unlocks = UnlockManager::Instance();
    const SpriteLoader* sprites = SpriteLoader::HasInstance() ? SpriteLoader::Instance() : nullptr;
    auto show = [this](const std::optional<SpriteHandle>& picture) {
        // Without a picture the icon keeps the sprite it had.
        if (icon && picture) icon->SetSprite(picture->name);
    };
    // With level 12 as the highest unlocked, the search begins at 13; level 20000 is still
    // included.
    for (int level = unlocks->MaxLevelUnlocked() + 1; level <= MAX_LEVEL; ++level) {
        const CharacterTheme character = unlocks->ToUnlockCharacterTheme(level, false);
        const BabyBirdTheme bird = unlocks->ToUnlockBabyBirdTheme(level, false);
        const DragonTheme dragon = unlocks->ToUnlockDragonTheme(level, false);
        const Animals animal = unlocks->ToUnlockAnimal(level, false);
        const BoostType boost = unlocks->ToUnlockBoost(level, false);
        // Set for each level tried, so it is right whichever branch returns; the code after the
        // loop resets it.
        nextLevel = level;
        // The order of the branches is the priority when a level brings several things: a
        // character hides a bird, and a boss level counts only if nothing is unlocked there.
        if (Extensions::IsSpecific(character)) {
            if (sprites) show(sprites->GetCharacterIcon(character));
            onClickEvent = [character] {
                if (UnlockUI* ui = Announcer()) ui->UnlockCharacterTheme(character, nullptr);
            };
        } else if (bird != BabyBirdTheme::None) {
            if (sprites) show(sprites->GetBabyBirdIcon(bird));
            onClickEvent = [bird] {
                if (UnlockUI* ui = Announcer()) ui->UnlockBabyBirdTheme(bird, nullptr);
            };
        } else if (Extensions::IsSpecific(dragon)) {
            if (sprites) show(sprites->GetDragonIcon(dragon));
            onClickEvent = [dragon] {
                if (UnlockUI* ui = Announcer()) ui->UnlockDragonTheme(dragon, nullptr);
            };
        } else if (animal != Animals::None) {
            if (sprites) show(sprites->GetAnimalIcon(animal));
            onClickEvent = [animal] {
                if (UnlockUI* ui = Announcer()) ui->UnlockAnimal(animal, nullptr);
            };
        } else if (boost != BoostType::None) {
            if (sprites) show(sprites->GetBoostIconSprite(boost));
            onClickEvent = [boost] {
                if (UnlockUI* ui = Announcer()) ui->UnlockBoost(boost, nullptr);
            };
        } else if (GlobalData::IsDragonLevel(level)) {
            // Boss levels reuse the dragons of the first hundred: level 250 asks for the dragon of
            // level 50. Level 300 leaves 0, for which one of two dragons is drawn. The draw is
            // made once and captured, so the icon and the announcement show the same dragon.
            const DragonTheme boss = level % 100 == 0
                                         ? Zorv::ZorvRandom::pickRandom(DragonTheme::DragonQuenford, DragonTheme::DragonWitch)
                                         : unlocks->ToUnlockDragonTheme(level % 100, false);
            if (sprites) show(sprites->GetDragonIcon(boss));
            using Row = Localization::rowIds;
            const std::string title = TextStrings::Get(Row::ID_MEET_BOSS);
            const std::string text = TextStrings::GetFmt(Row::ID_MEET_AT_LEVEL, level);
            onClickEvent = [boss, title, text] {
                if (UnlockUI* ui = Announcer()) ui->ShowDragonMeet(boss, title, text);
            };
        } else {
            // Nothing at this level: skips the return below and tries the next one.
            continue;
        }
        return;
    }
    // Reached only when no level up to 20000 brings anything; the icon is left as it was.
    nextLevel = 0;
    engine::Ref<Zorv::ZorvButtonInteractable> button = comingSoon;
    onClickEvent = [button] {
        if (button) button->FireClick();
    };
}

void WhatsNextButton::OnClick() {
    CancelAutoPlayButton::OnClick();
    if (onClickEvent) onClickEvent();
}
