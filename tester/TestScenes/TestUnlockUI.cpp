/*
 * Awake registers one drawer that lays out the buttons each time it runs and calls the matching
 * method on a press. Four of the methods pick a random entry from a fixed list and pass it to the
 * map's UnlockUI, then answer its name, so they can be called from code as well as by button.
 * Where the scene has no UnlockUI the announcement is skipped, but the name is still returned.
 */
#include "tester/TestScenes/TestUnlockUI.h"

#include <vector>

#include "Scripts/Map/UnlockUI.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvRandom.h"
#include "ZorvSocial/UIHelper/PhotoUI.h"

namespace tester {
namespace {

// Null where no UnlockUI exists, so callers test the result before they announce.
UnlockUI* Announcement() { return UnlockUI::HasInstance() ? UnlockUI::Instance() : nullptr; }

}  // namespace

void TestUnlockUI::Awake() {
    buttons.Set(this, [this] {
        // A button is 80 wide and starts 100 from the right edge, which leaves a margin of 20.
        // Rows are 100 apart around the middle: at a height of 600 Animals sits at 100, Witches at
        // 200, Photo at 300, BabyBird at 400 and Dragon at 500.
        const float left = TestSceneGui::W() - 100.0f;
        const float middle = TestSceneGui::H() / 2.0f;
        if (TestSceneGui::Button("Photo", "Photo", left, middle, 80.0f, 50.0f)) Photo();
        if (TestSceneGui::Button("Witches", "Witches", left, middle - 100.0f, 80.0f, 50.0f)) Witches();
        if (TestSceneGui::Button("BabyBird", "BabyBird", left, middle + 100.0f, 80.0f, 50.0f)) BabyBird();
        if (TestSceneGui::Button("Dragon", "Dragon", left, middle + 200.0f, 80.0f, 50.0f)) Dragon();
        if (TestSceneGui::Button("Animals", "Animals", left, middle - 200.0f, 80.0f, 50.0f)) AnimalsButton();
    });
}

void TestUnlockUI::Photo() {
    if (PhotoUI::HasInstance()) PhotoUI::Instance()->Show(true, false);
}

std::string TestUnlockUI::Witches() {
    // Random is an entry like the others here, so it can be drawn and passed on as the theme
    // itself.
    const CharacterTheme theme = Zorv::ZorvRandom::pickRandom(std::vector<CharacterTheme>{
        CharacterTheme::Random, CharacterTheme::Bear, CharacterTheme::Cat, CharacterTheme::Rabbit, CharacterTheme::Fox,
        CharacterTheme::Squirrel, CharacterTheme::Raccoon});
    const std::string name = Zorv::ZorvEnum::ToText(theme);
    ZorvLog::Info("Unlocking character theme" + name);
    if (UnlockUI* ui = Announcement()) ui->UnlockCharacterTheme(theme, nullptr);
    return name;
}

std::string TestUnlockUI::BabyBird() {
    const BabyBirdTheme theme = Zorv::ZorvRandom::pickRandom(std::vector<BabyBirdTheme>{
        BabyBirdTheme::BirdyLightGreen, BabyBirdTheme::BirdyPink, BabyBirdTheme::BirdyPurple, BabyBirdTheme::BirdyRed,
        BabyBirdTheme::BirdyOragne, BabyBirdTheme::BirdyDarkGreen, BabyBirdTheme::BirdyGreen,
        BabyBirdTheme::BirdyYellow, BabyBirdTheme::DragonBlackBird, BabyBirdTheme::DragonPumpkinBird});
    const std::string name = Zorv::ZorvEnum::ToText(theme);
    ZorvLog::Info("Unlocking flying bird: " + name);
    if (UnlockUI* ui = Announcement()) ui->UnlockBabyBirdTheme(theme, nullptr);
    return name;
}

std::string TestUnlockUI::Dragon() {
    const DragonTheme theme = Zorv::ZorvRandom::pickRandom(std::vector<DragonTheme>{
        DragonTheme::DragonRed, DragonTheme::DragonVoilet, DragonTheme::DragonGreen, DragonTheme::DragonQuenford,
        DragonTheme::DragonWitch});
    const std::string name = Zorv::ZorvEnum::ToText(theme);
    ZorvLog::Info("Unlocking Dragon: " + name);
    if (UnlockUI* ui = Announcement()) ui->UnlockDragonTheme(theme, nullptr);
    return name;
}

std::string TestUnlockUI::AnimalsButton() {
    const Animals animal = Zorv::ZorvRandom::pickRandom(
        std::vector<Animals>{Animals::AniBlackBird, Animals::AniGreyBird, Animals::AniWhiteBird, Animals::AniBlueBird});
    if (UnlockUI* ui = Announcement()) ui->UnlockAnimal(animal, nullptr);
    return Zorv::ZorvEnum::ToText(animal);
}

}  // namespace tester
