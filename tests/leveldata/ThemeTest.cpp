// Theme kinds: their fixed numbers and spellings, display names, kind tests, and the chosen themes.
#include <gtest/gtest.h>

#include "LevelDataFixture.h"
#include "Scripts/Theme/BubbleThemeManager.h"
#include "Scripts/Theme/Extensions.h"
#include "Scripts/Theme/FaceDirection.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"

namespace leveldata_test {
namespace {

using Zorv::ZorvEnum;

// Pins down the theme kinds and the manager that remembers the player's choice. The first tests
// fix enum texts and numbers, display names in the current language, and the tests that sort kinds
// into groups. The later ones follow the manager: Initialize restores the stored numbers or falls
// back to Random, SetTheme changes a theme and stores it, and None in charTheme or dragTheme means
// nothing has been chosen or restored yet. The manager's fields and the stored preferences are
// separate state, and several tests set one without the other.
class ThemeTest : public LevelDataTest {};

TEST_F(ThemeTest, NamesDoubleAsResourcePathsSoTheirSpellingsAreFixed) {
    EXPECT_EQ(ZorvEnum::ToText(DragonTheme::DragonVoilet), "DragonVoilet");
    // The numbers matter as much as the texts, because the preferences store a theme as its
    // number: after renumbering, a saved choice would name another theme.
    EXPECT_EQ(static_cast<int>(DragonTheme::DragonVoilet), 2);
    EXPECT_EQ(ZorvEnum::ToText(BabyBirdTheme::BirdyOragne), "BirdyOragne");
    EXPECT_EQ(static_cast<int>(BabyBirdTheme::BirdyOragne), 4);
    EXPECT_EQ("Players/" + ZorvEnum::ToText(CharacterTheme::Fox), "Players/Fox");
    EXPECT_EQ("IdleInBubble-" + ZorvEnum::ToText(BabyBirdTheme::DragonPumpkinBird), "IdleInBubble-DragonPumpkinBird");
    EXPECT_EQ(static_cast<int>(CharacterTheme::Random), 100);
    EXPECT_EQ(static_cast<int>(Animals::AniObsolete5), 15);
    EXPECT_EQ(ZorvEnum::Parse<Animals>("AniWhiteBird", false), Animals::AniWhiteBird);
    EXPECT_EQ(ZorvEnum::ToText(FaceDirection::RIGHT), "RIGHT");
}

TEST_F(ThemeTest, EnglishNames) {
    // Display names are looked up apart from the enum texts, so they may differ freely:
    // DragonVoilet is shown as "Purpy" but keeps its own spelling in resource paths.
    EXPECT_EQ(Extensions::GetName(CharacterTheme::Raccoon), "Racoon");
    EXPECT_EQ(Extensions::GetName(CharacterTheme::Random), "Random");
    EXPECT_EQ(Extensions::GetName(DragonTheme::DragonVoilet), "Purpy");
    EXPECT_EQ(Extensions::GetName(DragonTheme::Random), "Random");
    EXPECT_EQ(Extensions::GetName(BabyBirdTheme::BirdyOragne), "Orange Birdy");
    EXPECT_EQ(Extensions::GetName(BabyBirdTheme::BirdyGreen), "Baby Birdy");
    EXPECT_EQ(Extensions::GetName(Animals::AniObsolete5), "Sneaky Bond");
    EXPECT_EQ(Extensions::GetName(BoostType::Snake), "Vine Bubble");
    EXPECT_EQ(Extensions::GetName(BoostType::PlusBalls), "5 bubbles");
    EXPECT_EQ(Extensions::GetDescription(BoostType::PlusBalls), "Get 5 extra bubbles at the start of a level!");
    EXPECT_EQ(Extensions::GetDescription(BoostType::DoubleScore), "Double your score at the end of the level!");
}

TEST_F(ThemeTest, NamesFollowTheLanguage) {
    TextLookup::languageCode = "DE";
    EXPECT_FALSE(Extensions::GetName(BoostType::Magic).empty());
    // An unknown language gives empty text and does not fall back to English. The same kind is
    // asked again after each change, which shows that the language is read at the time of the
    // call.
    TextLookup::languageCode = "XX";  // no such column: no text
    EXPECT_EQ(Extensions::GetName(BoostType::Magic), "");
    TextLookup::languageCode = "EN";
    EXPECT_EQ(Extensions::GetName(BoostType::Magic), "Rainbow Ball");
}

TEST_F(ThemeTest, ValuesWithoutANameAreEmptyAndSomeAreLogged) {
    log.Clear();
    // The silent cases have to stay ahead of the zero count below, since the lookups after it each
    // log an error.
    EXPECT_EQ(Extensions::GetName(CharacterTheme::None), "");
    EXPECT_EQ(Extensions::GetName(DragonTheme::None), "");
    EXPECT_EQ(Extensions::GetName(static_cast<CharacterTheme>(42)), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(Extensions::GetName(BoostType::ThreeBomber), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Unknown Boost Get Name: ThreeBomber"), 1);
    EXPECT_EQ(Extensions::GetDescription(BoostType::None), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Unknown Boost Get Description: None"), 1);
    EXPECT_EQ(Extensions::GetName(BabyBirdTheme::None), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "GetName baby bird theme: None"), 1);
    // Seven names no animal here, so the message shows the bare number, where ThreeBomber above
    // appears by name.
    EXPECT_EQ(Extensions::GetName(static_cast<Animals>(7)), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "GetName Animal item theme: 7"), 1);
}

TEST_F(ThemeTest, KindTests) {
    EXPECT_FALSE(Extensions::IsSpecific(CharacterTheme::Random));
    EXPECT_FALSE(Extensions::IsSpecific(CharacterTheme::None));
    EXPECT_TRUE(Extensions::IsSpecific(CharacterTheme::Raccoon));
    EXPECT_TRUE(Extensions::IsSpecific(DragonTheme::DragonWitch));
    EXPECT_FALSE(Extensions::IsSpecific(DragonTheme::Random));
    // The two groups of baby birds exclude each other in these samples: DragonBlackBird is a
    // dragon bird and no fly bird, BirdyGreen the reverse.
    EXPECT_FALSE(Extensions::IsFlyBird(BabyBirdTheme::DragonBlackBird));
    EXPECT_TRUE(Extensions::IsDragonBird(BabyBirdTheme::DragonBlackBird));
    EXPECT_TRUE(Extensions::IsFlyBird(BabyBirdTheme::BirdyGreen));
    EXPECT_FALSE(Extensions::IsDragonBird(BabyBirdTheme::BirdyGreen));
    // The group cannot be read off the name: AniObsolete4 walks, while AniObsolete5 flies.
    EXPECT_TRUE(Extensions::IsWalkAnimal(Animals::AniObsolete4));
    EXPECT_FALSE(Extensions::IsWalkAnimal(Animals::AniBlackBird));
    EXPECT_TRUE(Extensions::IsFlyBird(Animals::AniObsolete5));
    EXPECT_FALSE(Extensions::IsSpecific(Animals::None));
    EXPECT_TRUE(Extensions::IsPreLevelBoost(BoostType::PlusBalls));
    EXPECT_FALSE(Extensions::IsPreLevelBoost(BoostType::Magic));
    EXPECT_TRUE(Extensions::IsGameplayBoost(BoostType::Snake));
    // ThreeBomber is a real enumerator, yet it counts as unspecific just like None.
    EXPECT_FALSE(Extensions::IsSpecific(BoostType::ThreeBomber));
    EXPECT_FALSE(Extensions::IsSpecific(BoostType::None));
}

TEST_F(ThemeTest, FirstStartChoosesRandomForBothAndStoresIt) {
    BubbleThemeManager* themes = BubbleThemeManager::Instance();
    ASSERT_NE(themes, nullptr);
    EXPECT_EQ(themes->charTheme, CharacterTheme::None);
    int changes = 0;
    engine::GameObject* listener = engine::GameObject::Create("listener");
    // The handler holds a reference to the local counter, and ThemeChanged is static and outlives
    // this test, so the handler is removed before the test ends.
    BubbleThemeManager::ThemeChanged.Add(listener, [&] { ++changes; });
    themes->Initialize();
    EXPECT_EQ(themes->charTheme, CharacterTheme::Random);
    EXPECT_EQ(themes->dragTheme, DragonTheme::Random);
    EXPECT_EQ(engine::ObscuredPrefs::GetInt("CharacterTheme"), 100);
    EXPECT_EQ(engine::ObscuredPrefs::GetInt("DragonTheme"), 100);
    // One notice for each of the two themes chosen.
    EXPECT_EQ(changes, 2);
    BubbleThemeManager::ThemeChanged.Remove(listener);
}

TEST_F(ThemeTest, ChoicesSurviveARestart) {
    BubbleThemeManager* themes = BubbleThemeManager::Instance();
    themes->Initialize();
    themes->SetTheme(DragonTheme::DragonGreen);
    // The stored value is 100, the number of Random, so None itself is never what this call saves.
    themes->SetTheme(CharacterTheme::None);  // None chooses Random
    EXPECT_EQ(themes->charTheme, CharacterTheme::Random);
    EXPECT_EQ(engine::ObscuredPrefs::GetInt("CharacterTheme"), 100);
    themes->SetTheme(CharacterTheme::Bear);

    // Closing and reopening the preferences in the same folder forces the values to come back from
    // storage.
    engine::PlayerPrefs::Close();
    ASSERT_TRUE(engine::PlayerPrefs::Open(host.DataDir().string()));
    // The manager object lives on through this simulated restart. Without resetting its fields,
    // the old choices would still be there and the checks would pass even if nothing had been
    // read.
    themes->charTheme = CharacterTheme::None;
    themes->dragTheme = DragonTheme::None;
    themes->Initialize();
    EXPECT_EQ(themes->charTheme, CharacterTheme::Bear);
    EXPECT_EQ(themes->dragTheme, DragonTheme::DragonGreen);
}

TEST_F(ThemeTest, ChoosingADragonFirstTurnsTheUnrestoredCharacterRandomWithoutStoringIt) {
    BubbleThemeManager* themes = BubbleThemeManager::Instance();
    // Initialize has not run, so charTheme is still None when the dragon is set. It becomes Random
    // in memory only; the missing key keeps this filler from looking like a stored choice.
    themes->SetTheme(DragonTheme::DragonRed);
    EXPECT_EQ(themes->charTheme, CharacterTheme::Random);
    EXPECT_FALSE(engine::ObscuredPrefs::HasKey("CharacterTheme"));
    EXPECT_EQ(engine::ObscuredPrefs::GetInt("DragonTheme"), 1);
    themes->charTheme = CharacterTheme::None;
    // CheckTheme alone makes the same repair, without any theme being set.
    themes->CheckTheme();
    EXPECT_EQ(themes->charTheme, CharacterTheme::Random);
}

TEST_F(ThemeTest, AStoredNumberThatNamesNoThemeReadsAsRandom) {
    // Both numbers are stored before Initialize, which reads them. They are judged separately: 57
    // names no character and becomes Random with one warning, while 4 is valid and still restores
    // DragonQuenford.
    engine::ObscuredPrefs::SetInt("CharacterTheme", 57);
    engine::ObscuredPrefs::SetInt("DragonTheme", 4);
    BubbleThemeManager* themes = BubbleThemeManager::Instance();
    themes->Initialize();
    EXPECT_EQ(themes->charTheme, CharacterTheme::Random);
    EXPECT_EQ(themes->dragTheme, DragonTheme::DragonQuenford);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "stored CharacterTheme 57 names no theme"), 1);
}

}  // namespace
}  // namespace leveldata_test
