/*
 * Fills a help panel with a picture, a heading and up to two lines of text for one level. It asks
 * UnlockManager what the level unlocks in four categories, then uses the first category that has a
 * real answer, in the order dragon, walking animal, flying animal, baby bird, booster. If none
 * has, it shows a general hint with a random basic bird. MapThemeStage draws the creatures, while
 * boosters use the blinker image instead.
 */
#include "Scripts/Map/BirdHelp.h"

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Scripts/Map/MapThemeStage.h"
#include "Scripts/SpriteLoader.h"
#include "Scripts/Theme/Extensions.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvRandom.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace {
using Row = Localization::rowIds;
}  // namespace

void BirdHelp::OnEnable() { Fill(GlobalData::GetCurrentLevel()); }

void BirdHelp::Fill(int level) {
    // An image set in the scene is kept; the search on this object is only a fallback, done while
    // the reference is empty.
    if (!blinker) blinker = GetComponent<engine::Image>();
    // Labels are optional, so a panel lacking one of them still fills the rest.
    auto set = [](const engine::Ref<ZorvText>& label, const std::string& text) {
        if (label) label->Set(text);
    };
    // Hidden first for every kind, so a booster icon from an earlier fill does not stay beside a
    // creature; only the booster branch turns it on again.
    if (blinker) blinker->gameObject()->SetActive(false);
    UnlockManager* unlocks = UnlockManager::Instance();
    const DragonTheme dragon = unlocks->ToUnlockDragonTheme(level, true);
    const Animals animal = unlocks->ToUnlockAnimal(level, true);
    const BabyBirdTheme bird = unlocks->ToUnlockBabyBirdTheme(level, true);
    const BoostType boost = unlocks->ToUnlockBoost(level, true);
    // The order of these tests is the priority: a level that unlocks both a dragon and a booster
    // introduces only the dragon.
    if (Extensions::IsSpecific(dragon)) {
        if (stage) stage->Show(dragon);
        set(t1, TextStrings::Get(Row::ID_HOW_TO_PLAY_DRAGON_1));
        set(t2, TextStrings::Get(Row::ID_HOW_TO_PLAY_DRAGON_2));
        set(heading, Extensions::GetName(dragon));
    } else if (Extensions::IsWalkAnimal(animal)) {
        if (stage) stage->Show(animal);
        set(t1, TextStrings::Get(Row::ID_HOW_TO_PLAY_ANIMAL_1));
        set(t2, TextStrings::Get(Row::ID_HOW_TO_PLAY_ANIMAL_2));
        set(heading, Extensions::GetName(animal));
    } else if (Extensions::IsFlyBird(animal)) {
        if (stage) stage->Show(animal);
        set(t1, TextStrings::Get(Row::ID_HOW_TO_PLAY_ANIMAL_BIRD_1));
        set(t2, TextStrings::Get(Row::ID_HOW_TO_PLAY_ANIMAL_BIRD_2));
        set(heading, Extensions::GetName(animal));
    } else if (Extensions::IsFlyBird(bird)) {
        if (stage) stage->Show(bird);
        set(t1, TextStrings::Get(Row::ID_HOW_TO_PLAY_BABY_BIRDS_FLY_1));
        set(t2, TextStrings::Get(Row::ID_HOW_TO_PLAY_BABY_BIRDS_FLY_2));
        set(heading, Extensions::GetName(bird));
    } else if (Extensions::IsSpecific(boost)) {
        // A booster has a single description, so the second line is cleared of whatever an earlier
        // fill left there.
        if (blinker && SpriteLoader::HasInstance()) {
            const std::optional<SpriteHandle> icon = SpriteLoader::Instance()->GetBoostIconSprite(boost);
            blinker->SetSprite(icon ? icon->name : std::string());
            blinker->gameObject()->SetActive(true);
        }
        set(t1, Extensions::GetDescription(boost));
        set(t2, std::string());
        set(heading, Extensions::GetName(boost));
    } else {
        // Picked once and kept in a variable, so the bird on the stage and the name in the heading
        // agree.
        const BabyBirdTheme basic =
            Zorv::ZorvRandom::pickRandom(BabyBirdTheme::BirdyPink, BabyBirdTheme::BirdyLightGreen,
                                         BabyBirdTheme::BirdyPurple);
        if (stage) stage->Show(basic);
        set(t1, TextStrings::Get(Row::ID_HOW_TO_PLAY_HELP_1));
        set(t2, TextStrings::Get(Row::ID_HOW_TO_PLAY_HELP_2));
        set(heading, Extensions::GetName(basic));
    }
}
